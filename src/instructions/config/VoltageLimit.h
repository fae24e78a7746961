#pragma once
// The two voltage-limit statements, twins in layout and reading: the
// integrator limit (kind 101, command IL, -9.998 to 9.998 volts) and the
// torque limit on the motor command output (kind 104, command TL, 0 to
// 9.998 volts). Each holds one value per axis in volts, as DONE writes it.
#include <QString>
#include <QStringList>

class ProgramModel;

namespace VoltageLimit {

inline constexpr qint16 IntegratorKind = 101;
inline constexpr qint16 TorqueKind = 104;
inline constexpr double Highest = 9.998;

// The boxes' texts of axes 0 to `maxAxis` joined by ",", without the
// trailing commas of empty boxes at the end (at most `maxAxis` of them).
QString ValueList(const QStringList& values, int maxAxis);

QString IntegratorRow(const QString& list, int maxAxis, bool configuration);
QString TorqueRow(const QString& list, int maxAxis, bool configuration);
QString IntegratorCode(const QString& list);
QString TorqueCode(const QString& list);

}  // namespace VoltageLimit

void UpdateProgLmtIL(ProgramModel& model, qint16 LinNum);
void UpdateProgLmtTL(ProgramModel& model, qint16 LinNum);
