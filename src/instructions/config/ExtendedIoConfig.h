#pragma once
// The extended I/O statement (kind 191): each bank of eight points (25-32,
// 33-40, 41-48) set as outputs or inputs by one CO command, always in the
// configuration section. Making or rebuilding it records the banks'
// directions for the output and trippoint dialogs.
#include <QString>

#include <array>

class ProgramModel;

namespace ExtendedIoConfig {

inline constexpr qint16 Kind = 191;

// True for a bank of outputs, banks 25-32, 33-40, 41-48 in this order.
using Banks = std::array<bool, 3>;

QString Row(const Banks& outputs);
// "%CO " and 4, 2 and 1 added for the banks of outputs.
QString Code(const Banks& outputs);
// A bank whose word reads "output" exactly is a bank of outputs; any other
// word makes it inputs.
Banks ReadRow(const QString& row);
// The banks' directions into the shared extended I/O state: 1 outputs, 2 inputs.
void RecordDirections(const Banks& outputs);

}  // namespace ExtendedIoConfig

void UpdateProgCfgEIO(ProgramModel& model, qint16 LinNum);
