/*
 * Writes and reads the row that sets speed, acceleration and deceleration for one axis or for
 * vector moves, and makes the commands from such rows. ParameterRow and ReadParameterRow share the
 * words "Axis", "speed", "accel" and "decel", and rowCommands looks for the same words, so a
 * change of wording has to be made in all three. CodeText runs rowCommands on each row that
 * RowsCode hands it.
 */
#include "instructions/motion/MotionParameters.h"

#include "core/text/Rounding.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

#include <QRegularExpression>
#include <QStringBuilder>

using namespace AxisMoveText;
using MotionText::CRLF;
using MotionText::Digits;

namespace MotionParameters {

QString ParameterRow(const Parameters& v)
{
    QString row = QLatin1String("   ~ Parameters: Axis ") + v.axis;
    if (v.speedOn)
        row += QLatin1String(", speed ") + (v.speed.isEmpty() ? QStringLiteral("0") : v.speed) + u' ' + v.speedUnit;
    // A rate that is switched off is passed as an empty text, which leaves its part out.
    row += MotionText::AccelDecelPart(v.accelOn ? v.accel : QString(), v.accelUnit, v.decelOn ? v.decel : QString(),
                                      v.decelUnit);
    return row + u'.';
}

Parameters ReadParameterRow(const QString& Temp)
{
    Parameters v;
    QString axis = MotionText::WordText(Temp, u"Axis");
    // The name is followed directly by a comma, or by the full stop when no rate is set, so "X,"
    // is cut back to "X".
    const qsizetype end = axis.indexOf(QRegularExpression(QStringLiteral("[,.]")));
    v.axis = end >= 0 ? axis.left(end) : axis;
    const auto part = [&Temp](const char16_t* word, bool& on, QString& text) {
        const std::optional<QStringView> value = WordValue(Temp, word);
        // Being present in the row is what switches a rate on; its unit is not read back.
        on = value.has_value();
        text = value.value_or(QStringView()).toString();
    };
    part(u"speed", v.speedOn, v.speed);
    part(u"accel", v.accelOn, v.accel);
    part(u"decel", v.decelOn, v.decel);
    return v;
}

namespace {

void rowCommands(TextWriter& code, const QString& row, const AxisSetupTable& setup, double vectorScale)
{
    // A name beginning with V selects the vector commands, whatever follows it. With neither V nor
    // an axis letter the row yields no command.
    const QStringView name = WordValue(row, u"Axis").value_or(QStringView());
    const bool vector = name.startsWith(u'V');
    const int axis = MotionText::AxisOfLetter(name.left(1));
    if (!vector && axis < 0)
        return;
    static const char16_t* const words[] = {u"speed", u"accel", u"decel"};
    static const char* const axisCommands[] = {"SP", "AC", "DC"};
    static const char* const vectorCommands[] = {"VS ", "VA ", "VD "};
    bool first = true;
    for (int part = 0; part < 3; ++part) {
        const QStringView text = WordValue(row, words[part]).value_or(QStringView());
        if (text.isEmpty())
            continue;
        // The separator goes before every command but the first one written, so a skipped rate
        // leaves no stray " ;" behind.
        if (!first)
            code += QLatin1String(" ;");
        first = false;
        // The deceleration is held and written in single precision.
        const Digits digits = part == 2 ? Digits::Single : Digits::Double;
        if (vector) {
            code += QLatin1String(vectorCommands[part]) % CountPiece(text, vectorScale, digits, true, u"*SFV").view();
        } else {
            // An axis rate uses that axis's own setup scale, taken in single precision, where the
            // vector form uses the scale given by the caller.
            const CountPiece count(text, Basic::SingleValue(setup.SetupScale[std::size_t(axis)]), digits, true,
                                   ScaleName(axis));
            code += QLatin1String(axisCommands[part]) % AxisPlace(axis) % count.view();
        }
    }
}

}  // namespace

QString CodeText(const QStringList& rows, const AxisSetupTable& setup, double vectorScale)
{
    return RowsCode(rows, [&](TextWriter& code, const QString& row) {
        rowCommands(code, row, setup, vectorScale);
        // The line end is added here and not in rowCommands, so a row without commands still gets
        // one.
        code += CRLF;
    });
}

}  // namespace MotionParameters
