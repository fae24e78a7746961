#pragma once
// The following-error statement (kind 100): the largest position error the
// controller tolerates on the ticked axes, in whole counts from 1 to 32767,
// in the program or the configuration section.
#include <QString>
#include <QStringList>

class ProgramModel;

namespace FollowingError {

inline constexpr qint16 Kind = 100;
inline constexpr int MostCounts = 32767;

// The counts of axes 0 to `maxAxis` (empty for an axis not ticked), each
// followed by ","; then at most `maxAxis` trailing commas go.
QString List(const QStringList& counts, int maxAxis);
QString Row(const QString& list, int maxAxis, bool configuration);
QString Code(const QString& list);
// The counts a row holds: its first list split at ",", piece k for axis k,
// trimmed; an empty piece leaves the axis out.
QStringList ReadCounts(const QString& row);

}  // namespace FollowingError

void UpdateProgLmtER(ProgramModel& model, qint16 LinNum);
