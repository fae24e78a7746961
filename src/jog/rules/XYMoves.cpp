/*
 * Works out bar ranges for a vector move and composes its command lines. LinearGoLines asks
 * PathScale for one scale to use for speed, acceleration and deceleration, while the end point
 * uses each axis' own scale; CircularGoLines is handed a single scale for everything but the
 * angles.
 */
#include "jog/rules/XYMoves.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <cmath>

namespace {

constexpr int CountLikeLimit = 32767;

int upperEnd(double factor, int times)
{
    return static_cast<int>(Basic::RoundHalfEven(factor * times));
}

QString line(const QString& text)
{
    return text + "\r\n";
}

QString valueLine(const QString& command, double value)
{
    return line(command + " " + Basic::DoubleText(value));
}

} // namespace

LinearRanges LinearBarRanges(const JogUnit& x, const JogUnit& y)
{
    // X alone decides: a count-like Y beside an X in inches still gets -50 to 50, from its factor
    // 1.
    if (x.countLike)
        return {{-CountLikeLimit, CountLikeLimit}, {-CountLikeLimit, CountLikeLimit}, {0, CountLikeLimit}};
    return {{-50, upperEnd(x.factor, 50)}, {-50, upperEnd(y.factor, 50)}, {0, upperEnd(x.factor, 100)}};
}

BarRange CircleBarRange(const JogUnit& x)
{
    return {0, x.countLike ? CountLikeLimit : upperEnd(x.factor, 20)};
}

std::optional<double> PathScale(double x, double y, float sx, float sy)
{
    // Equal scales need no direction, so this comes before the zero test and a move without
    // displacement still gets a scale.
    if (sx == sy)
        return sy;
    const double squares = x * x + y * y;
    if (squares == 0)
        return std::nullopt;
    const double scaleX = sx;
    const double scaleY = sy;
    // For x 3, y 4 and scales 1000 and 2000: the root of 73000000 / 25, about 1708.8, between the
    // two scales.
    return std::sqrt((x * x * scaleX * scaleX + y * y * scaleY * scaleY) / squares);
}

float CircleScaleOf(float sx, float sy)
{
    return sx > sy ? sy : sx;
}

QString LinearGoLines(const LinearMove& move, float sx, float sy)
{
    const std::optional<double> scale = PathScale(move.x, move.y, sx, sy);
    if (!scale)
        return QString();
    return line("VM XY") + line("ES 1,1") + valueLine("VS", *scale * move.speed)
           + valueLine("VA", *scale * move.acceleration) + valueLine("VD", *scale * move.deceleration)
           + line("VP " + Basic::DoubleText(move.x * sx) + ", " + Basic::DoubleText(move.y * sy)) + line("VE")
           + line("BGS");
}

QString CircularGoLines(const CircularMove& move, float circleScale)
{
    // Only the radius is cut to whole counts; the speed and accelerations below keep their
    // fractions.
    const double radius = Basic::WholeCount(move.radius * circleScale, Basic::WholeRule::Down, Basic::Operands::Single);
    const QString arc = Basic::DoubleText(radius) + ", " + Basic::PlainDecimal(move.startAngle) + ", "
                        + Basic::PlainDecimal(move.sweepAngle);
    return valueLine("VA", move.acceleration * circleScale) + valueLine("VD", move.deceleration * circleScale)
           + valueLine("VS", move.speed * circleScale) + line("ES SFX,SFY") + line("VM XY") + line("CR " + arc)
           + line("VE") + line("BGS");
}

QString VectorStopLine()
{
    return line("ST S");
}
