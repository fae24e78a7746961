#pragma once
// The PID-gains statement (kind 403): the proportional, integral and
// derivative gains of the servo axes, in the program or the configuration
// section.
#include <QString>
#include <QStringList>

#include <array>

class ProgramModel;

namespace PidGains {

inline constexpr qint16 Kind = 403;

enum Gain { KP = 0, KI = 1, KD = 2 };
using Lists = std::array<QString, 3>;

// The list of one gain: an included axis gives its text and ",", one not
// included a ","; then `maxAxis` trailing commas go, one more for a lone
// included X.
QString List(const QStringList& values, const std::array<bool, 4>& included, int maxAxis);
QString Row(const QString& letters, const Lists& lists, bool configuration);
QString Code(const Lists& lists);
// The three groups of a row: KP after the first "(", KI after the first
// ") (", KD after the next " (" that follows KI's ")".
Lists Groups(const QString& row);

}  // namespace PidGains

void UpdateProgServoPID(ProgramModel& model, qint16 LinNum);
