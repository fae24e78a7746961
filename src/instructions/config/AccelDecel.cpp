/*
 * Turns the acceleration and deceleration values of the axes into a list row and into AC and DC
 * code, and reads a row back to build its code again. A variable is marked by "@" in the values
 * but stands without it in the row and the code, so ReadValue has to restore the mark. Code starts
 * from box values and RowCode from a row that was read, and both end in CodeLines.
 */
#include "instructions/config/AccelDecel.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

#include <QRegularExpression>

using W = QLatin1String;

namespace AccelDecel {

namespace {

bool isName(const QString& value)
{
    return value.startsWith(u'@');
}

// The code of one value: a name without its "@", a number times the scale.
QString CodeValue(const QString& value, float scale)
{
    // A name goes out unscaled, since its value is not known here.
    if (isName(value))
        return Basic::UCase(value.mid(1));
    // With a scale of 1000, "2.5" becomes 2500.
    return Basic::DoubleText(Basic::Val(value) * double(scale));
}

QString CodeLines(const QStringList& accel, const QStringList& decel, int axes, const AxisSetupTable& setup)
{
    QStringList ac;
    QStringList dc;
    // The second bound keeps the index inside the setup table. For a list shorter than axes,
    // value() gives an empty string instead of reading past its end.
    for (int axis = 0; axis < axes && axis < AxisRowCount; ++axis) {
        ac << CodeValue(accel.value(axis), setup.SetupScale[axis]);
        dc << CodeValue(decel.value(axis), setup.SetupScale[axis]);
    }
    // Two axes give "%AC 100,200" and "DC 300,400", each ended by CR LF.
    return W("%AC ") + ac.join(u',') + W("\r\nDC ") + dc.join(u',') + W("\r\n");
}

QString ReadValue(const QString& field)
{
    // Val gives 0 for a text that starts with no number, so "SPD" becomes "@SPD" and "12" stays. A
    // plain "0" has the value 0 too and is excepted by its text.
    if (field != W("0") && Basic::Val(field) == 0)
        return u'@' + field;
    return field;
}

}  // namespace

QString RowValue(const QString& box)
{
    return isName(box) ? Basic::UCase(box.mid(1)) : box;
}

QString Row(const Values& values)
{
    QStringList accel;
    QStringList decel;
    for (const QString& box : values.accel)
        accel << RowValue(box);
    for (const QString& box : values.decel)
        decel << RowValue(box);
    // AxisLetters gets the last axis index, not the count: two values pass 1.
    return W("#Set Axes ") + ConfigSection::AxisLetters(int(values.accel.size()) - 1, QStringLiteral(","))
        + W(", Acceleration (") + accel.join(u',') + W("), Deceleration (") + decel.join(u',') + W(").");
}

QString Code(const Values& values, const AxisSetupTable& setup)
{
    return CodeLines(values.accel, values.decel, int(values.accel.size()), setup);
}

bool Acceptable(const QString& box)
{
    // Takes "5", "5.", ".5" and "-2.5", but not a lone "." or "-".
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression name(QStringLiteral("^@[A-Za-z][A-Za-z0-9]*$"));
    // Blanks are removed from a copy, so "1 0" passes as "10" while the box keeps its text.
    const QString value = QString(box).remove(u' ');
    return number.match(value).hasMatch() || name.match(value).hasMatch();
}

Values ReadRow(const QString& row, int maxAxis)
{
    Values values;
    const std::optional<QString> accel = ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")"));
    // The second list is sought from this word on, because a search from the start would find the
    // acceleration list again. A part that is missing leaves its list empty.
    const qsizetype word = WordSearch::Find(row, W("Deceleration"));
    const std::optional<QString> decel =
        word < 0 ? std::nullopt
                 : ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")"), int(word));
    if (accel)
        for (const QString& field : ConfigSection::AxisFields(*accel, maxAxis))
            values.accel << ReadValue(field);
    if (decel)
        for (const QString& field : ConfigSection::AxisFields(*decel, maxAxis))
            values.decel << ReadValue(field);
    return values;
}

QString RowCode(const Values& read, const AxisSetupTable& setup)
{
    // The number of axes written is the length of the deceleration list.
    return CodeLines(read.accel, read.decel, int(read.decel.size()), setup);
}

}  // namespace AccelDecel

void UpdateProgCfgADC(ProgramModel& model, qint16 LinNum)
{
    // The code is derived from the row's text and the current axis setup, so a changed scale takes
    // effect when this runs again.
    const QString row = model.list().text(LinNum);
    // A commented-out statement, or one in row 0, keeps its record without code.
    const QString code = RowGivesCode(LinNum, row)
        ? AccelDecel::RowCode(AccelDecel::ReadRow(row, App().MaxAxisIndex), AxisSetup())
        : QString();
    StoreOneRow(model, LinNum, AccelDecel::Kind, -1, code);
}
