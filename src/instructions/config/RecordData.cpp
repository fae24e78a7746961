/*
 * Turns record-data rows into the RA, RD and RC commands and reads the dialog's fields back from
 * rows. There are two layouts: a title followed by "~" rows with one record each, rebuilt by
 * NewUpdateProgCfgRC, and an older single row with its records in braces, rebuilt by
 * UpdateProgCfgRC. Both collect records through ReadRecord, find one recording number for the
 * whole statement and meet in Code. When a record or the rate cannot be read, the statement keeps
 * its text but gets no command.
 */
#include "instructions/config/RecordData.h"

#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/VariableArray.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

#include <QStringList>

using W = QLatin1String;

namespace RecordData {

namespace {

struct DataType {
    const char* text;
    const char* code;
};
// Texts are matched whole, so the double blank in "2nd Encoder  Position" counts. None of them
// holds "of", which lets ReadRecord end the type at the first "of" after "store "; a new entry has
// to keep to that.
constexpr DataType DataTypes[] = {
    {"2nd Encoder  Position", "DE"}, {"Position", "TP"},         {"Position Error", "TE"},
    {"Torque", "TT"},                {"Commanded Position", "SH"}, {"Latched Position", "RL"},
    {"Switches (0-4 bits)", "TS"},   {"Stop Code", "SC"},
};

// The text between `open` (from `from` on) and the next `close` after it,
// trimmed; nothing when either is missing.
std::optional<QString> Between(const QString& row, QLatin1String open, QLatin1String close, qsizetype from = 0)
{
    const qsizetype at = row.indexOf(open, from);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + open.size();
    const qsizetype end = row.indexOf(close, start);
    if (end < 0)
        return std::nullopt;
    return Basic::Trim(row.mid(start, end - start));
}

// One record of a data row or of an older row's braces, from `from` on.
std::optional<Record> ReadRecord(const QString& row, QLatin1String arrayEnd, qsizetype from = 0)
{
    const std::optional<QString> type = Between(row, W("store "), W("of"), from);
    const std::optional<QString> code = type ? DataTypeCode(*type) : std::nullopt;
    const std::optional<QString> axis = Between(row, W("axis "), W("to"), from);
    const std::optional<QString> array = Between(row, W("array "), arrayEnd, from);
    // A known type, an axis and an array are all required. `arrayEnd` depends on the layout: "
    // and" in a data row, "." inside braces.
    if (!code || !axis || !array)
        return std::nullopt;
    return Record{*code, *axis, *array};
}

// The rate of a data row: the number after the " and " that follows the
// array name, up to " ms".
std::optional<int> RowRecordingNumber(const QString& row)
{
    const qsizetype array = WordSearch::Find(row, W("array "));
    if (array < 0)
        return std::nullopt;
    // In "to array A and 8 ms samples" the text between " and " and " ms" is "8", which gives
    // recording number 3.
    const std::optional<QString> rate = Between(row, W(" and "), W(" ms"), array);
    return rate ? RecordingNumber(Basic::Val(*rate)) : std::nullopt;
}

bool IsDataRow(const QString& row)
{
    return Basic::Trim(row).startsWith(u'~');
}

// The rate index of a rate text read back: by its number, 2 to 256 ms.
std::optional<int> RateIndex(const QString& rate)
{
    const std::optional<int> number = RecordingNumber(Basic::Val(rate));
    // Index and number differ by one: 2 ms is index 0 in RateTexts but number 1 in the RC command.
    return number ? std::optional<int>(*number - 1) : std::nullopt;
}

// The letter after "axis ".
std::optional<QString> AxisLetter(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("axis "));
    if (at < 0 || at + 5 >= row.size())
        return std::nullopt;
    return row.mid(at + 5, 1);
}

}  // namespace

QStringList DataTypeTexts()
{
    QStringList texts;
    for (const DataType& known : DataTypes)
        texts << QString::fromLatin1(known.text);
    return texts;
}

QStringList RateTexts()
{
    QStringList texts;
    for (int rate = 2; rate <= 256; rate *= 2)
        texts << QString::number(rate) + W(" ms");
    return texts;
}

QString DataRow(const Entry& entry)
{
    return W("   ~") + entry.number + W(" store ") + entry.type + W(" of axis ") + entry.axis + W(" to array ")
        + entry.array + W(" and ") + entry.rate + W(" samples between records.");
}

// Each field is sought on its own, so a row with one damaged part still fills the others, whereas
// ReadRecord gives nothing unless its parts are all there.
ReadBack ReadDataRow(const QString& row)
{
    ReadBack read;
    if (const std::optional<QString> number = Between(row, W("~"), W("stor")))
        read.number = QString::number(qint64(Basic::Val(*number)));
    if (const std::optional<int> recording = RowRecordingNumber(row))
        read.rateIndex = *recording - 1;
    read.type = Between(row, W(" store "), W(" of axis "));
    read.axis = AxisLetter(row);
    read.array = Between(row, W("array "), W(" and"));
    return read;
}

ReadBack ReadOlderRow(const QString& row)
{
    ReadBack read;
    if (const std::optional<QString> rate = Between(row, W("("), W(")")))
        read.rateIndex = RateIndex(*rate);
    read.type = Between(row, W("store "), W(" of axis "));
    read.axis = AxisLetter(row);
    if (std::optional<QString> array = Between(row, W("array "), W("}"))) {
        if (array->endsWith(u'.'))
            array->chop(1);
        read.array = Basic::Trim(*array);
    }
    return read;
}

// Releases are gathered apart and taken off at the end, so a name both declared and released is
// left out whatever the order of the rows. A deallocate-all row ends the walk at once with an
// empty list.
QStringList DeclaredArrayNames(const QStringList& rows)
{
    QStringList declared;
    QStringList released;
    for (const QString& row : rows) {
        const std::optional<VariableArray::Part> part = VariableArray::ArrayPartOf(row);
        if (!part)
            continue;
        if (part->operation == VariableArray::DeallocateAll)
            return {};
        for (const QString& name : part->names) {
            const QString bare = VariableArray::arrName(name).value_or(name);
            QStringList& into = part->operation == VariableArray::Declare ? declared : released;
            if (!into.contains(bare))
                into << bare;
        }
    }
    for (const QString& name : released)
        declared.removeAll(name);
    return declared;
}

bool SourceDimensions(const QString& source, const QString& name)
{
    // Commands are split at line ends and ";", then declarations at ",": "DM A[100],B[50]" yields
    // " A[100]" and "B[50]", compared by array name. The piece is copied because remove changes
    // its text in place.
    for (const QString& line : source.split(u'\n')) {
        for (const QString& piece : line.split(u';')) {
            const QString command = Basic::Trim(QString(piece).remove(u'\r'));
            if (!command.startsWith(W("DM")))
                continue;
            for (const QString& declaration : command.mid(2).split(u','))
                if (Basic::Trim(VariableArray::arrName(declaration).value_or(QString())) == name)
                    return true;
        }
    }
    return false;
}

std::optional<QString> DataTypeCode(const QString& type)
{
    for (const DataType& known : DataTypes)
        if (type == W(known.text))
            return QString::fromLatin1(known.code);
    return std::nullopt;
}

std::optional<int> RecordingNumber(double milliseconds)
{
    int rate = 2;
    // The number is the exponent of two: 2 ms gives 1, 8 gives 3, 256 gives 8. The match is exact,
    // so 3 or 512 gives nothing.
    for (int number = 1; number <= 8; ++number, rate *= 2)
        if (milliseconds == rate)
            return number;
    return std::nullopt;
}

QString Code(const QList<Record>& records, int recordingNumber)
{
    QStringList arrays;
    QStringList sources;
    // Both lists are filled in record order, since position pairs an array with its source.
    // Position of X into A and torque of Y into B at number 3 give "%RA A[], B[]", "\RD _TPX,
    // _TTY" and "RC3".
    for (const Record& record : records) {
        arrays << record.array + W("[]");
        sources << u'_' + record.code + record.axis;
    }
    return W("%RA ") + arrays.join(W(", ")) + W("\r\n\\RD ") + sources.join(W(", ")) + W("\r\nRC")
        + QString::number(recordingNumber) + W("\r\n");
}

}  // namespace RecordData

void NewUpdateProgCfgRC(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    const QString title = list.text(LinNum);
    ProgStatement record;
    record.InstType = RecordData::Kind;
    record.Layer = s.CurLayer;
    record.StmtText = title;
    int last = LinNum;
    QList<RecordData::Record> records;
    std::optional<int> recordingNumber;
    bool readable = true;
    // Takes in the "~" rows directly after the title; another kind of row or the end of the list
    // closes the statement. The rate comes from the first data row that yields one.
    while (last + 1 < list.count() && RecordData::IsDataRow(list.text(last + 1))) {
        const QString row = list.text(++last);
        record.StmtText += row;
        ++record.NumLines;
        if (!recordingNumber)
            recordingNumber = RecordData::RowRecordingNumber(row);
        if (const std::optional<RecordData::Record> read = RecordData::ReadRecord(row, W(" and")))
            records << *read;
        else
            readable = false;
    }
    // One unreadable data row withholds the whole command, so a recording is not set up with part
    // of its arrays.
    if (!isCommentedOut(title) && readable && !records.isEmpty() && recordingNumber)
        record.CmdText = RecordData::Code(records, *recordingNumber);
    StoreStatement(s, record, LinNum, last);
    s.CurLinNum = qint16(last);
}

void UpdateProgCfgRC(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QString row = model.list().text(LinNum);
    ProgStatement record;
    record.InstType = RecordData::Kind;
    record.NumLines = 1;
    record.Layer = s.CurLayer;
    record.StmtText = row;
    if (!isCommentedOut(row)) {
        const qsizetype open = row.indexOf(u'(');
        const qsizetype ms = open < 0 ? -1 : WordSearch::Find(row, W("ms"), open + 1);
        const std::optional<int> recordingNumber =
            ms < 0 ? std::nullopt : RecordData::RecordingNumber(Basic::Val(row.mid(open + 1, ms - open - 1)));
        QList<RecordData::Record> records;
        bool readable = true;
        // Reads at most four records, each from its own brace.
        for (qsizetype brace = row.indexOf(u'{'); brace >= 0 && records.size() < 4;) {
            const std::optional<RecordData::Record> read = RecordData::ReadRecord(row, W("."), brace);
            if (!read) {
                readable = false;
                break;
            }
            records << *read;
            const qsizetype axis = WordSearch::Find(row, W("axis "), brace);
            // "axis " lies behind the current "{", so going on from there finds the next brace;
            // starting at `brace` would return the same one again.
            brace = row.indexOf(u'{', axis);
        }
        if (readable && !records.isEmpty() && recordingNumber)
            record.CmdText = RecordData::Code(records, *recordingNumber);
    }
    StoreStatement(s, record, LinNum, LinNum);
    s.CurLinNum = LinNum;
}
