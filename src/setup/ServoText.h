#pragma once
// The offline servo value text of one axis: eight fields joined by "," without
// blanks, FA, FV, KD, KI, KP, the smoothing byte, the main encoder option and
// the auxiliary encoder option. GN is not part of it.
#include <QString>

#include <array>
#include <optional>

struct ServoTextValues {
    double fa = 0, fv = 0, kd = 0, ki = 0, kp = 0;
    int smooth = 0;
    int encoder = 0;
    int auxChoice = 0;  // the auxiliary option index 0 to 3, not times 4
};

// "0,0,40,0.5,6,128,2,1": numbers in plain decimal with "." as the point.
QString ServoValueText(const ServoTextValues& values);

// The eight fields of a text, each trimmed; the fields it does not have are
// empty.
std::array<QString, 8> ServoTextFields(const QString& text);

// A field that is a number coming to low to high when taken to the nearest
// whole number (halves to the even one).
std::optional<int> ServoFieldWithin(const QString& field, int low, int high);
