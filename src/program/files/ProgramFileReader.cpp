/*
 * Turns the bytes of a program file into its name, description and statements. The three header
 * texts must read correctly before any record is tried; then each record is read, checked,
 * searched for a loop number and unescaped before it is stored. Statements read before a stop are
 * kept, and `rest` tells whether a full table or a damaged record ended the reading.
 */
#include "program/files/ProgramFileReader.h"

#include "core/text/ItemList.h"
#include "core/text/LineBound.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "program/files/ProgramFileEscapes.h"

#include <limits>

using namespace ProgramFile;

namespace {

bool readShort(ItemListReader& reader, qint16& value)
{
    int number = 0;
    // The range is checked before narrowing, so 40000 is refused instead of wrapping to -25536.
    if (!reader.readInteger(number) || number < std::numeric_limits<qint16>::min()
        || number > std::numeric_limits<qint16>::max())
        return false;
    value = qint16(number);
    return true;
}

// A list row ends at "~", a code line at CR or LF; a record holding a longer
// one than the tool takes is damaged.
bool readRecord(ItemListReader& reader, ProgStatement& record)
{
    // The items are read in the order ProgramFileBytes writes them, and the first failure skips
    // the rest.
    return readShort(reader, record.Layer) && readShort(reader, record.InstType)
        && readShort(reader, record.NumLines) && reader.readText(record.StmtText)
        && reader.readText(record.CmdText) && StretchesWithinBound(record.StmtText, u"~")
        && StretchesWithinBound(record.CmdText, u"\r\n");
}

}  // namespace

ProgramFileContents ReadProgramFile(const QByteArray& bytes, int cells)
{
    ProgramFileContents contents;
    ItemListReader reader(bytes);
    QString header, name, description;
    if (!reader.readText(header) || header != Header || !reader.readText(name)
        || !reader.readText(description))
        return contents;
    contents.readable = true;
    // Mid counts from 1, so this drops the leading "@" the writer adds: "@Demo" gives "Demo".
    contents.AppName = RestoreQuotes(Basic::Mid(name, 2));
    contents.Description = RestoreQuotes(Basic::Mid(description, 2));

    std::optional<double> highestLoop;
    while (!reader.atEnd()) {
        // Tested only while data remains, so a file with exactly `cells` records and nothing after
        // them is not reported as TableFull.
        if (int(contents.Statements.size()) >= cells) {
            contents.rest = ProgramFileContents::Rest::TableFull;
            break;
        }
        ProgStatement record;
        if (!readRecord(reader, record)) {
            contents.rest = ProgramFileContents::Rest::Damaged;
            break;
        }
        if (!record.StmtText.contains(u'#'))
            break;
        if (const int loop = Basic::InStr(record.StmtText, QStringLiteral("Repeat(")); loop > 0) {
            // "Repeat(" has 7 characters: in "#5 Repeat(12)" it is found at 4, so the number is
            // read from position 11 and gives 12.
            const double number = Basic::LeadingNumber(Basic::Mid(record.StmtText, loop + 7));
            if (!highestLoop || number > *highestLoop)
                highestLoop = number;
        }
        if (record.InstType == OperatorInputKind)
            record.CmdText = TakePromptBraces(record.CmdText, record.NumLines);
        record.CmdText = RestoreQuotes(record.CmdText);
        record.StmtText = RestoreQuotes(record.StmtText);
        contents.Statements.push_back(std::move(record));
    }
    // A highest loop of 12 gives 13. The optional keeps "no loop found" apart from a loop numbered
    // 0.
    if (highestLoop)
        contents.NextRepeatNo = Basic::CInt(Basic::RoundHalfEven(*highestLoop) + 1);
    return contents;
}
