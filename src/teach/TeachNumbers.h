#pragma once
// The number forms of the teach commands and the scale line of their arcs.
// Counts are taken as the decimal values of their factors would give them,
// so binary noise never changes a count: the single -1.2 times 1000 counts
// -1200, and an increment measured from a computed arc end comes out whole.
#include <QString>

namespace teach {

// A count cut down to the next lower whole number ("whole" of the replay and
// the code), in plain decimal.
QString Down(double value);
// The same formed as a single-precision value (1E+07 from ten million on).
QString DownSingle(double value);
// A count cut toward 0 (the live moves' speeds and increments).
QString TowardZero(double value);
QString TowardZeroSingle(double value);
// The uncut forms: single precision (7 digits) and double precision (15).
QString Single(double value);
QString Double(double value);

// The product of a single-precision user value and a scale, each taken as
// its decimal value.
double Counts(float value, float scale);
// The counts from `from` (user units, as a decimal) to the single-precision
// target: (target - from) x scale.
double Increment(float target, double from, float scale);
// A single-precision value as its decimal: where a position record stands
// after reaching that target.
double Decimal(float value);

// "ES " and the two scales' ratio: "ES 3,1" when the larger X divides by Y
// (both taken to the nearest whole number), "ES 1,4" when X is not larger
// and divides Y, otherwise "ES " + X + "," + Y in single precision; a scale
// that comes to 0 gives the last form.
QString ArcScaleLine(float scaleX, float scaleY);

// The change of X and Y along an arc of that radius from its start through
// its sweep (degrees).
struct Chord {
    double dx = 0;
    double dy = 0;
};
Chord ArcChord(double radius, double startDegrees, double sweepDegrees);

} // namespace teach
