// Save and Save As: both files of the program written together, then the
// command that waited for the save.
#include "core/platform/MessageBox.h"
#include "program/files/FilePair.h"
#include "program/files/FilesText.h"
#include "program/files/PairNaming.h"
#include "program/files/ProgramFileWriter.h"
#include "program/files/ProgramFiles.h"
#include "program/files/SourceGeneration.h"

#include <QFileInfo>

bool ProgramFiles::btnSave_Click()
{
    return save(AfterSaveNone);
}

bool ProgramFiles::btnSaveAs_Click()
{
    return saveAs(AfterSaveNone);
}

bool ProgramFiles::save(qint16 pending)
{
    window_.resetStatementBox();
    if (untitled())
        return saveAs(pending);
    files_.AfterSaveAction = pending;
    return saveProgram();
}

bool ProgramFiles::saveAs(qint16 pending)
{
    window_.resetStatementBox();
    files_.AfterSaveAction = AfterSaveNone;
    const QString chosen = chooser_.saveFileName();
    if (chosen.isEmpty())
        return false;
    files_.DialogPath = chosen;
    // Only now, so that a cancelled dialog leaves no command waiting.
    files_.AfterSaveAction = pending;
    return btnOK_Click1(files_.DialogPath);
}

bool ProgramFiles::saveProgram()
{
    // The files the program was read from or last written to, so that no
    // second pair in another case appears beside them.
    const QString programPath = files_.ProgFilePath;
    const QString codePath = CodeFilePathFor(programPath);
    files_.DialogPath = programPath;
    bool switched = false;
    if (!writeFiles(programPath, codePath, switched)) {
        files_.AfterSaveAction = AfterSaveNone;
        return false;
    }
    files_.DialogPath = codePath;
    finishSave(switched);
    return true;
}

bool ProgramFiles::btnOK_Click1(QString& fname)
{
    if (fname.isEmpty()) {
        files_.AfterSaveAction = AfterSaveNone;
        MsgBox(FilesText::SpecifyFilename, MsgButtons::Ok, MsgIcon::Information, FilesText::SaveTitle);
        return false;
    }
    const QString chosen = fname;
    const QString programPath = ProgramFilePathFor(chosen);
    const QString codePath = CodeFilePathFor(programPath);
    files_.DialogPath = programPath;
    bool switched = false;
    if (!confirmReplace(chosen, programPath, codePath) || !writeFiles(programPath, codePath, switched)) {
        files_.AfterSaveAction = AfterSaveNone;
        return false;
    }
    setCaption(FilesText::CaptionPrefix + programPath);
    files_.ProgFilePath = programPath;
    files_.DialogPath = codePath;
    fname = codePath;
    finishSave(switched);
    return true;
}

// The save dialog has asked about the chosen name itself; the files made from
// it are asked about here.
bool ProgramFiles::confirmReplace(const QString& chosen, const QString& programPath, const QString& codePath)
{
    for (const QString& path : {programPath, codePath}) {
        if (path == chosen || !QFileInfo::exists(path))
            continue;
        if (MsgBox(FilesText::replaceQuestion(path), MsgButtons::YesNo, MsgIcon::Exclamation, FilesText::SaveTitle)
            != MsgResult::Yes)
            return false;
    }
    return true;
}

bool ProgramFiles::writeFiles(const QString& programPath, const QString& codePath, bool& switched)
{
    const qint16 savedBefore = state_.ProgSaved;
    // While the program list is shown the code file gets freshly generated
    // source; while the code view is shown, the code as it stands in the box.
    switched = window_.programListShown();
    QString code;
    if (switched) {
        code = GenerateSource(state_);
        window_.showSource(code);
    } else {
        code = window_.progEditText();
    }
    const FilePairResult written = SaveFilePair(
        programPath,
        ProgramFileBytes(window_.appNameText(), window_.descriptionText(), state_.ProgStatements,
                         state_.StatementCount),
        codePath, CodeFileBytes(code));
    if (written.ok)
        return true;
    if (switched)
        model_.viewProg();
    state_.ProgSaved = savedBefore;
    MsgBox(FilesText::cannotSave(written.failedPath, written.reason), MsgButtons::Ok, MsgIcon::Exclamation,
           FilesText::SaveTitle);
    return false;
}

void ProgramFiles::finishSave(bool switched)
{
    state_.ProgAppName = window_.appNameText();
    state_.ProgDescription = window_.descriptionText();
    const qint16 pending = files_.AfterSaveAction;
    files_.AfterSaveAction = AfterSaveNone;
    if (pending == AfterSaveNew)
        clearProgram();
    else if (pending == AfterSaveOpen)
        showOpenDialog();
    if (switched)
        model_.viewProg();
    state_.ProgSaved = -1;
}
