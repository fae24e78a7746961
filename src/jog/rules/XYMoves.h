#pragma once
// The X-Y jog: X and Y moved together along a straight line or a circular
// arc, as one vector move. Its bars hold whole numbers; their ranges follow
// the units of X (and of Y for the Y displacement).
#include "jog/rules/JogUnits.h"

#include <QString>

#include <optional>

struct BarRange {
    int minimum = 0;
    int maximum = 0;
    bool operator==(const BarRange&) const = default;
};

struct LinearRanges {
    BarRange displacementX;
    BarRange displacementY;
    BarRange path;   // speed, acceleration and deceleration
};

// Both displacements -32767 to 32767 and the path 0 to 32767 when X counts
// in counts or a unit of its own; otherwise each displacement -50 to its
// axis' factor x 50 and the path 0 to X's factor x 100, upper ends to the
// nearest whole number (halves to even): -50 to 1270 in mm, -50 to 4 in feet.
LinearRanges LinearBarRanges(const JogUnit& x, const JogUnit& y);

// The circle's radius, speed, acceleration and deceleration: 0 to 32767 for
// count-like X, else 0 to X's factor x 20 (20 in, 2 ft, 508 mm, 51 cm).
BarRange CircleBarRange(const JogUnit& x);

// Counts per user unit along the line from the X and Y displacements: the Y
// scale when both scales are equal (compared in single precision), otherwise
// the root of (x^2 sx^2 + y^2 sy^2) / (x^2 + y^2). No value for different
// scales and no displacement: the line has no direction.
std::optional<double> PathScale(double x, double y, float sx, float sy);

// The smaller of the two scales.
float CircleScaleOf(float sx, float sy);

struct LinearMove {
    double x = 0;
    double y = 0;
    double speed = 0;
    double acceleration = 0;
    double deceleration = 0;
};

// "VM XY", "ES 1,1", "VS", "VA", "VD" (the path scale times the box's
// value), "VP" with x sx and y sy, "VE", "BGS", each with CR LF and every
// value in double precision; "" when PathScale gives none.
QString LinearGoLines(const LinearMove& move, float sx, float sy);

struct CircularMove {
    double radius = 0;
    double startAngle = 0;   // degrees
    double sweepAngle = 0;
    double speed = 0;
    double acceleration = 0;
    double deceleration = 0;
};

// "VA", "VD", "VS" (the circle scale times the box's value), "ES SFX,SFY",
// "VM XY", "CR" with the whole part of radius x scale and the two angles in
// plain decimals ("CR 500, 30, -180"), "VE", "BGS", each with CR LF.
QString CircularGoLines(const CircularMove& move, float circleScale);

// The X-Y stop: "ST S".
QString VectorStopLine();
