#pragma once
// The motor-off-on-error statement (kind 102): the axes whose motor the
// controller switches off when a position error occurs. It always stands in
// the configuration section.
#include "instructions/config/AxisFlags.h"

class ProgramModel;

namespace MotorOffOnError {

inline constexpr qint16 Kind = 102;

QString Row(const AxisFlags::Ticked& ticked, int maxAxis);
QString Code(const AxisFlags::Ticked& ticked, int maxAxis);
// The axes a row ticks: those whose capital letter stands anywhere in it (the
// fixed words hold none of X, Y, Z, W, so the run of axes decides).
AxisFlags::Ticked ReadRow(const QString& row);

}  // namespace MotorOffOnError

void UpdateProgLmtOE(ProgramModel& model, qint16 LinNum);
