#pragma once
// The jog window's scroll bars of 0 to 32767 and the user values they stand
// for, through a scroll factor f (positions per user unit, JogUnits.h).
//
// The position jog's vertical bars are inverted: the top, position 0, stands
// for the largest value and the bottom, 32767, for 0. The speed jog's bar is
// plain: position p stands for p / f.
#include <QString>

inline constexpr int JogBarMax = 32767;

// (32767 - p) / f, in single precision.
float InvertedValue(int position, float factor);
// 32767 less the whole part of v x f, held at the top (0) for a value beyond
// the range and at the bottom for a negative one.
int InvertedPosition(double value, float factor);

// p / f, in single precision.
float PlainValue(int position, float factor);
// Where a load puts a stored value: the whole part of v x f, or the nearer
// end for a value outside the bar's range.
int PlainLoadPosition(double value, float factor);
// Where a typed value puts the bar: v x f to the nearest whole number
// (halves to even), held within the bar's range.
int PlainTypedPosition(double value, float factor);

// A value as the jog boxes show it: "###0.0#" (0 "0.0", 2.5 "2.5", 1.234 "1.23").
QString JogBoxText(double value);
