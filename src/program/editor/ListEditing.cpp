/*
 * Turns a menu command or a double-click into one edit of the selected rows. Mode flags in the
 * shared program state, -1 for on and 0 for off, carry the command into the edit handler, which
 * scans the selection and hands it to the matching method. Those methods change the list's rows
 * and then have the model rebuild from them. The row helpers go the other way, from a list row
 * back to its statement, and give the kind and layer that copying and pasting compare.
 */
#include "program/editor/ListEditing.h"

#include "core/platform/MessageBox.h"
#include "program/editor/EditingMessages.h"
#include "program/model/EditorMessages.h"

using W = QLatin1String;

namespace EditRows {

bool isTitle(const QString& row)
{
    return row.contains(u'#');
}

bool isProtected(const QString& row)
{
    return row.contains(W("~ Motor OFF")) || row.contains(W("~ Declare"))
        || (row.contains(W("~ Servo")) && row.contains(W(", KP=")));
}

bool isConfigHeader(const QString& row)
{
    return row.contains(W("---------- Configuration ----------"));
}

bool isMainHeader(const QString& row)
{
    return row.contains(W("---------- Main Program ----------"));
}

bool isSubHeader(const QString& row)
{
    return row.contains(W("--- Subroutine(s) -----"));
}

}  // namespace EditRows

using namespace EditRows;

// Holds references into the model, so the model must outlive this object. Both hooks are called
// without a test, and an empty std::function throws when called.
ListEditing::ListEditing(ProgramModel& model, Hooks hooks)
    : model_(model), s_(model.state()), list_(model.list()), hooks_(std::move(hooks))
{
}

void ListEditing::rebuild()
{
    model_.seleEdit();
}

// A row or map entry out of range yields a shared empty statement instead of an index past the
// table. Its text is empty, so kindOfRow() answers -1 for such a row.
const ProgStatement& ListEditing::statementOfRow(int row) const
{
    static const ProgStatement none{0, -1, 0, QString(), QString()};
    if (row < 0 || row >= kRowLimit)
        return none;
    const int cell = s_.LineToStatement[std::size_t(row)];
    if (cell < 0 || cell >= s_.StatementCount)
        return none;
    return s_.ProgStatements[std::size_t(cell)];
}

qint16 ListEditing::kindOfRow(int row) const
{
    // Import rows map to their code table entry, not to a statement; rows of
    // no statement (headers, blank rows, the end of the main program) keep a
    // stale map entry, so a row counts only when its statement holds it.
    const QString text = list_.text(row);
    if (IsImportRow(text, ImportTable::Modules))
        return 0;
    if (IsImportRow(text, ImportTable::Programs))
        return 555;
    const ProgStatement& statement = statementOfRow(row);
    // The test for an empty row is needed because contains() is true for an empty string in any
    // text.
    if (text.isEmpty() || !statement.StmtText.contains(text))
        return -1;
    return statement.InstType;
}

// Import rows and rows of no statement get their layer from their position. With the main header
// at 10 and the subroutine header at 30, row 9 gives -1, rows 10 to 30 give 0 and row 31 gives 1.
qint16 ListEditing::layerOfRow(int row) const
{
    const QString text = list_.text(row);
    if (kindOfRow(row) >= 0 && !IsImportRow(text, ImportTable::Modules) && !IsImportRow(text, ImportTable::Programs))
        return statementOfRow(row).Layer;
    const int main = list_.findContaining(W("Main Program"));
    if (main < 0 || main > row)
        return -1;
    const int sub = list_.findContaining(W("--- Subroutine(s) ----"));
    return sub >= 0 && sub < row ? 1 : 0;
}

// Only the first unbroken run counts: with rows 4, 5 and 8 selected, R is 4 and run is 2. R stays
// -1 when nothing is selected from start on.
ListEditing::Selection ListEditing::scan(int start) const
{
    Selection sel;
    for (int row = qMax(0, start); row < list_.count(); ++row) {
        if (list_.isSelected(row)) {
            sel.R = row;
            break;
        }
    }
    if (sel.R < 0)
        return sel;
    const bool subroutine = list_.text(sel.R).contains(W("#Subroutine"));
    for (int row = sel.R; row < list_.count() && list_.isSelected(row); ++row) {
        ++sel.run;
        const QString text = list_.text(row);
        if (isTitle(text))
            ++sel.titleCount;
        if (subroutine && text.contains(W("#Subroutine")))
            ++sel.subCount;
    }
    return sel;
}

void ListEditing::mylist_DblClick()
{
    clip_.ModClipIndex = 0;
    clip_.PrgClipIndex = 0;
    clip_.ModClipCount = 0;
    clip_.PrgClipCount = 0;
    s_.OpenRepeatDepth = 0;
    if (s_.NameBoxActive == -1 || list_.listIndex() < 0)
        return;

    const bool clipboardMode = s_.CopyMode == -1 || s_.CutMode == -1 || s_.PasteMode == -1;
    // The selection count and the caret are read before the rebuild below.
    s_.SelRowCount = qint16(list_.selectedRows().size());
    const int caret = list_.listIndex();
    if (clipboardMode)
        rebuild();
    // A paste still needs what the last copy or cut put in the slots; other commands start with
    // empty ones.
    if (s_.PasteMode != -1)
        EmptyClipSlots(clip_);

    int start = 0;
    // Outside the clipboard modes the scan begins a little above the caret: caret 40 with 5 rows
    // selected starts at row 32. Closer to the top it starts at row 0.
    if (!clipboardMode && caret - s_.SelRowCount >= 3)
        start = caret - s_.SelRowCount - 3;
    const Selection sel = scan(start);
    if (sel.R < 0)
        return;
    s_.SelectedRow = qint16(sel.R);
    if (list_.text(sel.R + sel.run - 1).contains(W("#Import prg")))
        s_.ImportKind = -1;

    if (s_.CommentOutMode == -1 || s_.UncommentMode == -1) {
        if (sel.R < list_.count() - 1)
            model_.Comments(list_.text(sel.R));
        return;
    }
    // insertionPoint() returns true only for a continuation row, and the chain below then ends in
    // SelectLoad(), which opens the statement.
    if (s_.InsertMode == -1 && !insertionPoint(sel))
        return;
    if (s_.CopyMode == -1)
        copyRows(sel);
    else if (s_.CutMode == -1)
        cutRows(sel);
    else if (s_.PasteMode == -1)
        pasteRows(sel);
    else if (s_.DeleteMode == -1)
        deleteRows(sel);
    else
        model_.SelectLoad(list_.text(sel.R));
}

// False means that the command ends here, whether the row was refused, the question was cancelled
// or the insertion point was set.
bool ListEditing::insertionPoint(const Selection& sel)
{
    s_.InsertPointSet = 0;
    const QString text = list_.text(sel.R);
    if (text.isEmpty() || text.contains(W("~ Motor OFF")) || text.contains(W("~ Declare")) || isConfigHeader(text)
        || isMainHeader(text) || isSubHeader(text)) {
        MsgBox(EditingText::NoInsertHere, MsgButtons::Ok, MsgIcon::Exclamation, EditorText::Title);
        s_.InsertMode = 0;
        return false;
    }
    if (!isTitle(text)) {
        // A continuation row: its statement's dialog opens with insert mode
        // still set, so that the rows it adds go before this row.
        s_.InsertRow = qint16(sel.R);
        return true;
    }
    s_.InsertPointSet = -1;
    s_.InsertRow = qint16(sel.R);
    if (text.contains(W("#Repeat")))
        s_.InsertAtRepeat = -1;
    // For an "#Import prg -" row no question is asked, and InsertMode stays set.
    if (!text.contains(W("#Import prg -"))) {
        if (MsgBox(EditingText::InsertQuestion, MsgButtons::OkCancel, MsgIcon::Information, EditorText::Title)
            == MsgResult::Ok) {
            hooks_.highlightInst(true);
            s_.ImportFromInsert = -1;
        } else {
            s_.InsertMode = 0;
            s_.InsertPointSet = 0;
            hooks_.highlightInst(false);
        }
    }
    s_.ImportKind = 0;
    return false;
}

// The flag is lowered here and not in the handler, which has several early returns.
void ListEditing::MenuCopy_Click()
{
    s_.CopyMode = -1;
    mylist_DblClick();
    s_.CopyMode = 0;
}

void ListEditing::MenuCut_Click()
{
    s_.CutMode = -1;
    mylist_DblClick();
    s_.CutMode = 0;
}

void ListEditing::MenuPast_Click()
{
    s_.PasteMode = -1;
    mylist_DblClick();
    // Still set means that no check refused the paste, so the inserted rows have to be brought
    // into the statement table.
    if (s_.PasteMode == -1) {
        s_.OpenRepeatDepth = 0;
        rebuild();
    }
    s_.PasteMode = 0;
}

void ListEditing::MenuDelete_Click()
{
    s_.DeclaredVars.clear();
    s_.DeclaredArrays.clear();
    s_.DeleteMode = -1;
    mylist_DblClick();
    s_.DeleteMode = 0;
}

void ListEditing::MenuModify_Click()
{
    mylist_DblClick();
}

// InsertMode is not lowered here, because the dialog opened for the insertion still relies on it.
void ListEditing::MenuInsert_Click()
{
    s_.InsertMode = -1;
    mylist_DblClick();
}

void ListEditing::CommentOut(bool uncomment)
{
    (uncomment ? s_.UncommentMode : s_.CommentOutMode) = -1;
    const QString caretRow = list_.text(list_.listIndex());
    const qsizetype hash = caretRow.indexOf(u'#');
    // Only a row with "#" as its first or second character is served; a row without one gives -1
    // and is passed over.
    if (hash == 0 || hash == 1)
        mylist_DblClick();
    s_.CommentOutMode = 0;
    s_.UncommentMode = 0;
}
