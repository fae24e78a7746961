#pragma once
// The loop-rate statement (kind 404): the sampling period of the control
// loop in microseconds. It always stands in the configuration section.
#include <QString>

class ProgramModel;

namespace LoopRate {

inline constexpr qint16 Kind = 404;
inline constexpr int MaximumPeriod = 20000;

// The shortest period the controller runs with this many axes: 250 for one,
// 375 for two, 500 for three or four.
int MinimumPeriod(int maxAxis);
QString Row(const QString& period);
QString Code(const QString& period);
// The period a row holds: the text between its "- " and the next "[",
// trimmed; nothing when the row holds no "- ".
QString PeriodOf(const QString& row);

}  // namespace LoopRate

void UpdateProgServoLR(ProgramModel& model, qint16 LinNum);
