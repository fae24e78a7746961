/*
 * Forms the counts and number texts that the teach commands carry. The cut forms share one
 * counting routine and differ in the direction of the cut and in whether the result is written as
 * a plain whole number or as a single.
 */
#include "teach/TeachNumbers.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <cmath>

namespace teach {

namespace {

QString wholeText(double whole)
{
    return QString::number(static_cast<long long>(whole));
}

} // namespace

QString Down(double value)
{
    return wholeText(Basic::WholeCount(value, Basic::WholeRule::Down, Basic::Operands::Single));
}

QString DownSingle(double value)
{
    return Basic::SingleText(static_cast<float>(Basic::WholeCount(value, Basic::WholeRule::Down, Basic::Operands::Single)));
}

QString TowardZero(double value)
{
    // -2.5 gives -2 here, where Down gives -3.
    return wholeText(Basic::WholeCount(value, Basic::WholeRule::TowardZero, Basic::Operands::Single));
}

QString TowardZeroSingle(double value)
{
    return Basic::SingleText(static_cast<float>(Basic::WholeCount(value, Basic::WholeRule::TowardZero, Basic::Operands::Single)));
}

QString Single(double value)
{
    return Basic::SingleText(static_cast<float>(value));
}

QString Double(double value)
{
    return Basic::DoubleText(value);
}

double Counts(float value, float scale)
{
    return Basic::SingleValue(value) * Basic::SingleValue(scale);
}

double Increment(float target, double from, float scale)
{
    return (Basic::SingleValue(target) - from) * Basic::SingleValue(scale);
}

double Decimal(float value)
{
    return Basic::SingleValue(value);
}

QString ArcScaleLine(float scaleX, float scaleY)
{
    const double wholeX = Basic::RoundHalfEven(scaleX);
    const double wholeY = Basic::RoundHalfEven(scaleY);
    // A scale of 0.5 or less rounds to 0 or below; the test keeps such a value from becoming the
    // divisor of fmod.
    const bool usable = wholeX >= 1 && wholeY >= 1;
    if (usable && scaleX > scaleY && std::fmod(wholeX, wholeY) == 0)
        return "ES " + Single(Basic::SingleValue(scaleX) / Basic::SingleValue(scaleY)) + ",1";
    // Equal scales come here and give "ES 1,1"; 1000 and 1500 leave a remainder of 500 and fall
    // through to "ES 1000,1500".
    if (usable && !(scaleX > scaleY) && std::fmod(wholeY, wholeX) == 0)
        return "ES 1," + Single(Basic::SingleValue(scaleY) / Basic::SingleValue(scaleX));
    return "ES " + Basic::SingleText(scaleX) + "," + Basic::SingleText(scaleY);
}

Chord ArcChord(double radius, double startDegrees, double sweepDegrees)
{
    const double perDegree = 4 * std::atan(1.0) / 180;
    const double start = startDegrees * perDegree;
    const double end = (startDegrees + sweepDegrees) * perDegree;
    // The centre cancels out of the difference: radius 10 from 0 through 90 degrees gives dx -10
    // and dy 10.
    return {radius * (std::cos(end) - std::cos(start)), radius * (std::sin(end) - std::sin(start))};
}

} // namespace teach
