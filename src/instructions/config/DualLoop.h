#pragma once
// The dual-loop statement (kind 401): dual-loop operation on or off for each
// axis. It always stands in the configuration section.
#include "instructions/config/AxisFlags.h"

class ProgramModel;

namespace DualLoop {

inline constexpr qint16 Kind = 401;

QString Row(const AxisFlags::Ticked& ticked, int maxAxis);
QString Code(const AxisFlags::Ticked& ticked, int maxAxis);
// The axes a row ticks: field k of the list between the first "(" and the
// next ")", split at ",", ticks axis k when it is "1".
AxisFlags::Ticked ReadRow(const QString& row);

}  // namespace DualLoop

void UpdateProgServoDV(ProgramModel& model, qint16 LinNum);
