/*
 * Turns a block of code into trimmed list rows, stopping at the first blank line or at kRowLimit
 * rows.
 */
#include "program/model/CodeLines.h"

#include "core/text/Strings.h"
#include "program/model/ProgramState.h"

QStringList codeLinesAsRows(const QString& code)
{
    QStringList rows;
    const QStringList pieces = code.split(u'\n');
    for (const QString& piece : pieces) {
        const QString row = Basic::Trim(piece.endsWith(u'\r') ? piece.chopped(1) : piece);
        // The piece after a final line feed is empty, so "AB\r\nCD\r\n" ends here with two rows.
        if (row.isEmpty() || rows.size() == kRowLimit)
            break;
        rows.append(row);
    }
    return rows;
}
