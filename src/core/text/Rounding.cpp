#include "core/text/Rounding.h"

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

} // namespace Basic
