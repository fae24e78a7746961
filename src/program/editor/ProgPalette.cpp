// The instruction palette: the group list and the instruction list, the
// hand-over before every choice, the axis and offline refusals and the
// open-routine question of " Subroutine".
#include "core/shell/WindowRegistry.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "program/editor/EditingMessages.h"
#include "program/editor/Palette.h"
#include "program/editor/PaletteList.h"
#include "program/editor/ProgActions.h"
#include "program/editor/frmProg.h"
#include "program/model/EditorMessages.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

using W = QLatin1String;

// A failed open goes unreported: OpenWindow's result is dropped here, while the catalogue lookup
// in connectModel tests it before it runs an action on the window.
void frmProg::openDialog(const QString& formName)
{
    // A dialog whose family is not built yet is not registered: nothing opens.
    OpenWindow(formName);
}

// Fills the instruction list from the chosen group. Pending views and dialogs are cleared first,
// then the group's own dialog opens if it names one. The handler ends by showing the program list
// again, even when no group row is selected.
void frmProg::group_Click()
{
    progEdit1_->hide();
    restoreHeaderLabels();
    if (toolbarButton0Enabled())
        setToolbarEnabled(false);
    Unload_Activ_form();

    const int index = group_->selectedRow();
    const std::vector<PaletteGroup>& groups = PaletteGroups();
    if (index >= 0 && index < int(groups.size())) {
        const PaletteGroup& chosen = groups[std::size_t(index)];
        // The old group's rows go before the new ones come in, and each new row carries its code
        // under UserRole, where Inst_Click reads it back.
        Inst_->clear();
        // MathCaller is set before the dialog opens, so the value is already in place while the
        // dialog loads.
        if (index == MathGroup)
            Prog().MathCaller = 4;
        if (*chosen.dialog)
            openDialog(QString::fromLatin1(chosen.dialog));
        for (const PaletteEntry& entry : chosen.entries) {
            auto* item = new QListWidgetItem(QString::fromLatin1(entry.text), Inst_);
            item->setData(Qt::UserRole, entry.code);
        }
        Inst_->clearChoice();
    }
    btnEdit_->setEnabled(true);
    // Inst_Click pairs this index with the row's code to find the entry, so it must name the group
    // whose rows are in the list. With no selection it holds the negative or out-of-range index as
    // it came.
    PaletteGroup_ = index;
    showList();
}

// Runs for a pointer choice and for a key that moved the selection. Both restore the toolbar state
// and close the active dialog; only a click or Enter goes on to act on the row.
void frmProg::Inst_Click()
{
    if (toolbarButton0Enabled())
        setToolbarEnabled(false);
    Unload_Activ_form();
    highlightInst(false);
    // Enter is key code 13 and falls through like a click. Another key uses up the flag here, so
    // the next real click is not mistaken for a key move.
    if (InstKeyPressed_ && InstLastKey_ != 13) {
        // An arrow or letter key moved the selection: nothing opens.
        InstKeyPressed_ = false;
        return;
    }
    progEdit1_->hide();
    restoreHeaderLabels();
    ProgramState& s = Prog();
    // A layer of -1 is lifted to 0 for the groups after the first; a choice in group 0 leaves it
    // at -1.
    if (s.CurLayer == -1 && PaletteGroup_ > 0)
        s.CurLayer = 0;

    // Stays true when no row is selected, so the list comes back and editing is enabled. Only
    // instructionChosen can turn it off.
    bool showListAfter = true;
    const int row = Inst_->selectedRow();
    if (row >= 0) {
        PaletteItemCode_ = Inst_->item(row)->data(Qt::UserRole).toInt();
        showListAfter = instructionChosen(PaletteGroup_, PaletteItemCode_);
    }
    if (showListAfter) {
        showList();
        btnEdit_->setEnabled(true);
    }
}

// Carries out one palette entry and returns whether the caller should show the program list again.
// Refusals and unknown codes still return true; only the subroutine path can return false.
bool frmProg::instructionChosen(int group, int code)
{
    const PaletteEntry* entry = FindPaletteEntry(group, code);
    if (!entry)
        return true;
    // Axis indexes start at 0, so an entry with minAxisIndex 1 is refused when MaxAxisIndex is 0,
    // a single axis, and passes from two axes up.
    if (App().MaxAxisIndex < entry->minAxisIndex) {
        MsgBox(QString::fromLatin1(entry->axisMessage), MsgButtons::Ok, MsgIcon::Information, EditingText::AxisTitle);
        return true;
    }
    switch (entry->action) {
    case PaletteAction::Dialog:
        openDialog(QString::fromLatin1(entry->dialog));
        break;
    case PaletteAction::UserSetup:
        userSetupChosen();
        break;
    case PaletteAction::AutoExecution:
        // The text box is filled and raised before the action runs, so the action finds #AUTO
        // already in it.
        progEdit1_->setPlainText(QStringLiteral("#AUTO"));
        progEdit1_->show();
        progEdit1_->raise();
        RunProgAction(ProgAction::InstAuto);
        break;
    case PaletteAction::Subroutine:
        return subroutineChosen();
    }
    return true;
}

// Needs a controller: the offline refusal comes before the question, so the user is not asked to
// confirm something that cannot run. Flags such as Offline use -1 for true.
void frmProg::userSetupChosen()
{
    if (App().Offline == -1) {
        MsgBox(EditingText::ControllerOffline, MsgButtons::Ok, MsgIcon::Information, EditorText::Title);
        return;
    }
    if (MsgBox(EditingText::SetupQuestion, MsgButtons::YesNo, MsgIcon::None, EditorText::Title) == MsgResult::Yes)
        RunProgAction(ProgAction::Usersetupset);
}

// Decides between starting a new routine and closing the open one. When the program's last text is
// an end row the subroutine dialog opens directly; otherwise the user is asked whether to close
// the innermost routine first. Returns false only when there is no main program yet.
bool frmProg::subroutineChosen()
{
    const QString dialog = QStringLiteral("frmProgFlowSub");
    // The last row that is not empty, among the last five rows.
    int row = list_.count() - 1;
    // With 10 rows the loop tests rows 9, 8, 7 and 6; if all four are empty it settles on row 5
    // without testing it. Row 0 is the lowest it steps back to.
    for (int looked = 1; row > 0 && looked < 5 && list_.text(row).isEmpty(); ++looked)
        --row;
    list_.clearSelection();
    list_.setSelected(row, true);
    list_.setListIndex(row);
    if (list_.count() <= 2) {
        MsgBox(EditingText::MainProgramFirst, MsgButtons::Ok, MsgIcon::None, EditorText::Title);
        return false;
    }
    const QString last = list_.text(row);
    if (last.contains(W("End of")) || last.contains(W("End Of")) || last.contains(W("#End of Main"))) {
        openDialog(dialog);
        return true;
    }

    ProgramState& s = Prog();
    // The innermost open routine selects which end row and which question apply. No matching end,
    // or any answer but Yes, leaves the program unchanged and opens the dialog.
    const int digit = s.innermostRoutine();
    const RoutineEnd* end = RoutineEndFor(digit);
    // A routine must be recorded open for there to be one to close.
    if (!end || MsgBox(QString::fromLatin1(end->question), MsgButtons::YesNo, MsgIcon::None, EditorText::Title)
                    != MsgResult::Yes) {
        openDialog(dialog);
        return true;
    }
    // Checked before anything is written, because the next statement goes in at index
    // StatementCount. Without room the dialog does not open either.
    if (!model_.StatementRoomLeft())
        return true;
    ProgStatement& cell = s.ProgStatements[std::size_t(s.StatementCount)];
    cell.NumLines = 1;
    cell.InstType = 300;
    cell.StmtText = QString::fromLatin1(end->row);
    cell.CmdText = QString::fromLatin1(end->code) + QStringLiteral("\r\n");
    // The end statement is stored on the layer of the routine it closes; the layer drops by one
    // only afterwards. Closing on layer 1 stores 1 and leaves CurLayer at 0.
    cell.Layer = s.CurLayer;
    ++s.StatementCount;
    --s.CurLayer;
    // This is the very last row, blank or not, unlike the search above, which steps back over
    // empty rows.
    const int lastRow = list_.count() - 1;
    list_.clearSelection();
    list_.setSelected(lastRow, true);
    list_.setListIndex(lastRow);
    const QString lastText = list_.text(lastRow);
    // Two rows are needed, the end row and the blank row after it. The room check comes last, so
    // it runs only when the last row is not already an end row.
    const bool closed = !lastText.contains(W("End of")) && !lastText.contains(W("End Of")) && model_.RowRoomLeft(2);
    if (closed) {
        list_.append(cell.StmtText);
        list_.append(QString());
    }
    model_.viewProg();
    // Only a routine whose end row went in is no longer open.
    if (closed)
        s.popRoutine();
    openDialog(dialog);
    return true;
}
