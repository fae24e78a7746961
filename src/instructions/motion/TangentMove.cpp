/*
 * Writes the detail row of a tangent move, reads it back and makes the code text from its values.
 * DetailRow and ReadDetailRow depend on each other: the reader finds each value by the words and
 * punctuation the writer puts around it, so a change to one needs the same change in the other.
 * CodeText takes a Move from either DoneValues or RebuildValues, so both routes share one set of
 * code lines. The sweep's sign travels apart from its text, in the clockwise flag.
 */
#include "instructions/motion/TangentMove.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/MotionText.h"

#include <cmath>

using namespace Basic;
using namespace MotionText;
using W = QLatin1String;

namespace TangentMove {

namespace {

// The text between `key` and the next `endMark` after it, as it stands.
QString rawBetween(const QString& row, const QString& key, const QString& endMark)
{
    // InStr and Mid count positions from 1, and 0 means not found; a missing key or end mark gives
    // an empty text.
    const int p = InStr(row, key);
    if (p == 0)
        return QString();
    const int start = p + Len(key);
    const int end = InStr(start, row, endMark);
    return end == 0 ? QString() : Mid(row, start, end - start);
}

QString firstWord(const QString& text)
{
    const QString trimmed = Trim(text);
    const int blank = InStr(trimmed, QStringLiteral(" "));
    return blank > 0 ? Left(trimmed, blank - 1) : trimmed;
}

}  // namespace

Move ReadDetailRow(const QString& T)
{
    Move f;
    // Taking the first word drops the unit: "Radius 10 mm," leaves " 10 mm" between the marks, and
    // then "10".
    f.radius = firstWord(rawBetween(T, QStringLiteral("Radius"), QStringLiteral(",")));
    f.start = Trim(rawBetween(T, QStringLiteral("at"), QStringLiteral("deg")));
    f.sweep = Trim(rawBetween(T, QStringLiteral("angle"), QStringLiteral("deg")));
    // The "/" of the speed unit is the end mark, so "speed 10 in/s" gives " 10 in" and then "10";
    // a unit without a "/" would let the search run on to a later one.
    f.speed = firstWord(rawBetween(T, QStringLiteral("speed"), QStringLiteral("/")));
    if (WordSearch::Holds(T, W("accel")))
        f.accel = firstWord(rawBetween(T, QStringLiteral("accel"), QStringLiteral("/")));
    if (WordSearch::Holds(T, W("decel")))
        f.decel = firstWord(rawBetween(T, QStringLiteral("decel"), QStringLiteral("/")));
    f.smoothness = rawBetween(T, QStringLiteral("smoothness "), QStringLiteral(","));
    f.scale = rawBetween(T, QStringLiteral("TNScale "), QStringLiteral(","));
    const int offset = InStr(T, QStringLiteral("TNOffset "));
    // "TNOffset " is 9 characters long, and the length is one short of the rest of the row to drop
    // its final ".": in "TNOffset 12." Mid takes 2 characters from position 10, "12".
    if (offset > 0)
        f.offset = Mid(T, offset + 9, Len(T) - (offset + 9));
    // Only the sweep field says the direction: a negative start angle or
    // offset elsewhere in the row must not turn the move round.
    f.clockwise = f.sweep.startsWith(u'-');
    // The sign moves into the flag; left in the text as well, it would be written twice by
    // DetailRow and CodeText.
    if (f.clockwise)
        f.sweep = Trim(f.sweep.mid(1));
    return f;
}

QString DetailRow(const Move& m)
{
    QString row = W("   ~ Radius ") + Trim(m.radius) + u' ' + m.radiusUnit;
    row += W(", start at ") + Trim(m.start);
    row += W(" deg, sweep angle ") + (m.clockwise ? W("-") : W("")) + Trim(m.sweep);
    row += W(" deg, speed ") + Trim(m.speed) + u' ' + m.speedUnit;
    row += AccelDecelPart(m.accel, m.accelUnit, m.decel, m.decelUnit);
    row += W(", smoothness ") + m.smoothness;
    row += W(", TNScale ") + m.scale;
    row += W(", TNOffset ") + m.offset + u'.';
    return row;
}

float VectorScaleOf(const AxisSetupTable& setup)
{
    // The smaller scale serves for the speed, the acceleration, the deceleration and the radius of
    // the move.
    return setup.SetupScale[1] < setup.SetupScale[0] ? setup.SetupScale[1] : setup.SetupScale[0];
}

QString EllipseScaleLine(float SX, float SY)
{
    // A scale that rounds to 0 cannot divide: the line then gives both scales.
    const double rx = RoundHalfEven(SX);
    const double ry = RoundHalfEven(SY);
    const QString both = W("ES ") + SingleText(SX) + u',' + SingleText(SY);
    // The larger scale is given as a multiple of the smaller when the rounded scales divide
    // evenly: 4000 and 2000 give "ES 2, 1". With 1500 and 1000 the remainder is 500, so both
    // scales are written out.
    if (SX > SY) {
        if (ry != 0 && std::fmod(rx, ry) == 0)
            return W("ES ") + SingleText(SX / SY) + W(", 1");
        return both;
    }
    // Equal scales also come here and give "ES 1,1".
    if (rx != 0 && std::fmod(ry, rx) == 0)
        return W("ES 1,") + SingleText(SY / SX);
    return both;
}

QString CodeText(const Move& v, const AxisSetupTable& setup)
{
    const float scale = VectorScaleOf(setup);
    QString code = W("%\\VM XYZ") + CRLF;
    code += EllipseScaleLine(setup.SetupScale[0], setup.SetupScale[1]) + CRLF;
    code += W("VS ") + ScaledValue(v.speed, scale, Digits::Double) + CRLF;
    if (!v.accel.isEmpty())
        code += W("VA ") + ScaledValue(v.accel, scale, Digits::Double) + CRLF;
    if (!v.decel.isEmpty())
        code += W("VD ") + ScaledValue(v.decel, scale, Digits::Double) + CRLF;
    code += W("VT ") + SmoothingValue(Val(v.smoothness)) + CRLF;
    // The scale factor is per revolution and is divided by 360 to give counts per degree: 4500
    // becomes 12.5. The offset is copied as it stands.
    code += W("TN ") + Format(Val(v.scale) / 360, QStringLiteral("####.####")) + u',' + v.offset + CRLF;
    // The sign is put before the sweep first, so that a clockwise "@SWP" becomes "-@SWP" and
    // VariableOrText turns it into "-SWP".
    code += W("CR ") + ScaledValue(v.radius, scale, Digits::Double) + u',' + VariableOrText(v.start) + u','
        + VariableOrText((v.clockwise ? W("-") : W("")) + v.sweep) + CRLF;
    code += W("VE") + CRLF + W("BGS") + CRLF;
    return code;
}

Move DoneValues(const Move& m)
{
    Move v = m;
    // Only these six boxes are trimmed; smoothness, scale, offset and the units pass through
    // unchanged.
    for (QString Move::*box : {&Move::radius, &Move::start, &Move::sweep, &Move::speed, &Move::accel, &Move::decel})
        v.*box = Trim(m.*box);
    return v;
}

Move RebuildValues(const QString& row)
{
    return ReadDetailRow(row);
}

}  // namespace TangentMove
