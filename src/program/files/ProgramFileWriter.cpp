/*
 * Builds the bytes of the two files of a program in memory without touching the disk: the program
 * file as quoted items that ReadProgramFile can take back, and the code file as Latin-1 text.
 */
#include "program/files/ProgramFileWriter.h"

#include "core/text/ItemList.h"
#include "core/text/Latin1.h"
#include "program/files/ProgramFileEscapes.h"

using namespace ProgramFile;

QByteArray ProgramFileBytes(const QString& appName, const QString& description,
                            const std::vector<ProgStatement>& table, int count)
{
    ItemListWriter file;
    file.addText(Header).endWrite();
    file.addText(QStringLiteral("@") + EscapeQuotes(appName)).endWrite();
    file.addText(QStringLiteral("@") + EscapeQuotes(description)).endWrite();
    // A count above the table's size is cut to it, and a negative one writes no statements.
    const int statements = qBound(0, count, int(table.size()));
    for (int i = 0; i < statements; ++i) {
        const ProgStatement& statement = table[i];
        // Braces go in before EscapeQuotes, since the prompt search looks for plain quotes.
        const QString code = statement.InstType == OperatorInputKind
            ? PutPromptBraces(statement.CmdText, statement.NumLines)
            : statement.CmdText;
        file.addInteger(statement.Layer)
            .addInteger(statement.InstType)
            .addInteger(statement.NumLines)
            .addText(EscapeQuotes(statement.StmtText))
            .addText(EscapeQuotes(code))
            .endWrite();
    }
    return file.bytes();
}

QByteArray CodeFileBytes(const QString& code)
{
    QString text;
    text.reserve(code.size() + 2);
    for (qsizetype i = 0; i < code.size(); ++i) {
        // Only an LF without a CR before it gains one, so "A\nB" becomes "A\r\nB\r\n" with the
        // final pair.
        if (code[i] == u'\n' && (i == 0 || code[i - 1] != u'\r'))
            text += u'\r';
        text += code[i];
    }
    text += QStringLiteral("\r\n");
    return ToLatin1(text);
}
