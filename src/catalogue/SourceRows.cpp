/*
 * Converts between a typed line, its detail row and the statement record. AddedLine() and
 * DetailRow() lead from the typed text to the row, and ReadDetailRow() leads back.
 * StatementRecord() cuts the row endings and takes the code from RowCode(). The configuration
 * ending in the row text is the only mark of a row's section, so the functions must agree on its
 * wording.
 */
#include "catalogue/SourceRows.h"

#include "core/text/Strings.h"

namespace TwoLetterSource {

namespace {

// The mixed case matters: DetailRow() upper-cases the line before adding this, so a typed
// "configuration." is not mistaken for the ending.
const QString ConfigEnding = QStringLiteral("Configuration.");

// Where a "REM" word begins, outside double quotes; -1 when there is none.
qsizetype remarkStart(const QString& code)
{
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted || !code.mid(i).startsWith(u"REM"))
            continue;
        // "X=1;REM note" is cut at index 4, while "REMOTE" is left whole because no blank follows
        // the "REM".
        const bool wordStart = i == 0 || code.at(i - 1) == u' ' || code.at(i - 1) == u';';
        const bool wordEnd = i + 3 == code.size() || code.at(i + 3) == u' ';
        if (wordStart && wordEnd)
            return i;
    }
    return -1;
}

}  // namespace

QString AddedLine(const QString& typed)
{
    const QString line = Basic::LTrim(typed);
    if (line.size() > 2 && line.endsWith(u'.'))
        return line.left(line.size() - 1);
    return line;
}

QString DetailRow(const QString& line, bool configuration)
{
    QString row = QStringLiteral("   ~") + line.toUpper();
    if (configuration)
        row += QStringLiteral(" ") + ConfigEnding;
    return row;
}

RowLine ReadDetailRow(const QString& row)
{
    RowLine read;
    const qsizetype tilde = row.indexOf(u'~');
    const qsizetype ending = row.indexOf(ConfigEnding);
    read.configuration = ending >= 0;
    if (read.configuration)
        read.line = Basic::Trim(row.mid(tilde + 1, ending - tilde - 1));
    else
        read.line = Basic::Trim(row.mid(tilde + 1));
    return read;
}

QString RowCode(const QString& row)
{
    // Without a "~", indexOf() gives -1 and the whole row is taken.
    QString code = row.mid(row.indexOf(u'~') + 1);
    const qsizetype remark = remarkStart(code);
    if (remark >= 0)
        code = code.left(remark);
    return Basic::Trim(code);
}

ProgStatement StatementRecord(const QString& titleRow, const QStringList& detailRows, qint16 layer)
{
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = 1;
    record.Layer = layer;
    // For these titles all rows are joined into one text behind an apostrophe; the command text
    // stays empty and the line count stays 1.
    if (titleRow.startsWith(u"#/") || titleRow.contains(u"--- Main Program --")) {
        record.StmtText = QStringLiteral("'") + TitleRow + detailRows.join(QString());
        return record;
    }
    record.StmtText = TitleRow;
    for (const QString& detail : detailRows) {
        QString row = detail;
        ++record.NumLines;
        if (record.CmdText.isEmpty())
            record.CmdText = QStringLiteral("%");
        const qsizetype ending = row.indexOf(ConfigEnding);
        if (ending >= 0) {
            // Set anew by each row, so the last one decides.
            record.Layer = -1;
            row = Basic::Trim(row.left(ending));
        } else {
            record.Layer = layer;
            const qsizetype point = row.indexOf(u'.');
            // The point goes only if it is the row's first: "SP 500." loses it, "X=1.5." keeps it.
            if (point >= 0 && point == row.size() - 1)
                row = Basic::Trim(row.left(point));
        }
        // The rows "   ~BG X" and "   ~ST" give "%\BG X", CR LF, "\ST", CR LF. Remarks are left
        // out here but stay in the statement text below.
        record.CmdText += QStringLiteral("\\") + RowCode(row) + QStringLiteral("\r\n");
        record.StmtText += row;
    }
    return record;
}

}  // namespace TwoLetterSource
