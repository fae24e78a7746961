/*
 * Carries the editor's code into the program's statement list and back. Both hand-overs check text
 * and name first and then share handOver, which fills the record at StatementCount, updates the
 * code table and lets Addtolist place the row. InsertPointSet, ModifyMode and InsertMode in the
 * program state decide which entry is written and how success is recognised. ReopenImport goes the
 * other way, from the selected row through LineToStatement to the table entry. The "%" put before
 * the code on the way in is taken off again there.
 */
#include "program/texteditor/ImportHandover.h"

#include "core/platform/MessageBox.h"
#include "program/texteditor/CodeFileNames.h"
#include "program/texteditor/FileEditorText.h"

#include <vector>

using W = QLatin1String;

namespace {

const QLatin1String CRLF("\r\n");

// The two references point into ProgramState itself, so writing through a CodeTable changes the
// program; index and kind are copies.
struct CodeTable {
    std::vector<ProgStatement>& entries;
    qint16& count;
    qint16 index;   // the entry of the row being modified
    qint16 kind;
};

CodeTable tableOf(ProgramState& s, ImportTable which)
{
    if (which == ImportTable::Modules)
        return {s.ModCodeTable, s.ModCodeCount, s.ModCodeIndex, 0};
    return {s.PrgCodeTable, s.PrgCodeCount, s.PrgCodeIndex, 555};
}

// The table keeps its size: an entry number outside it is ignored.
void setEntry(std::vector<ProgStatement>& entries, int entry, const QString& code)
{
    if (entry >= 0 && entry < int(entries.size()))
        entries[std::size_t(entry)].CmdText = code;
}

// The code becomes entry k; the entries from k on move up one place, up to
// and including the first empty one.
void insertEntry(std::vector<ProgStatement>& entries, int k, const QString& code)
{
    const int size = int(entries.size());
    if (k < 0 || k >= size)
        return;
    // Entries A, B, empty, C with k = 0 stop the search at 2; B moves to 2, A to 1, the code goes
    // to 0 and C stays. The bound size - 1 keeps the shift inside the table.
    int empty = k;
    while (empty < size - 1 && !entries[std::size_t(empty)].CmdText.isEmpty())
        ++empty;
    // Runs downwards so that each text is copied before its place is overwritten.
    for (int i = empty; i > k; --i)
        entries[std::size_t(i)].CmdText = entries[std::size_t(i - 1)].CmdText;
    entries[std::size_t(k)].CmdText = code;
}

bool nameAllowed(const QString& name)
{
    if (ImportNameAllowed(name))
        return true;
    MsgBox(FileEditorText::nameRefused(name), MsgButtons::Ok, MsgIcon::Information, FileEditorText::MessageTitle);
    return false;
}

// The common steps of both hand-overs: the record at StatementCount, its code
// and its table entry by mode, then the placement. A module's code ends in
// CR LF at once in insert and modify mode, a program's only at the next
// rebuild. A placement that refuses takes the table change back.
HandoverResult handOver(ProgramModel& model, ImportTable which, const QString& T, const QString& row)
{
    ProgramState& s = model.state();
    ProgramList& list = model.list();
    // Checked before anything changes, since the record is written at index StatementCount.
    if (!model.StatementRoomLeft())
        return HandoverResult::Refused;
    CodeTable table = tableOf(s, which);
    // The whole table is copied because an insertion shifts many entries, which could not be
    // undone one by one.
    const std::vector<ProgStatement> entriesBefore = table.entries;
    const qint16 countBefore = table.count;
    const bool modules = which == ImportTable::Modules;
    const QString code = QStringLiteral("%") + T;

    ProgStatement& record = s.ProgStatements[std::size_t(s.StatementCount)];
    // Clears whatever an earlier statement left in this slot.
    record = ProgStatement{};
    record.InstType = table.kind;
    record.NumLines = 1;
    record.Layer = s.CurLayer;
    // The insertion point is tested first and so wins over modify mode. The new entry's number is
    // the count of import rows of its kind above the row, which keeps table and list in the same
    // order.
    if (s.InsertPointSet == -1) {
        insertEntry(table.entries, ImportRowsAbove(list, s.SelectedRow, which), code);
        record.CmdText = modules ? code + CRLF : code;
    } else if (s.ModifyMode == -1) {
        list.setSelected(s.SelectedRow, true);
        record.CmdText = modules ? code + CRLF : code;
        setEntry(table.entries, table.index, code);
    } else {
        // A text that already ends in a line break gets no second one: "G1" and "G1" with CR LF
        // both end up as "%G1" with one CR LF.
        record.CmdText = T.endsWith(u'\n') ? code : code + CRLF;
        setEntry(table.entries, table.count, code);
    }
    record.StmtText = row;
    ++table.count;

    // Success is read from what Addtolist leaves behind. A modified row replaces an old one and
    // the list need not grow, so there the sign is that ModifyMode was cleared; otherwise the list
    // must be longer than before.
    const int rowsBefore = list.count();
    const bool modifying = s.InsertMode != -1 && s.ModifyMode == -1;
    model.Addtolist();
    const bool placed = modifying ? s.ModifyMode == 0 : list.count() > rowsBefore;
    if (placed)
        return HandoverResult::Placed;
    table.entries = entriesBefore;
    table.count = countBefore;
    return HandoverResult::Refused;
}

// The part of the row from the second character after its first "-" up to
// and including the extension (any letter case).
std::optional<QString> rowName(const QString& Temp, QLatin1String extension)
{
    const qsizetype dash = Temp.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    // Skips the dash and the blank after it: "#Import module - ABC.mod." gives "ABC.mod", without
    // the final full stop.
    const qsizetype start = dash + 2;
    const qsizetype found = Temp.indexOf(extension, start, Qt::CaseInsensitive);
    if (found < 0)
        return std::nullopt;
    return Temp.mid(start, found + extension.size() - start);
}

}  // namespace

// "ABC" gives "#Import module - ABC.mod." and "ABC.MOD" gives "#Import module - ABC.MOD."
QString ModuleImportRow(const QString& name)
{
    const bool hasExtension = name.contains(W(".mod"), Qt::CaseInsensitive);
    return W("#Import module - ") + name + (hasExtension ? W(".") : W(".mod."));
}

// The extension is added unconditionally, so the name must come without it.
QString ProgramImportRow(const QString& name)
{
    return W("#Import prg - ") + name + W(".prg.");
}

HandoverResult ModuleHandover(ProgramModel& model, const QString& T, const QString& N)
{
    // Tested before the name, so an empty editor gives Nothing and no message even when the name
    // is bad.
    if (T.isEmpty())
        return HandoverResult::Nothing;
    if (!nameAllowed(N))
        return HandoverResult::NameRefused;
    return handOver(model, ImportTable::Modules, T, ModuleImportRow(N));
}

HandoverResult ProgramHandover(ProgramModel& model, const QString& T, const QString& N, const QString& readPath)
{
    if (T.isEmpty())
        return HandoverResult::Nothing;
    ProgramState& s = model.state();
    const bool modifying = s.ModifyMode == -1;
    // In modify mode N still has its ".prg", which is why the row built below adds just the full
    // stop: "ABC.prg" gives "#Import prg - ABC.prg."
    const QString name = modifying ? N : NamePart(readPath, W(".PRG"), W(".prg"));
    if (!nameAllowed(name))
        return HandoverResult::NameRefused;
    // With no rows in the list the count starts over, so an appended program goes to entry 0.
    if (model.list().count() == 0)
        s.PrgCodeCount = 0;
    return handOver(model, ImportTable::Programs, T,
                    modifying ? W("#Import prg - ") + N + W(".") : ProgramImportRow(name));
}

ReopenedImport ReopenImport(ProgramModel& model, const QString& Temp, ImportTable which)
{
    ProgramState& s = model.state();
    // Has to run before LineToStatement is read below.
    model.seleEdit();
    ReopenedImport reopened;
    const bool modules = which == ImportTable::Modules;
    if (s.InsertMode != -1) {
        reopened.name = rowName(Temp, modules ? W(".mod") : W(".prg"));
        if (!modules)
            reopened.label = FileEditorText::ProgramFileLabel;
        else if (!Temp.contains(u'/'))
            reopened.label = FileEditorText::ModuleFileLabel;
    }
    // A row outside the map gives -1, and the code then stays empty.
    const int row = s.SelectedRow;
    const int entry = row >= 0 && row < int(s.LineToStatement.size()) ? s.LineToStatement[std::size_t(row)] : -1;
    const std::vector<ProgStatement>& entries = modules ? s.ModCodeTable : s.PrgCodeTable;
    if (entry >= 0 && entry < int(entries.size())) {
        const QString& code = entries[std::size_t(entry)].CmdText;
        // Cuts after the first "%" only: "%A%B" gives "A%B". Without a "%" indexOf returns -1 and
        // the whole text is taken.
        reopened.code = code.mid(code.indexOf(u'%') + 1);
    }
    return reopened;
}
