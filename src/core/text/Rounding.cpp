#include "core/text/Rounding.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Basic {

namespace {

template <typename Whole>
Whole Saturated(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    if (rounded <= std::numeric_limits<Whole>::min())
        return std::numeric_limits<Whole>::min();
    if (rounded >= std::numeric_limits<Whole>::max())
        return std::numeric_limits<Whole>::max();
    return static_cast<Whole>(rounded);
}

} // namespace

double RoundHalfEven(double value)
{
    // The current rounding mode is never changed in this program, so it is
    // the default: to nearest, ties to even.
    return std::nearbyint(value);
}

int16_t CInt(double value)
{
    return Saturated<int16_t>(value);
}

int32_t CLng(double value)
{
    return Saturated<int32_t>(value);
}

double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

double SingleValue(float value)
{
    // A whole number of at most seven digits reads back as itself.
    if (!std::isfinite(value) || (std::fabs(value) < 1e7f && std::trunc(value) == value))
        return value;
    char buffer[32];
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    double result = 0;
    std::from_chars(buffer, end.ptr, result);
    return result;
}

double WholeCount(double value, WholeRule rule, Operands operands)
{
    const double tolerance = operands == Operands::Single ? std::ldexp(1.0, -22) : 1e-9;
    const double nearest = std::nearbyint(value);
    if (std::fabs(value - nearest) <= tolerance * std::fmax(1.0, std::fabs(value)))
        return nearest + 0.0;  // no "-0"
    switch (rule) {
    case WholeRule::TowardZero:
        return std::trunc(value);
    case WholeRule::Down:
        return std::floor(value);
    case WholeRule::HalfEven:
        break;
    }
    return RoundHalfEven(value);
}

} // namespace Basic
