#pragma once
// Whole numbers from fractional ones, the three ways the runtime offers.
#include <cstdint>

namespace Basic {

// To the nearest whole number, a half to the even neighbour (2.5 gives 2,
// 3.5 gives 4): the rounding of values taken to a whole number.
double RoundHalfEven(double value);

// RoundHalfEven held in 16 / 32 bits; a value beyond the range gives the
// nearest end of it, not a wrapped number, and NaN gives 0.
int16_t CInt(double value);
int32_t CLng(double value);

// Int cuts down toward minus infinity (-2.1 gives -3: "cut down to the next
// lower whole number"); Fix cuts toward zero (-2.1 gives -2).
double Int(double value);
double Fix(double value);

} // namespace Basic
