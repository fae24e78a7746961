#pragma once
// The arm-latch statement (kind 1): arms the position latch of the chosen
// axes (AL).
#include <QString>

class ProgramModel;

namespace ArmLatch {

inline constexpr qint16 Kind = 1;
inline constexpr QLatin1String Begins("#Set Arm Latch - ");

QString Row(const QString& letters, bool configuration);
// "%AL " and the letters with no separator.
QString Code(const QString& letters);

}  // namespace ArmLatch

void UpdateProgCfgAL(ProgramModel& model, qint16 LinNum);
