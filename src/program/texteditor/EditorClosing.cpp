// The ways out of the editor: DONE with its hand-over into the program,
// Cancel, and Exit Editor, which gives the serial line back to the terminal.
#include "program/texteditor/frmEditor.h"

#include "core/state/AppState.h"
#include "program/editor/frmProg.h"
#include "program/files/ProgramFilesState.h"
#include "program/model/ProgramState.h"
#include "program/texteditor/FileEditorText.h"
#include "program/texteditor/ImportHandover.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// Has to equal the CloseAfterSave of the file commands: the number travels through saveQuestion
// into AfterSaveAction, where btnOK_Click compares it.
constexpr qint16 CloseAfterSave = 2;

// The program window that takes the code, loaded when it is not.
ProgramModel& programModel()
{
    // Depends on Show leaving a window that Loaded returns, since its model is taken right after.
    if (!frmProg::Loaded())
        frmProg::Show();
    return frmProg::Loaded()->model();
}

}  // namespace

// True when DONE puts the text into the program, in which case CmdExit_Click needs no save
// question. The state flags count as set at -1.
bool frmEditor::handsOverAtDone() const
{
    const ProgramState& s = Prog();
    return s.ModifyMode == -1 || s.InsertMode == -1 || App().Offline == -1 || s.ImportKind == -1
        || Label1_->text() == FileEditorText::ModuleFileLabel;
}

void frmEditor::CmdExit_Click()
{
    AppState& app = App();
    // Settled once, so that the save question and the hand-over below follow the same answer.
    const bool handsOver = handsOverAtDone();
    // Text that goes nowhere is not dropped without asking.
    if (terminalLayout_ && !handsOver && !saveQuestion(AfterSaveNone))
        return;
    app.ToolbarBusy = -1;
    if (app.Offline != -1 && windowTitle() == FileEditorText::Untitled)
        bringTerminalBack();
    upperCaseText();
    if (handsOver) {
        const bool program = Label1_->text() == FileEditorText::ProgramFileLabel;
        // A refused name keeps the editor open with its text, so the user can change the name; the
        // busy flag must be cleared on this way out too.
        if (!(program ? Comexport_Click() : MnuLoadtoprogram_Click())) {
            app.ToolbarBusy = 0;
            return;
        }
        // The import ends only after its hand-over went through; a refusal above leaves it
        // pending.
        if (program)
            Prog().ImportKind = 0;
    }
    Unload();
    app.ToolbarBusy = 0;
}

bool frmEditor::MnuLoadtoprogram_Click()
{
    // Only a refused name counts as failure; after every other result the caller goes on and
    // closes the editor.
    return ModuleHandover(programModel(), text(), ModName_->text()) != HandoverResult::NameRefused;
}

bool frmEditor::Comexport_Click()
{
    upperCaseText();
    return ProgramHandover(programModel(), text(), ModName_->text(), currentFile_) != HandoverResult::NameRefused;
}

void frmEditor::CmdCancel_Click()
{
    Unload();
}

void frmEditor::fileExit_Click()
{
    // Offline, leaving the editor is the same as DONE, hand-over included.
    if (App().Offline == -1) {
        CmdExit_Click();
        return;
    }
    if (!saveQuestion(CloseAfterSave)) {
        Tools().ClearTerm = -1;
        return;
    }
    takeTerminalBack();
    Unload();
    Tools().ClearTerm = -1;
}

void frmEditor::bringTerminalBack()
{
    frmTerminal* terminal = frmTerminal::Loaded();
    if (!terminal)
        return;
    // The cast gives null when the terminal does not sit in an MDI subwindow, and then there is
    // nothing to hide.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(terminal->parentWidget()))
        sub->hide();
    App().ActiveFormName = QStringLiteral("frmTerminal");
    frmTerminal::Show();
}

void frmEditor::takeTerminalBack()
{
    frmTerminal* terminal = frmTerminal::Loaded();
    if (!terminal)
        return;
    terminal->txbCommand()->setText(QStringLiteral(" "));
    terminal->setEnabled(true);
    // The command box and the window are made ready before the timer starts again.
    if (terminal->TermTimer)
        terminal->TermTimer->start();
}
