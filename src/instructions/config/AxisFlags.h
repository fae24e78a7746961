#pragma once
// The one-flag-per-axis list of the motor-off-on-error and dual-loop
// statements: "1" for an axis switched on, "0" for the others, joined by ",".
#include <QString>

#include <array>

class ProgramModel;

namespace AxisFlags {

using Ticked = std::array<bool, 4>;

// The flags of axes 0 to `maxAxis`.
QString List(const Ticked& ticked, int maxAxis);
// The list a rebuild copies: the text between the row's first "(" and the
// next ")", trimmed; nothing when the row has no "(".
QString StoredList(const QString& row);
// The rebuild of a flag row in the configuration section: `command` and the
// list as the row holds it.
void Update(ProgramModel& model, qint16 LinNum, qint16 kind, const QString& command);

}  // namespace AxisFlags
