// New, "DO&NE", Open, Save and Save As: their questions, the files they write
// and the state they leave.
#include "FilesFixture.h"
#include "program/model/RowGrammar.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

const ProgStatement Begin{0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")};
const ProgStatement Stop{0, 209, 1, QStringLiteral("#Stop motion."), QStringLiteral("%ST\r\n")};

// The two bare "@" lines are the empty application name and description. The records are appended
// as they are, so they must bring their own quotes and line ends.
QByteArray programFile(const QByteArray& records)
{
    return "\"@Kestrane Program File\"\r\n\"@\"\r\n\"@\"\r\n" + records;
}

}  // namespace

// unsavedProgram() sets values that differ from those of an empty program, so expectCleared() and
// expectKept() can tell the two outcomes of a command apart.
class CommandsTest : public FilesTest {
protected:
    // An unsaved program of one statement, with editor state that New clears.
    void unsavedProgram()
    {
        // The program is built first and the flags are set after it, so the command under test
        // meets exactly these values.
        program({Begin}, QStringLiteral("App"));
        state->ProgSaved = 0;
        state->SubStack = QStringLiteral("1");
        state->NextRepeatNo = 4;
        state->RepeatOpen = -1;
        state->DeclaredVars = QStringLiteral(",A");
        state->RepeatAnswer = QStringLiteral("6");
        state->InsertMode = -1;
        state->SelectedRow = 3;
        files.ProgDownloaded = true;
    }

    // `rows`: the list after the clearing (a save that showed the code view
    // shows the list again, with the rows of an empty program).
    void expectCleared(const QStringList& rows = {}, const QString& progEdit = {})
    {
        EXPECT_EQ(state->StatementCount, 0);
        EXPECT_EQ(list.rows(), rows);
        EXPECT_EQ(state->SubStack, QString());
        EXPECT_EQ(state->NextRepeatNo, 0);
        EXPECT_EQ(state->RepeatOpen, 0);
        EXPECT_EQ(state->DeclaredVars, QString());
        EXPECT_EQ(state->RepeatAnswer, QString());
        EXPECT_EQ(state->InsertMode, 0);
        // The selection goes back to row 1, not 0.
        EXPECT_EQ(state->SelectedRow, 1);
        EXPECT_EQ(window.appName, QString());
        EXPECT_EQ(window.progEdit, progEdit);
        EXPECT_EQ(state->ProgAppName, QString());
        EXPECT_EQ(window.caption, QStringLiteral("Program - Untitled"));
        EXPECT_EQ(app.ProgCaption, QStringLiteral("Program - Untitled"));
        // An empty program counts as saved, so a further New has nothing to ask about.
        EXPECT_EQ(state->ProgSaved, -1);
        EXPECT_FALSE(files.ProgDownloaded);
        // Exactly one reset is expected, so a test that clears twice must set the counter back to
        // 0 in between.
        EXPECT_EQ(window.copyCounterResets, 1);
    }

    void expectKept()
    {
        EXPECT_EQ(state->StatementCount, 1);
        EXPECT_EQ(list.rows(), (QStringList{QString(Rows::MainHeader), Begin.StmtText, QString(Rows::MainEnd)}));
        EXPECT_EQ(window.appName, QStringLiteral("App"));
        EXPECT_EQ(state->ProgSaved, 0);
        // A question cancelled or a save given up must leave no follow-up action waiting, or a
        // later save could clear the program.
        EXPECT_EQ(files.AfterSaveAction, AfterSaveNone);
    }
};

TEST_F(CommandsTest, NewClearsASavedProgramWithoutAsking)
{
    unsavedProgram();
    state->ProgSaved = -1;
    commands.btnNew_Click();
    EXPECT_TRUE(messages.shown().isEmpty());
    expectCleared();
    EXPECT_GE(window.statementBoxResets, 1);

    // The list editing's delete of the last statement does not ask either.
    unsavedProgram();
    // ProgSaved is 0 this time, so it is DeleteMode alone that suppresses the question.
    state->DeleteMode = -1;
    window.copyCounterResets = 0;
    commands.btnNew_Click();
    EXPECT_TRUE(messages.shown().isEmpty());
    expectCleared();
}

TEST_F(CommandsTest, NewAsksToSaveAnUnsavedProgram)
{
    unsavedProgram();
    // Cancel and No are tried on the same program: Cancel must leave it whole for the second call,
    // which then clears it without a save dialog.
    messages.answer(MsgResult::Cancel);
    commands.btnNew_Click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save current program?"));
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Program - Message"));
    expectKept();

    messages.answer(MsgResult::No);
    commands.btnNew_Click();
    EXPECT_EQ(chooser.saveDialogs, 0);
    expectCleared();
}

TEST_F(CommandsTest, NewAnsweredYesSavesAndThenClears)
{
    unsavedProgram();
    messages.answer(MsgResult::Yes);
    // The name has no extension, and the save adds .SRC.
    chooser.saveNames << path(QStringLiteral("kept"));
    commands.btnNew_Click();
    // The file still holds the name App and its statement, which shows that the save ran before
    // the clearing. The command text keeps its line end inside the quotes, so one record spans two
    // lines.
    EXPECT_EQ(bytesOf(path(QStringLiteral("kept.SRC"))),
              "\"@Kestrane Program File\"\r\n\"@App\"\r\n\"@\"\r\n0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n");
    EXPECT_EQ(files.AfterSaveAction, AfterSaveNone);
    expectCleared({QString(Rows::MainHeader), QString(Rows::MainEnd)},
                  QStringLiteral("---------- Main Program ----------\r\n#End of Main Program"));
}

TEST_F(CommandsTest, NewAnsweredYesThenACancelledSaveKeepsTheProgram)
{
    unsavedProgram();
    messages.answer(MsgResult::Yes);
    // No save name is queued, so the dialog counts as cancelled. Although the answer was Yes,
    // nothing may be cleared, as the program is not on disk.
    commands.btnNew_Click();
    EXPECT_EQ(chooser.saveDialogs, 1);
    expectKept();
}

TEST_F(CommandsTest, DoneClosesTheWindowWhateverTheAnswer)
{
    unsavedProgram();
    messages.answer(MsgResult::Cancel);
    commands.btnCancel_Click();
    // Cancel protects the program but does not keep the window open; the count goes up after
    // either answer.
    EXPECT_EQ(window.closes, 1);
    expectKept();

    messages.answer(MsgResult::No);
    commands.btnCancel_Click();
    EXPECT_EQ(window.closes, 2);
    expectCleared();
}

TEST_F(CommandsTest, OpenReadsTheChosenFileAndRebuilds)
{
    writeBytes(path(QStringLiteral("two.SRC")), programFile("0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n"
                                                            "0,209,1,\"#Stop motion.\",\"%ST\r\n\"\r\n"));
    program({Begin});
    files.ProgDownloaded = true;
    chooser.openNames << path(QStringLiteral("two.SRC"));
    // progCodeCleared is emitted once in each rebuild, so the spy counts rebuilds even when the
    // rows come out the same.
    QSignalSpy rebuilds(&model, &ProgramModel::progCodeCleared);
    commands.btnOpen_Click();

    EXPECT_TRUE(messages.shown().isEmpty());
    // The file's two statements replace the one that was there; appending them would give three.
    EXPECT_EQ(list.rows(), (QStringList{QString(Rows::MainHeader), Begin.StmtText, Stop.StmtText, QString(Rows::MainEnd)}));
    EXPECT_EQ(state->StatementCount, 2);
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_FALSE(files.ProgDownloaded);
    EXPECT_EQ(window.caption, QStringLiteral("Program - ") + path(QStringLiteral("two.SRC")));
    EXPECT_EQ(files.DialogPath, path(QStringLiteral("two.SRC")));

    // A cancelled dialog reads nothing and still rebuilds.
    commands.btnOpen_Click();
    EXPECT_EQ(chooser.openDialogs, 2);
    EXPECT_EQ(state->StatementCount, 2);
    EXPECT_EQ(rebuilds.count(), 2);
}

TEST_F(CommandsTest, OpenAsksToSaveAnUnsavedProgramFirst)
{
    writeBytes(path(QStringLiteral("next.SRC")), programFile("0,209,1,\"#Stop motion.\",\"%ST\r\n\"\r\n"));

    // No: straight to the dialog.
    unsavedProgram();
    messages.answer(MsgResult::No);
    chooser.openNames << path(QStringLiteral("next.SRC"));
    commands.btnOpen_Click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save current program?"));
    // Open offers only Yes and No, while New also has Cancel.
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(chooser.saveDialogs, 0);
    EXPECT_EQ(state->ProgStatements[0].StmtText, Stop.StmtText);

    // Yes on an untitled program: Save As, then the dialog.
    messages.clear();
    unsavedProgram();
    // The first half left the caption naming next.SRC, and Save would write there without a
    // dialog. Both copies of the caption are reset so that the Yes goes through Save As.
    window.caption = app.ProgCaption = QStringLiteral("Program - Untitled");
    messages.answer(MsgResult::Yes);
    chooser.saveNames << path(QStringLiteral("first"));
    chooser.openNames << path(QStringLiteral("next.SRC"));
    commands.btnOpen_Click();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("first.SRC"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("first.PRG"))));
    // The chooser's count runs over both halves: one dialog after No and one after the save.
    EXPECT_EQ(chooser.openDialogs, 2);
    EXPECT_EQ(state->ProgStatements[0].StmtText, Stop.StmtText);
    EXPECT_EQ(window.caption, QStringLiteral("Program - ") + path(QStringLiteral("next.SRC")));
    EXPECT_EQ(files.AfterSaveAction, AfterSaveNone);
    EXPECT_FALSE(files.ProgDownloaded);
}

TEST_F(CommandsTest, OpenAnsweredYesThenACancelledSaveOpensNothing)
{
    unsavedProgram();
    messages.answer(MsgResult::Yes);
    QSignalSpy rebuilds(&model, &ProgramModel::progCodeCleared);
    commands.btnOpen_Click();
    EXPECT_EQ(chooser.saveDialogs, 1);
    EXPECT_EQ(chooser.openDialogs, 0);
    // Giving up the save stops Open before its dialog, so there is no rebuild either. Cancelling
    // the open dialog itself does rebuild.
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_TRUE(files.ProgDownloaded);
    expectKept();
}

TEST_F(CommandsTest, SaveOfAnUntitledProgramIsSaveAs)
{
    program({Begin});
    chooser.saveNames << path(QStringLiteral("named"));
    ASSERT_TRUE(commands.btnSave_Click());
    EXPECT_EQ(chooser.saveDialogs, 1);
    EXPECT_EQ(files.ProgFilePath, path(QStringLiteral("named.SRC")));
    EXPECT_EQ(app.ProgCaption, QStringLiteral("Program - ") + path(QStringLiteral("named.SRC")));
    // The dialog path ends on the code file, .PRG, while ProgFilePath keeps the program file,
    // .SRC.
    EXPECT_EQ(files.DialogPath, path(QStringLiteral("named.PRG")));

    // Titled now: Save writes there without a dialog and leaves the caption.
    program({Begin, Stop});
    ASSERT_TRUE(commands.btnSave_Click());
    EXPECT_EQ(chooser.saveDialogs, 1);
    EXPECT_TRUE(bytesOf(path(QStringLiteral("named.SRC"))).endsWith("0,209,1,\"#Stop motion.\",\"%ST\r\n\"\r\n"));
    // Each command loses its leading % on the way into the code file: "%BG \r\n" becomes "BG
    // \r\n". EN and an empty line close it.
    EXPECT_EQ(bytesOf(path(QStringLiteral("named.PRG"))), "BG \r\nST\r\nEN\r\n\r\n");
    EXPECT_EQ(app.ProgCaption, QStringLiteral("Program - ") + path(QStringLiteral("named.SRC")));
    EXPECT_EQ(state->ProgSaved, -1);
}

TEST_F(CommandsTest, SaveWritesBackToTheFilesThatWereRead)
{
    const QString opened = path(QStringLiteral("low.src"));
    writeBytes(opened, programFile("0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n"));
    ASSERT_TRUE(commands.Openfile(opened));
    state->ProgSaved = 0;
    ASSERT_TRUE(commands.btnSave_Click());

    // The full listing matters here: the lower-case extension carries over to low.prg, and no
    // second pair with .SRC or .PRG may appear beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("low.prg"), QStringLiteral("low.src")}));
    EXPECT_EQ(bytesOf(path(QStringLiteral("low.prg"))), "BG \r\nEN\r\n\r\n");
    EXPECT_EQ(files.ProgFilePath, opened);
}

TEST_F(CommandsTest, AFileMadeFromTheChosenNameIsReplacedOnlyAfterConfirming)
{
    program({Begin});
    state->ProgSaved = 0;
    writeBytes(path(QStringLiteral("prog.PRG")), "old code");
    // Only the code file exists, not the chosen prog.SRC, so the question must come from the
    // derived name. After No neither file may be touched: the old code stays and no program file
    // is left without its partner.
    messages.answer(MsgResult::No);
    chooser.saveNames << path(QStringLiteral("prog.SRC"));
    EXPECT_FALSE(commands.btnSaveAs_Click());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, path(QStringLiteral("prog.PRG")) + " already exists. Do you want to replace it?");
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(bytesOf(path(QStringLiteral("prog.PRG"))), "old code");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("prog.SRC"))));
    EXPECT_EQ(app.ProgCaption, QStringLiteral("Program - Untitled"));
    EXPECT_EQ(state->ProgSaved, 0);

    // A name with another extension: the program file made from it is asked about too.
    messages.clear();
    // The earlier prog.PRG is still in the folder. One question is expected because prog.prg is a
    // different file, which holds only where the file system tells case apart.
    writeBytes(path(QStringLiteral("prog.src")), "old program");
    messages.answer(MsgResult::Yes);
    chooser.saveNames << path(QStringLiteral("prog.txt"));
    EXPECT_TRUE(commands.btnSaveAs_Click());
    EXPECT_EQ(messages.texts(), QStringList{path(QStringLiteral("prog.src")) + " already exists. Do you want to replace it?"});
    EXPECT_TRUE(bytesOf(path(QStringLiteral("prog.src"))).startsWith("\"@Kestrane Program File\""));
    EXPECT_EQ(bytesOf(path(QStringLiteral("prog.prg"))), "BG \r\nEN\r\n\r\n");
    // The .txt is replaced, and the new extensions follow its lower case; a name without an
    // extension gets upper case, as in named.SRC.
    EXPECT_EQ(files.ProgFilePath, path(QStringLiteral("prog.src")));
}

TEST_F(CommandsTest, TheCodeViewIsWrittenAsTyped)
{
    program({Begin});
    commands.viewCode();
    // The text differs from what the statement would generate, so TYPED in the file shows that the
    // view itself was written. Its bare line feed must come out as carriage return and line feed.
    window.progEdit = QStringLiteral("BG \r\nTYPED\nEN\r\n");
    state->ProgSaved = 0;
    chooser.saveNames << path(QStringLiteral("typed"));
    ASSERT_TRUE(commands.btnSaveAs_Click());
    EXPECT_EQ(bytesOf(path(QStringLiteral("typed.PRG"))), "BG \r\nTYPED\r\nEN\r\n\r\n");
    // A save from the code view stays there, whereas a save from the list goes back to the list.
    EXPECT_FALSE(window.listShown);
    EXPECT_EQ(state->ProgSaved, -1);
}

TEST_F(CommandsTest, SavingFromTheListShowsTheListAgain)
{
    program({Begin});
    // The text is noted before the save, because the save passes through the code view and has to
    // put this text back.
    const QString programText = window.progEdit;
    state->ProgSaved = 0;
    chooser.saveNames << path(QStringLiteral("shown"));
    ASSERT_TRUE(commands.btnSaveAs_Click());
    EXPECT_TRUE(window.listShown);
    EXPECT_EQ(window.progEdit, programText);
    EXPECT_EQ(state->ProgSaved, -1);
    EXPECT_EQ(state->ProgAppName, window.appName);
}

TEST_F(CommandsTest, SaveAsBodyRefusesAnEmptyName)
{
    QString name;
    // The name is passed by reference and also carries the result back, which the second half of
    // the test reads.
    EXPECT_FALSE(commands.btnOK_Click1(name));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Please specify filename first!"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Program Save Message"));
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);

    // A name given to it ends as the code file's path.
    name = path(QStringLiteral("body"));
    ASSERT_TRUE(commands.btnOK_Click1(name));
    // What comes back is the path of the code file, not that of the .SRC program file.
    EXPECT_EQ(name, path(QStringLiteral("body.PRG")));
}
