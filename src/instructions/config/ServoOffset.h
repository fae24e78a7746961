#pragma once
// The servo offset statement (kind 405): a bias voltage from -10 to 10 volts
// in the motor command output of each servo axis. It always stands in the
// configuration section.
#include <QString>
#include <QStringList>

#include <array>

class ProgramModel;

namespace ServoOffset {

inline constexpr qint16 Kind = 405;

// The list of axes 0 to `maxAxis`: an offered axis gives its text and ","
// (the last axis its bare text), one not offered a ","; then at most
// `maxAxis` trailing commas go.
QString List(const QStringList& values, const std::array<bool, 4>& offered, int maxAxis);
QString Row(const QString& list);
QString Code(const QString& list);

}  // namespace ServoOffset

void UpdateProgServoOF(ProgramModel& model, qint16 LinNum);
