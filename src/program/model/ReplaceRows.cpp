// Replacing the rows of a statement opened for modification.
#include "program/model/EditorMessages.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "program/model/UpdaterSupport.h"

// Climbs from the selected row over continuation rows to the title, so a selection anywhere in a
// statement opens the whole of it. The climb stops at row 0 at the latest. The texts kept here are
// what ReplaceStatementRows compares with the list later.
void ProgramModel::recordModifiedStatement()
{
    ProgramState& s = state_;
    int title = s.SelectedRow;
    while (title > 0 && Rows::isContinuation(list_.text(title)))
        --title;
    s.ModifiedFirstRow = qint16(title);
    s.ModifiedRows = ReadStatementRows(list_, title).texts;
}

bool ProgramModel::ReplaceStatementRows(const QStringList& rows)
{
    ProgramState& s = state_;
    const int first = s.ModifiedFirstRow;
    if (first < 0 || s.ModifyMode != -1)
        return false;
    // The whole statement is compared before the first removal, so a mismatch leaves the list as
    // it was.
    for (int i = 0; i < s.ModifiedRows.size(); ++i) {
        if (list_.text(first + i) != s.ModifiedRows.at(i)) {
            message(EditorText::ModifiedRowChanged);
            return false;
        }
    }
    // Only growth needs room: three rows replaced by five ask for 2, by two ask for 0.
    if (!RowRoomLeft(qMax<int>(0, int(rows.size() - s.ModifiedRows.size()))))
        return false;
    // Each removal moves the next old row up to `first`, so the index stays the same.
    for (int i = 0; i < s.ModifiedRows.size(); ++i)
        list_.remove(first);
    for (int i = 0; i < rows.size(); ++i)
        list_.insert(first + i, rows.at(i));
    list_.clearSelection();
    list_.setSelected(first, true);
    s.SelectedRow = qint16(first);
    s.ModifiedRow = -1;
    // With -1 here a second call returns false until a statement is recorded again.
    s.ModifiedFirstRow = -1;
    s.ModifiedRows.clear();
    return true;
}
