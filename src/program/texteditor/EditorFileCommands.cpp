// The editor's File commands: New, Open, Save, Save As, the writer, the two
// readers and the save question they share.
#include "program/texteditor/frmEditor.h"

#include "core/platform/MessageBox.h"
#include "core/shell/FileChooser.h"
#include "program/files/ProgramFilesState.h"
#include "program/model/ProgramState.h"
#include "program/texteditor/CodeFileNames.h"
#include "program/texteditor/CodeFiles.h"
#include "program/texteditor/FileEditorText.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using W = QLatin1String;

// What a save started by a save question is followed by, once the text is written.
enum EditorAfterSave : qint16 { OpenAfterSave = 1, CloseAfterSave = 2 };

const QLatin1String OpenFilter("Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf|All files(*.*)|*.*");
const QLatin1String OpenFilterAfterSave("Application Files (*.PRG)|*.prg|(*.DXF)|*.dxf|All files(*.*)|*.*");
const QLatin1String SaveFilter("Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf");

void report(const QString& text, const QString& title = QString())
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, title);
}

}  // namespace

// Ties the editor to a file once the text in the box and the file agree. The readers call it after
// setText and btnOK_Click after the write, so a failure before that leaves the former file and
// title in place.
void frmEditor::fileTaken(const QString& path, bool module)
{
    EditorSaved_ = -1;
    currentFile_ = path;
    currentIsModule_ = module;
    setWindowTitle(path);
}

// --- The save question ------------------------------------------------------------

bool frmEditor::saveQuestion(qint16 afterSave)
{
    // -1 means that the text is saved. The result tells the caller whether it may go on: yes after
    // a save or a No, not after Cancel or a failed save.
    if (EditorSaved_ == -1)
        return true;
    switch (MsgBox(FileEditorText::SaveQuestion, MsgButtons::YesNoCancel, MsgIcon::None, FileEditorText::Title)) {
    case MsgResult::Yes:
        return saveNow(afterSave);
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

bool frmEditor::saveNow(qint16 afterSave)
{
    // With a code file the text is saved in place and the caller does what comes next; afterSave
    // matters only on the Save As way below.
    if (hasCodeFile())
        return saveCurrentFile();
    // Has to be set before Save As, whose btnOK_Click picks it up after writing.
    ProgFiles().AfterSaveAction = afterSave;
    fileSaveAs_Click();
    // fileSaveAs_Click returns nothing, so the saved flag tells whether the text was written; a
    // cancelled dialog leaves it unset.
    return EditorSaved_ == -1;
}

bool frmEditor::saveCurrentFile()
{
    upperCaseText();
    if (WriteCodeFile(currentFile_, text())) {
        EditorSaved_ = -1;
        return true;
    }
    // A file that cannot be written leads to Save As, so the text can still go elsewhere.
    fileSaveAs_Click();
    return EditorSaved_ == -1;
}

// --- The commands -------------------------------------------------------------------

void frmEditor::fileNew_Click()
{
    if (!saveQuestion(AfterSaveNone))
        return;
    setWindowTitle(FileEditorText::Untitled);
    currentFile_.clear();
    currentIsModule_ = false;
    // The old text goes into the undo buffer first, so Undo can bring it back after New.
    undoBuffer_ = text();
    setText(QString());
    // Set after setText, because the empty text counts as saved.
    EditorSaved_ = -1;
}

void frmEditor::fileopen_Click()
{
    if (EditorSaved_ == -1) {
        showOpenDialog(OpenFilter);
        return;
    }
    // During an import the answer is taken as No without asking, and the unsaved text may be
    // replaced.
    const MsgResult answer =
        Prog().ImportKind == -1
            ? MsgResult::No
            : MsgBox(FileEditorText::SaveQuestion, MsgButtons::YesNoCancel, MsgIcon::None, FileEditorText::Title);
    if (answer == MsgResult::Yes) {
        if (!hasCodeFile()) {
            // The write opens the file once the text is saved.
            ProgFiles().AfterSaveAction = OpenAfterSave;
            // Nothing is opened here: btnOK_Click calls fileopen_Click again after a successful
            // write, and that call finds the text saved and goes straight to the open dialog.
            fileSaveAs_Click();
        } else if (saveCurrentFile()) {
            showOpenDialog(OpenFilterAfterSave);
        }
    } else if (answer == MsgResult::No) {
        showOpenDialog(OpenFilter);
    }
}

void frmEditor::showOpenDialog(const QString& filter)
{
    const QString chosen = ChooseFile(this, {FileRequest::Mode::Open, filter});
    if (chosen.isEmpty())
        return;
    btnOK1_Click(chosen);
    // Runs even when the read failed, as btnOK1_Click reports its own errors and returns nothing.
    Show();
    if (Prog().ImportKind == -1)
        showImportLayout(true);
}

void frmEditor::fileSave_Click()
{
    upperCaseText();
    if (hasCodeFile())
        saveCurrentFile();
    else
        fileSaveAs_Click();
}

void frmEditor::fileSaveAs_Click()
{
    upperCaseText();
    const QString chosen = ChooseFile(this, {FileRequest::Mode::Save, SaveFilter});
    ProgramFilesState& files = ProgFiles();
    if (chosen.isEmpty()) {
        // A cancelled Save As also drops the pending action; otherwise a later, unrelated save
        // would open a file or close the editor.
        files.AfterSaveAction = AfterSaveNone;
        return;
    }
    files.DialogPath = chosen;
    btnOK_Click(chosen);
}

bool frmEditor::btnOK_Click(const QString& path)
{
    ProgramFilesState& files = ProgFiles();
    // The pending action is taken out and cleared before the first return, so a failed write
    // cannot leave it for the next save.
    const qint16 pending = files.AfterSaveAction;
    files.AfterSaveAction = AfterSaveNone;
    if (path.isEmpty()) {
        report(FileEditorText::SpecifyFilename, FileEditorText::MessageTitle);
        return false;
    }
    // "jobs/shape" becomes "jobs/shape.PRG", while "jobs/shape.txt" stays. The completed path
    // replaces the one in DialogPath, so both name the file really written.
    const QString written = CodeFilePath(path);
    files.DialogPath = written;
    if (!WriteCodeFile(written, text())) {
        report(FileEditorText::cannotWrite(written), FileEditorText::MessageTitle);
        return false;
    }
    // Must come before the pending action: fileopen_Click looks at the saved flag and would ask
    // again. The file counts as a code file from here on, even if the text came from a module.
    fileTaken(written, false);
    if (pending == OpenAfterSave)
        fileopen_Click();
    else if (pending == CloseAfterSave)
        Unload();
    return true;
}

// --- The readers --------------------------------------------------------------------

void frmEditor::btnOK1_Click(const QString& fname)
{
    if (fname.isEmpty()) {
        report(FileEditorText::SpecifyFilename, FileEditorText::MessageTitle);
        return;
    }
    ProgFiles().DialogPath = fname;
    QString read;
    // The text is read into a local variable, so a failed read leaves the box, the labels and the
    // current file as they were.
    if (!ReadCodeFile(fname, read)) {
        report(FileEditorText::cannotRead(fname), FileEditorText::MessageTitle);
        return;
    }
    // "jobs/PART.PRG" shows as "PART.prg": the extension is cut off and always put back in lower
    // case. With the 30 character limit the box gets at most 34 characters.
    ModName_->setText(NamePart(fname, W(".PRG"), W(".prg")) + W(".prg"));
    // More than a caption: CmdExit_Click compares this label to choose between the program and the
    // module hand-over.
    Label1_->setText(FileEditorText::ProgramFileLabel);
    setText(read);
    caretToEnd();
    fileTaken(fname, false);
}

void frmEditor::load_mod_2_Edit(const QString& fname)
{
    if (fname.isEmpty()) {
        report(FileEditorText::SpecifyFilename, FileEditorText::MessageTitle);
        return;
    }
    ProgFiles().DialogPath = fname;
    const ModuleFileRead read = ReadModuleFile(fname);
    // Both failures return before anything in the window changes; only DialogPath has been set by
    // then.
    if (read.result == ModuleFileRead::Result::CannotOpen) {
        report(FileEditorText::cannotRead(fname), FileEditorText::MessageTitle);
        return;
    }
    if (read.result == ModuleFileRead::Result::Unreadable) {
        report(FileEditorText::UnreadableModule);
        return;
    }
    // This label alone makes handsOverAtDone true, so DONE loads the module into the program.
    Label1_->setText(FileEditorText::ModuleFileLabel);
    ModName_->setText(NamePart(fname, W(".MOD"), W(".mod")) + W(".mod"));
    setText(read.code);
    caretToEnd();
    fileTaken(fname, true);
}
