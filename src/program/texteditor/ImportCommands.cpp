/*
 * Fills the editor from a chosen file or from the stored code of an import row. The two file
 * commands set ImportKind, ask for a file and check the name its row would show before they touch
 * the editor, so a cancelled or refused choice leaves the editor as it was. The two loaders share
 * reopen, which takes name, label and code from ReopenImport. On each path frmEditor::Get comes
 * before the fields are filled, because a new window runs Form_Load, which empties the text and
 * sets its own title.
 */
#include "program/texteditor/ImportCommands.h"

#include "core/platform/MessageBox.h"
#include "core/shell/FileChooser.h"
#include "core/state/AppState.h"
#include "program/editor/frmProg.h"
#include "program/texteditor/CodeFileNames.h"
#include "program/texteditor/FileEditorText.h"
#include "program/texteditor/ImportHandover.h"
#include "program/texteditor/frmEditor.h"

#include <QLabel>
#include <QLineEdit>

using W = QLatin1String;

namespace {

const QLatin1String ModuleFilter("Application Files(*.MOD)|*.mod|All files(*.*)|*.*");
const QLatin1String ProgramFilter("Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf|All files(*.*)|*.*");

// The palette's instruction list loses the light yellow of a waiting
// insertion row.
void instListNormal(frmProg* window)
{
    // The commands pass frmProg::Loaded(), which may be null.
    if (!window)
        return;
    if (auto* list = window->findChild<QWidget*>(QStringLiteral("Inst"))) {
        QPalette colours = list->palette();
        colours.setColor(QPalette::Base, window->palette().color(QPalette::Base));
        list->setPalette(colours);
    }
}

// The name the file's import row would show; false (said so) when it may not
// stand in a row.
bool importName(const QString& path, QLatin1String upperExt, QLatin1String lowerExt)
{
    const QString name = NamePart(path, upperExt, lowerExt);
    if (ImportNameAllowed(name))
        return true;
    MsgBox(FileEditorText::nameRefused(name), MsgButtons::Ok, MsgIcon::Information, FileEditorText::MessageTitle);
    return false;
}

void reopen(ProgramModel& model, const QString& Temp, ImportTable table)
{
    const ReopenedImport reopened = ReopenImport(model, Temp, table);
    frmEditor* editor = frmEditor::Get();
    if (reopened.name)
        editor->ModName()->setText(*reopened.name);
    if (reopened.label)
        editor->Label1()->setText(*reopened.label);
    // Set after Get, whose Form_Load would overwrite it; Form_Unload later recognises the import
    // by this title.
    editor->setWindowTitle(FileEditorText::ModifyImport);
    editor->setText(reopened.code);
    frmEditor::Show();
}

}  // namespace

void ImportModule()
{
    frmProg* window = frmProg::Loaded();
    instListNormal(window);
    Prog().ImportKind = 0;
    const QString chosen = ChooseFile(window, {FileRequest::Mode::Open, ModuleFilter});
    if (chosen.isEmpty() || !importName(chosen, W(".MOD"), W(".mod")))
        return;
    frmEditor* editor = frmEditor::Get();
    editor->load_mod_2_Edit(chosen);
    frmEditor::Show();
    // With false the upload menu entry keeps its enabled state; ImportProgram passes true and
    // disables both transfers.
    editor->showImportLayout(false);
    editor->setNameBoxEditable(false);
}

void ImportProgram()
{
    frmProg* window = frmProg::Loaded();
    AppState& app = App();
    instListNormal(window);
    Prog().ImportKind = -1;
    // Stays at -1 while the dialog is open and the file loads. The last line resets it, so a
    // cancelled or refused file must not leave by an early return.
    app.ToolbarBusy = -1;
    const QString chosen = ChooseFile(window, {FileRequest::Mode::Open, ProgramFilter});
    if (!chosen.isEmpty() && importName(chosen, W(".PRG"), W(".prg"))) {
        frmEditor* editor = frmEditor::Get();
        editor->btnOK1_Click(chosen);
        frmEditor::Show();
        editor->showImportLayout(true);
    }
    app.ToolbarBusy = 0;
}

// The row is found through SelectedRow inside ReopenImport, not through the line number in the
// third argument.
void LoadEditor(ProgramModel& model, const QString& Temp, qint16)
{
    reopen(model, Temp, ImportTable::Modules);
}

void LoadEditor_prg(ProgramModel& model, const QString& Temp, qint16)
{
    reopen(model, Temp, ImportTable::Programs);
}
