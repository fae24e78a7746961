#pragma once
// The commands of the jog buttons and bars, each line with its CR LF. A
// value of one axis stands in a comma list (no comma for X, one for Y, two
// for Z, three for W: "SP ,,8000"); an action names the axis by its letter
// ("BGZ", "DPZ=0").
#include <QString>

#include <cstdint>

enum class JogDirection { Forward, Backward };

// "X", "Y", "Z" or "W" for axis 0 to 3.
QString AxisLetter(int axis);

// The mnemonic and a blank, then one comma per axis before this one:
// "SP ", "SP ,", "SP ,,", "SP ,,,".
QString AxisValuePrefix(const QString& mnemonic, int axis);

// "SP", "AC" or "DC" with a value taken from a bar: value x scale in single
// precision ("SP ,1000.03").
QString BarMotionLine(const QString& mnemonic, int axis, float value, float scale);
// The same with a typed value: value x scale in double precision.
QString TypedMotionLine(const QString& mnemonic, int axis, double value, float scale);

// A step of so many counts, fraction kept: "PR ,,1000"; backward "PR ,,-1000".
QString StepLine(int axis, JogDirection direction, double counts);
QString BeginLine(int axis);   // "BGZ"
QString StopLine(int axis);    // "STZ"
QString ZeroLine(int axis);    // "DPZ=0"
// Homing of a servo (motor type exactly 1, "HMZ") or finding the edge of
// anything else ("FEZ"), then "BGZ": the two lines of one write.
QString HomeLines(int axis, int motorType);

// The speed jog: "JGX=" or "JGX=-" and the whole part of the bar's
// value x scale, computed and written in single precision.
QString SpeedJogLine(int axis, JogDirection direction, float value, float scale);
// The speed jog's stop: its own axis' jog speed 0, then "ST" for every axis.
QString SpeedJogStopLines(int axis);

// What a bar's value is remembered as in counts: the whole part of
// value x scale, plus one count; held within 32 bits.
int32_t StoredCounts(double value, float scale);
