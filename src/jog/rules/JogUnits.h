#pragma once
// The units the jog window shows its values in, looked up by an axis' unit
// code (0 inch, 1 foot, 2 mm, 3 cm, 4 count, -1 user-defined), and the scroll
// factor that turns a value in that unit into scroll positions.
#include <QString>

struct JogUnit {
    double factor = 1;          // user units per inch
    // The labels with their leading blank, as the position and speed frames
    // show them: " in", " in/s", " in/s^2"; for a user-defined unit a blank,
    // the unit's name and "/s" or "/s^2".
    QString length;
    QString speed;
    QString acceleration;
    // Count and user-defined units: the full range of a bar spans 25600 units.
    bool countLike = false;
};

// A code outside the table counts as count.
JogUnit JogUnitOf(int unitCode, const QString& userUnit);

// Scroll positions per user unit, in single precision: 327.67 / factor for
// inch, foot, mm and cm (327.67, 3932.04, 12.900394, 129.00394), so that a
// bar spans 100 inches, and 32767 / 25600 (1.279961) for count-like units.
float ScrollFactorOf(const JogUnit& unit);

// A label without its leading blank, as the X-Y frames show it: "in/s".
QString BareLabel(const QString& label);
