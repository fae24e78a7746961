#pragma once
// The motor statement (kind 5): the motor type of every axis (MT) and,
// when some motors are switched off, a second row with their letters (MO).
// Always in the configuration section. The one-row title is written
// "#Configure motor type", the two-row title "#Configure Motor Type".
#include <QString>
#include <QStringList>

class ProgramModel;

namespace MotorType {

inline constexpr qint16 Kind = 5;

// The code of each option index: servo, servo reversed, stepper, stepper reversed.
qint16 CodeOfOption(int option);
// The option index of a code text ("1", "-1", "2", "-2"); -1 for any other.
int OptionOfCode(const QString& code);

// The codes of axes 0 to MaxAxisIndex, and the letters of the motors switched off.
struct Values {
    QList<qint16> codes;
    QString offLetters;
};

// The statement text: one row, or the title and "   ~ Motor OFF - " row
// joined without separator.
QString StatementText(const Values& values);
QString Code(const Values& values);
qint16 NumLines(const Values& values);

// The codes of a title row, trimmed, between its first "(" and the next ")".
QStringList TitleCodes(const QString& title);
// The letters of a Motor OFF row: after its first "-" up to the next "." (or the end), trimmed.
QString OffLetters(const QString& row);

}  // namespace MotorType

void UpdateProgCfgMT(ProgramModel& model, qint16 LinNum);
