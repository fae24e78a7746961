#pragma once
// What every statement of the configuration family reads the same way: the
// section a row stands in, the per-axis value lists of its rows, the axis
// letters and the unit names beside its boxes.
#include <QString>
#include <QStringList>

#include <optional>

namespace ConfigSection {

// The word that marks a statement of the configuration section in its rows.
inline constexpr QLatin1String Word("Configuration");

// The Layer a rebuilt statement takes: -1 when its row holds "Configuration",
// else the section the rebuild is walking (CurLayer).
qint16 LayerOf(const QString& row, qint16 curLayer);

// The letter of axis 0 to 3.
QChar AxisLetter(int axis);
// The letters of axes 0 to `maxAxis`: "X", "Y", ... joined by `separator`.
QString AxisLetters(int maxAxis, const QString& separator);

// The text between the first `open` at or after `from` and the next `close`
// after it; nothing when `open` is missing. A missing `close` runs to the end.
std::optional<QString> Between(const QString& row, const QString& open, const QString& close, int from = 0);

// A parenthesised per-axis list read field by field for axes 0 to `maxAxis`:
// each field ends at the next ","; the last axis's field runs to the list's
// end (surplus fields, commas and all, stay in it); when the list ends
// before an axis, that axis and the later ones get no field. Fields are
// trimmed.
QStringList AxisFields(const QString& list, int maxAxis);

// The unit name of axis 0 to 3 by its set-up unit code ("in", "ft", "mm",
// "cm", "ct", the user's unit); nothing for any other code.
std::optional<QString> LengthUnit(int axis);
// The same followed by "/s^2".
std::optional<QString> AccelUnit(int axis);

}  // namespace ConfigSection
