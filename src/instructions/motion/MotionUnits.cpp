/*
 * Turns an axis' unit code into the speed, acceleration and length captions of a dialog.
 */
#include "instructions/motion/MotionUnits.h"

std::optional<UnitCaptions> UnitCaptionsFor(int unitCode, const QString& userUnit)
{
    // The order of this table is the meaning of codes 0 to 4.
    static const char* const units[] = {"in", "ft", "mm", "cm", "ct"};
    QString unit;
    if (unitCode >= 0 && unitCode <= 4)
        unit = QLatin1String(units[unitCode]);
    else if (unitCode == -1)
        unit = userUnit;
    else
        return std::nullopt;
    return UnitCaptions{unit + QLatin1String("/s"), unit + QLatin1String("/s^2"), unit};
}

std::optional<UnitCaptions> AxisUnitCaptions(int axis, const AxisSetupTable& setup)
{
    // Checked before the set-up arrays are indexed with the axis.
    if (axis < 0 || axis >= AxisRowCount)
        return std::nullopt;
    return UnitCaptionsFor(setup.AxisUnitCode[axis], setup.AxisUserUnit[axis]);
}
