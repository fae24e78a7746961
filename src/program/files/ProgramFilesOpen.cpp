// Open: the save question, the Open dialog and the reading of a program file.
#include "core/platform/MessageBox.h"
#include "program/files/FilesText.h"
#include "program/files/PairNaming.h"
#include "program/files/ProgramFileReader.h"
#include "program/files/ProgramFiles.h"
#include "program/model/EditorMessages.h"

#include <QFile>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so ReadProgramFile
// judges both alike.
QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

}  // namespace

void ProgramFiles::btnOpen_Click()
{
    if (!ProgOpen32())
        return;
    // The rebuild rewrites the program text; that is no change of the
    // user's, so an opened program stays marked saved.
    const qint16 saved = state_.ProgSaved;
    model_.seleEdit();
    state_.ProgSaved = saved;
}

bool ProgramFiles::ProgOpen32()
{
    window_.resetStatementBox();
    // A saved program skips the question and, like the answer No, goes to the else branch.
    if (state_.ProgSaved != -1
        && MsgBox(FilesText::SaveQuestion, MsgButtons::YesNo, MsgIcon::None, EditorText::Title) == MsgResult::Yes) {
        // The save shows the Open dialog once both files are written.
        if (!save(AfterSaveOpen))
            return false;
    } else {
        showOpenDialog();
    }
    files_.ProgDownloaded = false;
    return true;
}

void ProgramFiles::showOpenDialog()
{
    // Reset before the dialog, so a cancelled choice loses these too; btnOpen_Click runs seleEdit
    // afterwards in that case as well.
    state_.RepeatOpen = 0;
    state_.DeclaredVars.clear();
    state_.DeclaredArrays.clear();
    state_.ListConfigOpen = false;
    state_.ListRawRow = false;
    const QString name = chooser_.openFileName();
    if (!name.isEmpty())
        Openfile(name);
}

void ProgramFiles::clearForOpen()
{
    ProgramState& s = state_;
    s.SubStack.clear();
    s.InsertRow = 1;
    s.SelectedRow = 1;
    s.ConfigHeaderCount = 0;
    model_.list().clear();
    window_.clearTexts();
    window_.setHeaderTexts(QString(), QString());
    s.StatementCount = 0;
    s.ProgAppName.clear();
    s.ProgDescription.clear();
    setCaption(FilesText::Untitled);
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
    s.RepeatOpen = 0;
    // The old program is gone and was offered for saving before.
    s.ProgSaved = -1;
}

bool ProgramFiles::refuse(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, EditorText::Title);
    return false;
}

bool ProgramFiles::Openfile(const QString& fname)
{
    // Clearing comes before the checks, so each refusal below leaves an empty program.
    // ProgFilePath still names the former file then, but the untitled caption makes save() go to
    // Save As instead of writing an empty program there.
    clearForOpen();
    if (fname.isEmpty())
        return refuse(FilesText::SpecifyFilename);
    if (!NamesProgramFile(fname))
        return refuse(FilesText::cannotFind(fname));
    files_.DialogPath = fname;
    const ProgramFileContents contents = ReadProgramFile(readWholeFile(fname));
    if (!contents.readable)
        return refuse(FilesText::Unreadable);

    window_.setHeaderTexts(contents.AppName, contents.Description);
    const int count = int(contents.Statements.size());
    // Overwrites table places that must already exist; the loop does not grow ProgStatements.
    for (int i = 0; i < count; ++i)
        state_.ProgStatements[i] = contents.Statements[i];
    state_.StatementCount = qint16(count);
    if (contents.NextRepeatNo)
        state_.NextRepeatNo = *contents.NextRepeatNo;
    model_.LoadToList();
    model_.viewProg();

    // Set only after the file proved readable, so a refused file does not become the target of
    // Save.
    files_.ProgFilePath = fname;
    setCaption(FilesText::CaptionPrefix + fname);
    state_.ProgSaved = -1;
    // Read back from the boxes, so the state holds what the window holds and what a save would
    // write.
    state_.ProgAppName = window_.appNameText();
    state_.ProgDescription = window_.descriptionText();
    // What was read before the trouble stays open and the result is still true. With 12 statements
    // read, damaged() gets 13, the place after the last good one.
    if (contents.rest != ProgramFileContents::Rest::None)
        MsgBox(contents.rest == ProgramFileContents::Rest::TableFull ? QString(FilesText::TableFull)
                                                                     : FilesText::damaged(count + 1),
               MsgButtons::Ok, MsgIcon::Exclamation, EditorText::Title);
    return true;
}
