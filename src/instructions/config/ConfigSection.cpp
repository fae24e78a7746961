/*
 * Gives the configuration statements their common reading of rows: the layer, the axis letters,
 * the text between two marks and the fields of a list. Between cuts out a list and AxisFields
 * splits it; the two unit functions pick one caption from those AxisUnitCaptions returns for the
 * axis.
 */
#include "instructions/config/ConfigSection.h"

#include "core/text/Strings.h"
#include "instructions/motion/MotionUnits.h"
#include "setup/AxisSetup.h"

namespace ConfigSection {

qint16 LayerOf(const QString& row, qint16 curLayer)
{
    // The search is for the exact word "Configuration"; a row that only says "#Configure" gets
    // curLayer.
    return row.contains(Word) ? qint16(-1) : curLayer;
}

QChar AxisLetter(int axis)
{
    static const QString letters = QStringLiteral("XYZW");
    // An axis outside 0 to 3 is clamped, so -1 gives "X" and 7 gives "W".
    return letters.at(qBound(0, axis, 3));
}

QString AxisLetters(int maxAxis, const QString& separator)
{
    QStringList letters;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        letters << QString(AxisLetter(axis));
    return letters.join(separator);
}

std::optional<QString> Between(const QString& row, const QString& open, const QString& close, int from)
{
    const qsizetype start = row.indexOf(open, from);
    if (start < 0)
        return std::nullopt;
    const qsizetype begin = start + open.size();
    const qsizetype end = row.indexOf(close, begin);
    // A length of -1 makes mid run to the end of the row.
    return row.mid(begin, end < 0 ? -1 : end - begin);
}

QStringList AxisFields(const QString& list, int maxAxis)
{
    QStringList fields;
    qsizetype at = 0;
    for (int axis = 0; axis <= maxAxis; ++axis) {
        // The last axis takes the rest without looking for a comma: "1, 2,3" with maxAxis 1 gives
        // "1" and "2,3". With maxAxis 3, "5" gives a single field, so callers must not count on
        // one per axis.
        if (axis == maxAxis) {
            fields << Basic::Trim(list.mid(at));
            break;
        }
        const qsizetype comma = list.indexOf(u',', at);
        if (comma < 0) {
            fields << Basic::Trim(list.mid(at));
            break;
        }
        fields << Basic::Trim(list.mid(at, comma - at));
        at = comma + 1;
    }
    return fields;
}

std::optional<QString> LengthUnit(int axis)
{
    const std::optional<UnitCaptions> units = AxisUnitCaptions(axis);
    if (!units)
        return std::nullopt;
    return units->length;
}

std::optional<QString> AccelUnit(int axis)
{
    const std::optional<UnitCaptions> units = AxisUnitCaptions(axis);
    if (!units)
        return std::nullopt;
    return units->accel;
}

}  // namespace ConfigSection
