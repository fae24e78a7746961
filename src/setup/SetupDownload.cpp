/*
 * Builds the list of set-up commands from the table without sending anything. The general commands
 * come first, covering scales, units, names and motor types, and addAxisSettings then appends the
 * settings of one axis at a time. The order of the list is the order in which the commands are
 * meant to go out.
 */
#include "setup/SetupDownload.h"

#include "core/text/NumberText.h"
#include "setup/AxisSetupRules.h"
#include "setup/ScaleBox.h"

namespace {

QChar upperLetter(int axis)
{
    return QChar("XYZW"[axis]);
}

QChar lowerLetter(int axis)
{
    return QChar("xyzw"[axis]);
}

QString optionalText(const OptionalNumber& value)
{
    return Basic::DoubleText(value.value_or(0));
}

void addAxisSettings(QStringList& commands, const AxisSetupTable& t, int axis)
{
    // The axis letter belongs to the mnemonic, so KP on X with a gain of 6 becomes "KPX = 6".
    const QString operand = QString(upperLetter(axis)) + " = ";
    auto add = [&](const char* mnemonic, const QString& value) {
        commands << QString::fromLatin1(mnemonic) + operand + value;
    };
    // Exactly 1 selects the servo settings; any other type sends KS at most.
    if (t.AxisMotorType[axis] != 1) {
        if (t.AxisKS[axis])
            add("KS", optionalText(t.AxisKS[axis]));
        return;
    }
    // The sum reverses EncodersFromCE: main 2 with auxiliary 4 goes out as 6.
    add("CE", Basic::DoubleText(t.AxisEncoder[axis].value_or(0) + t.AxisAuxEncoder[axis]));
    if (t.AxisKI[axis])
        add("KI", optionalText(t.AxisKI[axis]));
    if (t.AxisFV[axis])
        add("FV", optionalText(t.AxisFV[axis]));
    add("FA", Basic::SingleText(t.AxisFA[axis]));
    add("IT", Basic::DoubleText(ITFromSmooth(t.AxisSmooth[axis])));
    add("KP", optionalText(t.AxisKP[axis]));
    add("KD", Basic::SingleText(t.AxisKD[axis]));
}

} // namespace

int VectorScaleAxis(const PerAxis<float>& scales, int maxAxisIndex)
{
    int chosen = 0;
    if (maxAxisIndex >= 1 && scales[1] < scales[chosen])
        chosen = 1;
    // With scales 100, 100, 50, 50, X survives the tie with Y, Z replaces X, and W replaces Z, so
    // the result is 3.
    for (int axis = 2; axis <= maxAxisIndex && axis < AxisRowCount; ++axis)
        if (scales[axis] <= scales[chosen])
            chosen = axis;
    return chosen;
}

QStringList SetupDownloadCommands(const AxisSetupTable& t, int maxAxisIndex)
{
    QStringList commands{QStringLiteral("EO 0")};
    const QString vector = QStringLiteral("SFV=SF") + upperLetter(VectorScaleAxis(t.SetupScale, maxAxisIndex));
    QStringList scales, units, names;
    // The rows are indexed directly by this bound, so maxAxisIndex must not exceed 3.
    for (int axis = 0; axis <= maxAxisIndex; ++axis) {
        scales << QStringLiteral("SF") + upperLetter(axis) + "=" + ScaleNumberText(t.SetupScale[axis]);
        units << QStringLiteral("UNIT") + lowerLetter(axis) + "=" + QString::number(t.AxisUnitCode[axis]);
        names << QStringLiteral("USTRG") + lowerLetter(axis) + "=\"" + t.AxisUserUnit[axis] + "\"";
    }
    // The vector command names an SF variable, so in both orders it follows the scales that set
    // it.
    if (maxAxisIndex == 0)
        commands << scales << vector << units << names;
    else
        commands << scales << units << names << vector;
    QStringList types;
    // MT lists four types whatever the axis count, so rows not in use contribute what they hold.
    for (int axis = 0; axis < AxisRowCount; ++axis)
        types << QString::number(t.AxisMotorType[axis]);
    commands << QStringLiteral("MT ") + types.join(',');
    for (int axis = 0; axis <= maxAxisIndex; ++axis)
        addAxisSettings(commands, t, axis);
    return commands;
}
