#pragma once
// The analog-feedback statement (kind 0): analog feedback on or off for each
// axis (AF). The code always names all four axes, whatever the axis count.
#include <QString>

class ProgramModel;

namespace AnalogFeedback {

inline constexpr qint16 Kind = 0;
inline constexpr QLatin1String Begins("#Set Analog Feedback - ");

QString Row(const QString& letters, bool configuration);
// "%AF " and "1" or "0" for X, Y, Z and W, joined by ",".
QString Code(const QString& letters);

}  // namespace AnalogFeedback

void UpdateProgCfgAF(ProgramModel& model, qint16 LinNum);
