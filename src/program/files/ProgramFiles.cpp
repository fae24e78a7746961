// New, "DO&NE", the clearing of the program, the caption and the code view.
#include "program/files/ProgramFiles.h"

#include "core/platform/MessageBox.h"
#include "core/text/WordSearch.h"
#include "program/files/FilesText.h"
#include "program/files/SourceGeneration.h"
#include "program/model/EditorMessages.h"

ProgramFiles::ProgramFiles(ProgramModel& model, ProgramWindowPort& window, ProgramFileChooser& chooser,
                           ProgramFilesState& files, AppState& app)
    : model_(model), state_(model.state()), window_(window), chooser_(chooser), files_(files), app_(app)
{
}

void ProgramFiles::btnNew_Click()
{
    window_.resetStatementBox();
    if (state_.ProgSaved == -1 || state_.DeleteMode == -1) {
        clearProgram();
        return;
    }
    switch (MsgBox(FilesText::SaveQuestion, MsgButtons::YesNoCancel, MsgIcon::None, EditorText::Title)) {
    case MsgResult::Yes:
        // finishSave does the clearing after both files are written, so a cancelled dialog or a
        // failed write returns here with the program intact.
        saveAs(AfterSaveNew);
        break;
    case MsgResult::No:
        clearProgram();
        break;
    default:
        break;
    }
}

void ProgramFiles::btnCancel_Click()
{
    btnNew_Click();
    window_.closeWindow();
}

void ProgramFiles::viewCode()
{
    // Built afresh from the statement records, so text edited by hand in the code box is replaced.
    window_.showSource(GenerateSource(state_));
}

void ProgramFiles::clearProgram()
{
    ProgramState& s = state_;
    // The records stay in ProgStatements; GenerateSource and the file writer read only up to this
    // count, so 0 is enough to drop them.
    s.StatementCount = 0;
    s.ModCodeCount = 0;
    s.PrgCodeCount = 0;
    s.CurLayer = 0;
    s.SubStack.clear();
    s.DeclaredVars.clear();
    s.DeclaredArrays.clear();
    s.RepeatOpen = 0;
    s.NextRepeatNo = 0;
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
    s.SelectedRow = 1;
    s.InsertRow = 1;
    s.RepeatAnswer.clear();
    window_.resetCopiedImportCounters();
    s.ConfigHeaderCount = 0;
    s.ListConfigOpen = false;
    s.ListRawRow = false;
    model_.list().clear();
    window_.clearTexts();
    window_.setHeaderTexts(QString(), QString());
    s.ProgAppName.clear();
    s.ProgDescription.clear();
    setCaption(FilesText::Untitled);
    s.ProgSaved = -1;
    files_.ProgDownloaded = false;
}

void ProgramFiles::setCaption(const QString& caption)
{
    window_.setCaption(caption);
    // untitled() reads this copy, so the caption must be changed through here and not on the
    // window alone.
    app_.ProgCaption = caption;
}

bool ProgramFiles::untitled() const
{
    // clearProgram leaves ProgFilePath at the former file, so the caption has to be tested too;
    // otherwise Save after New would write over that file.
    return WordSearch::Holds(app_.ProgCaption, QLatin1String("Untitled")) || files_.ProgFilePath.isEmpty();
}
