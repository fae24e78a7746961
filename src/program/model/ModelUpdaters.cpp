/*
 * Turns comment rows and import rows of the program list into statement records in the shared
 * ProgramState. A comment row gets a record without code, its layer read from the row above it.
 * Both import updaters run through updateImport, which takes the table entry at the running count
 * and then raises that count, so import rows have to be handled in list order or they get each
 * other's code.
 */
#include "program/model/ModelUpdaters.h"

#include "core/text/WordSearch.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

void UpdateProgcomm(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QString above = model.list().text(LinNum - 1);
    ProgStatement record;
    record.InstType = 1001;
    record.NumLines = 1;
    record.StmtText = model.list().text(LinNum);
    // Only a header directly above sets the layer. Otherwise the comment joins the layer of the
    // record stored before it.
    if (WordSearch::Holds(above, W("-------- Subroutine(s) ------")))
        record.Layer = 1;
    else if (WordSearch::Holds(above, W("------- Main Program -------")))
        record.Layer = 0;
    else if (WordSearch::Holds(above, W("------ Configuration ----")))
        record.Layer = -1;
    else
        record.Layer = s.StatementCount > 0 ? s.ProgStatements.at(s.StatementCount - 1).Layer : s.CurLayer;
    s.CurLinNum = LinNum;
    StoreStatement(s, record, LinNum, LinNum);
}

namespace {

enum class ImportTable { Modules, Programs };

// An import row takes its code from the next entry of its table, the entry's
// line end made one CR LF, and maps its row to that entry.
void updateImport(ProgramModel& model, qint16 LinNum, ImportTable which)
{
    ProgramState& s = model.state();
    const bool modules = which == ImportTable::Modules;
    std::vector<ProgStatement>& table = modules ? s.ModCodeTable : s.PrgCodeTable;
    qint16& count = modules ? s.ModCodeCount : s.PrgCodeCount;

    ProgStatement record;
    record.InstType = modules ? 0 : 555;
    record.NumLines = 1;
    record.Layer = s.CurLayer;
    record.StmtText = model.list().text(LinNum);
    // Noted before the count rises, so the index is that of the selected row's own entry.
    if (LinNum == s.SelectedRow)
        (modules ? s.ModCodeIndex : s.PrgCodeIndex) = count;
    s.CurLinNum = LinNum;
    if (count < 0 || count >= kRowLimit || s.StatementCount >= kStatementLimit)
        return;

    QString& entry = table[count].CmdText;
    // The entry is a reference, so the table itself changes: a module's "A\r\n\r\n" becomes
    // "A\r\n" there.
    if (modules && entry.endsWith(W("\r\n\r\n")))
        entry.chop(2);
    else if (!entry.endsWith(W("\r\n")))
        entry += W("\r\n");
    // A commented-out import has no code but still uses up its entry, which keeps later imports
    // matched.
    if (!isCommentedOut(record.StmtText))
        record.CmdText = entry;
    StoreRecord(s, record);
    MapRows(s, LinNum, LinNum, count);
    ++count;
}

}  // namespace

void UpdateModOpen(ProgramModel& model, qint16 LinNum)
{
    updateImport(model, LinNum, ImportTable::Modules);
}

void UpdateprgOpen(ProgramModel& model, qint16 LinNum)
{
    updateImport(model, LinNum, ImportTable::Programs);
}
