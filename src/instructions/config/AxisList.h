#pragma once
// The per-axis list of the one-row limit and servo statements: written
// without the commas of empty boxes at its end, read back axis by axis, and
// copied by the rebuild as it stands (the text between the row's first "("
// and the next ")", trimmed), so that a program file's own list is kept
// verbatim.
#include <QString>
#include <QStringList>

#include <array>

class ProgramModel;

// The list of axes 0 to `maxAxis` of a servo dialog: an offered axis gives
// its text and "," (the last axis its bare text), one not offered a ",".
QString OfferedList(const QStringList& values, const std::array<bool, 4>& offered, int maxAxis);
// `list` without the trailing commas, at most `most` of them.
QString WithoutTrailingCommas(QString list, int most);
// The fields of a row's first list for axes 0 to `maxAxis`, the last axis's
// running to the ")" (the kit's reader).
QStringList ReadAxisValues(const QString& row, int maxAxis);
// The list of a row; nothing when the row has no "(".
QString StoredList(const QString& row);
void UpdateListRow(ProgramModel& model, qint16 LinNum, qint16 kind, qint16 layer, const QString& command);
