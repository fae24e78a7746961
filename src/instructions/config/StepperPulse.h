#pragma once
// The stepper pulse statement (kind 15): the pulse duration, the fourth field
// of CN, always in the configuration section. Code "1" is 960 ns, "2"
// 1920 ns, "3" 15360 ns.
#include <QString>

#include <optional>

class ProgramModel;

namespace StepperPulse {

inline constexpr qint16 Kind = 15;

QString Row(const QString& pulseCode);
QString Code(const QString& pulseCode);
// The text after "Switches " up to the next "." (or the row's end), trimmed;
// nothing for a row without "ches".
std::optional<QString> ReadRow(const QString& row);

}  // namespace StepperPulse

void UpdateProgCfgCN(ProgramModel& model, qint16 LinNum);
