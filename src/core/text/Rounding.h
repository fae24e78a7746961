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

// The ways a count of whole units is made from a fractional value.
enum class WholeRule { TowardZero, Down, HalfEven };

// A single-precision value as its 7-digit decimal form in double precision:
// the single 1.2 counts as 1.2, not as 1.2000000476837158.
double SingleValue(float value);

// What a value was computed from: numbers held in double precision, or at
// least one held or computed in single precision (a scale, a bar's value).
enum class Operands { Double, Single };

// The whole number `value` gives by `rule`, with binary noise taken out
// first: a value within the error of its operands of a whole number is that
// number. For double operands that is a relative 1e-9 (1.005 times 1000 counts
// 1005, although the product is just below it); for single ones a relative
// 2^-22, four times a single's rounding step (the bar's 32767 / 327.67 times
// 1000 counts 100000, though single arithmetic gives 99999.99). A fraction
// well above that error is cut by the rule (20001.83 gives 20001 down).
double WholeCount(double value, WholeRule rule, Operands operands = Operands::Double);

} // namespace Basic
