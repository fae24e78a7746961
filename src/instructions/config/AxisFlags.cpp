/*
 * Joins one flag per axis into a list, stopping at four axes so that a larger maxAxis cannot read
 * past the array.
 */
#include "instructions/config/AxisFlags.h"

#include <QStringList>

namespace AxisFlags {

QString List(const Ticked& ticked, int maxAxis)
{
    QStringList flags;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        flags << (ticked[std::size_t(axis)] ? QStringLiteral("1") : QStringLiteral("0"));
    return flags.join(QLatin1Char(','));
}

}  // namespace AxisFlags
