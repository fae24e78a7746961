#pragma once
// The feedforward statement (kind 402): the velocity (0 to 255) and
// acceleration (0 to 4097) feedforward gains of the servo axes. It always
// stands in the configuration section.
#include <QString>
#include <QStringList>

class ProgramModel;

namespace Feedforward {

inline constexpr qint16 Kind = 402;

QString Row(const QString& velocity, const QString& acceleration);
QString Code(const QString& velocity, const QString& acceleration);
// The two groups of a row, axis by axis: the velocity after the first "(",
// the acceleration after the first ") ("; the last axis's field runs to
// its group's ")".
QStringList ReadVelocity(const QString& row, int maxAxis);
QStringList ReadAcceleration(const QString& row, int maxAxis);

}  // namespace Feedforward

void UpdateProgServoFF(ProgramModel& model, qint16 LinNum);
