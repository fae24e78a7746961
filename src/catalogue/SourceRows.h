#pragma once
// The wording of the two-letter source statement (kind 501): the rows the
// dialog's ADD writes from a typed line, the line read back from a row, and
// the statement record the rows give, which DONE and the updater share.
#include "program/model/ProgStatement.h"

#include <QString>
#include <QStringList>

namespace TwoLetterSource {

constexpr qint16 Kind = 501;
inline const QString TitleRow = QStringLiteral("#VXL Source Code.");
inline const QString FormName = QStringLiteral("frmProg2Let");

// The line ADD adds for a typed text: its leading blanks removed (a row
// "   ~ BG X" could never be reopened), then a final "." of a line longer than
// two characters dropped ("SP 500." gives "SP 500"); a "." inside the line's
// end stays ("X=1.5"), and so do blanks after the first character.
QString AddedLine(const QString& typed);

// The detail row of a line: "   ~", the line upper-cased, and " Configuration."
// for the configuration section.
QString DetailRow(const QString& line, bool configuration);

// A detail row read back for the dialog: the line, and whether the row
// belongs to the configuration section.
struct RowLine {
    QString line;
    bool configuration = false;
};
RowLine ReadDetailRow(const QString& row);

// The code of a detail row (after its ending is cut): the text after its
// first "~", up to a "REM" word, trimmed. "REM" counts as a word at the
// start or after a blank or ";", followed by a blank or the end, outside
// double quotes.
QString RowCode(const QString& row);

// The record of a statement from its title row and detail rows, by the
// rebuild's rules; `layer` is the section's when no row is a configuration
// row (the last detail row decides).
ProgStatement StatementRecord(const QString& titleRow, const QStringList& detailRows, qint16 layer);

}  // namespace TwoLetterSource
