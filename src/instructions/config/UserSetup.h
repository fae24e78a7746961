#pragma once
// The user set-up statement (kind 11): the controller set-up the tool holds
// copied into the configuration section, a title row and one row per servo
// or stepper axis. It has no dialog and cannot be opened for change. Its
// rows lack the motor types and the encoder types: the rebuild takes those
// from the code the statement had before it, and writes no such lines
// rather than guess them.
#include <QString>
#include <QStringList>

class KindRegistry;
class ProgramModel;

namespace UserSetup {

inline constexpr qint16 Kind = 11;
inline constexpr QLatin1String Title("#Use Setup Settings.");

// The rows of the axes 0 to MaxAxisIndex and the code DONE writes, from the
// set-up table.
struct Statement {
    QStringList rows;  // the title first
    QString code;
};
Statement FromSetup();

// The code the rebuild gives the rows (title first), with the motor-type
// line and the encoder values taken from `previousCode` when it holds them.
QString RowsCode(const QStringList& rows, const QString& previousCode);

// The codes of the user set-up records before a rebuild, kept until the
// next one starts.
void RegisterRebuildStart(KindRegistry& kinds);

}  // namespace UserSetup

// The palette's " User Setup Settings" after its question: the statement
// from the set-up table, its rows placed in the configuration section.
void Usersetupset(ProgramModel& model);
void UpdateUserSetUpSet(ProgramModel& model, qint16 LinNum);
