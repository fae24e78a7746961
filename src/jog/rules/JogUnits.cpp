/*
 * Turns a unit code into a factor with its labels, and that result into a bar's scroll factor; the
 * user's unit name matters only for code -1.
 */
#include "jog/rules/JogUnits.h"

namespace {

JogUnit named(double factor, const QString& name, bool countLike)
{
    const QString length = " " + name;
    return JogUnit{factor, length, length + "/s", length + "/s^2", countLike};
}

} // namespace

JogUnit JogUnitOf(int unitCode, const QString& userUnit)
{
    switch (unitCode) {
    case 0:
        return named(1, "in", false);
    case 1:
        return named(1.0 / 12, "ft", false);
    case 2:
        return named(25.4, "mm", false);
    case 3:
        return named(2.54, "cm", false);
    case -1:
        return named(1, userUnit, true);
    default:
        return named(1, "CT", true);
    }
}

float ScrollFactorOf(const JogUnit& unit)
{
    // Asked first, since count-like units carry factor 1 and would otherwise get the 327.67 of
    // inches.
    if (unit.countLike)
        return 32767.0f / 25600.0f;
    return static_cast<float>(327.67 / unit.factor);
}

QString BareLabel(const QString& label)
{
    return label.startsWith(' ') ? label.mid(1) : label;
}
