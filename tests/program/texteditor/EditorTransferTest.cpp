// The editor opened from the terminal, against the simulator: the bytes of
// its download and upload, its echo switching, and what it asks before it
// lets text go.
#include "TextEditorFixture.h"

#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/platform/Twips.h"
#include "program/model/ProgramState.h"
#include "program/texteditor/frmEditor.h"
#include "support/FindWidget.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <chrono>

namespace {

// What a download sends first when no program runs: for each of the threads 0 to 3 a query of its
// line, followed by a bare LINE=. A running thread ends the check early, so the tests with one
// spell out a shorter text.
const std::string ThreadCheck = "LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n";

// Puts the program online against the simulator before each test. The tests queue answers for the
// questions to come, run a command and compare the exact bytes that reached the simulator.
class EditorTransferTest : public TextEditorTest {
protected:
    void SetUp() override
    {
        TextEditorTest::SetUp();
        goOnline();
    }
    // Opening from the terminal sends two lines: echo on from the terminal, then echo off from the
    // editor. They are checked off here so that the bytes a test expects afterwards begin with its
    // own command.
    frmEditor* open()
    {
        editor = openFromTerminal();
        if (editor) {
            expectSent("EO 1\r\nEO 0\r\n");
        }
        return editor;
    }
    // isVisibleTo asks whether the widget would show if the editor did, so the answer doesn't
    // depend on the windows around the editor.
    bool visible(const char* name) const { return editor->findChild<QWidget*>(name)->isVisibleTo(editor); }

    frmEditor* editor = nullptr;
};

TEST_F(EditorTransferTest, TheTerminalOpensTheEditorWithTheTransferButtons)
{
    App().ActiveFormName = "frmTerminal";
    OpenWindow("frmTerminal");
    // The terminal's button may not be there yet when OpenWindow returns, so the test lets events
    // run until it is found.
    ASSERT_TRUE(QTest::qWaitFor([] { return FindWidget<QPushButton>("btnEditor"); }));
    EXPECT_TRUE(FindWidget<QPushButton>("btnEditor")->isEnabled());
    expectSent("EO 1\r\n");
    FindWidget<QPushButton>("btnEditor")->click();
    editor = frmEditor::Loaded();
    ASSERT_TRUE(editor);
    expectReceived("EO 0\r\n");
    EXPECT_EQ(editor->caption(), QString("Untitled"));
    EXPECT_TRUE(visible("CmdDowlod"));
    EXPECT_TRUE(visible("CmdUplod"));
    EXPECT_FALSE(visible("Label1"));
    EXPECT_FALSE(visible("ModName"));
    EXPECT_FALSE(visible("CmdCancel"));
    EXPECT_EQ(App().ActiveFormName, QString("frmEditor"));
    // The terminal's timer stands still while the editor has the line; leaving the editor starts
    // it again.
    EXPECT_FALSE(frmTerminal::Loaded()->TermTimer->isActive());
}

TEST_F(EditorTransferTest, DownloadSendsTheLinesButRemBetweenEchoOffAndOn)
{
    ASSERT_TRUE(open());
    editor->setText("a\r\nREM x\r\nbg");
    messages.answer(MsgResult::Yes);
    click("CmdDowlod");
    // After the thread check the echo goes off, UL reads the program in memory for comparison and
    // DL starts the transfer. The text is sent in capitals, the REM line is left out though it
    // stays in the editor, and the last line gets a line end it didn't have. The bytes 04 and 1A
    // follow the last program line before the echo returns.
    expectReceived(ThreadCheck + "EO 0\r\nUL\r\nDL\r\nA\r\nBG\r\n\x04\x1a\r\nEO 1\r\n");
    EXPECT_EQ(editor->text(), QString("A\r\nREM X\r\nBG"));
    EXPECT_EQ(sim().program(), "A\r\nBG\r\n");
    EXPECT_EQ(messages.texts(),
              QStringList{"Download will overwrite existing program in memory. Do you want to continue ?"});
    EXPECT_EQ(messages.shown()[0].title, QString());
    EXPECT_FALSE(editor->findChild<QLineEdit*>("txtProgress")->isVisible());

    // The lines go 20 ms apart: the REM line takes its own pause.
    const std::vector<vxlsim::ReceivedByte> log = sim().receivedLog();
    // The log holds one entry per received byte, so a position found in this string is also the
    // index of that byte's arrival time.
    const std::string bytes = sim().received();
    const std::size_t first = bytes.find("A\r\n");
    const std::size_t second = bytes.find("BG\r\n");
    ASSERT_NE(second, std::string::npos);
    // From A to BG there are two pauses of 20 ms, one of them for the unsent REM line, which makes
    // 40 ms. The limit of 38 allows for small timing differences; without the REM pause the gap
    // would be near 20.
    EXPECT_GE(log[second].at - log[first].at, std::chrono::milliseconds(38));
}

TEST_F(EditorTransferTest, AOneCharacterLastLineIsSentAndAFinalLineEndAddsNoLine)
{
    ASSERT_TRUE(open());
    // The first text ends in a line of a single character, which must not be lost. The second ends
    // in a line end, which must not be sent as an additional empty line.
    const struct {
        QString text;
        std::string body;
    } cases[] = {{"WT 10\r\nQ", "WT 10\r\nQ\r\n"}, {"WT 10\r\n", "WT 10\r\n"}};
    for (const auto& c : cases) {
        // The received bytes add up over the cases, so each one starts from an empty record.
        sim().clearReceived();
        editor->setText(c.text);
        // One answer is enough in both cases. The first leaves WT 10 and Q in memory, so the
        // second text differs from it and the question about an identical program doesn't come.
        messages.answer(MsgResult::Yes);
        click("CmdDowlod");
        SCOPED_TRACE(c.text.toStdString());
        expectReceived(ThreadCheck + "EO 0\r\nUL\r\nDL\r\n" + c.body + "\x04\x1a\r\nEO 1\r\n");
    }
}

TEST_F(EditorTransferTest, ARunningProgramAndTheSameProgramInMemoryAreAskedAbout)
{
    ASSERT_TRUE(open());
    // With thread 1 running, the check stops after its query: threads 2 and 3 are not asked.
    sim().setThreadLine(1, 4);
    // The text in the editor lacks the final line end, but it would be sent with one, so it counts
    // as the same program.
    sim().setProgram("SP 1\r\nBG\r\n");
    editor->setText("SP 1\r\nBG");
    // The answers are used in the order they are queued: Yes to the running program, No to the
    // identical one. The bytes therefore reach UL but no DL.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::No);
    click("CmdDowlod");
    expectReceived("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nEO 0\r\nUL\r\n");
    EXPECT_EQ(messages.texts(),
              (QStringList{"Program is running. Download will stop and overwrite existing program in memory. Do "
                           "you want to continue ?",
                           "The program which you are going to download has been residing in the memory already. "
                           "Download anyway?"}));

    sim().clearReceived();
    // No to the first question ends the download before the echo is switched or the memory is
    // read.
    messages.answer(MsgResult::No);
    click("CmdDowlod");
    expectReceived("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\n");

    // Enter at the question about the program in memory answers No.
    sim().clearReceived();
    messages.clear();
    messages.answer(MsgResult::Yes);
    messages.pressEnter();
    click("CmdDowlod");
    expectReceived("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nEO 0\r\nUL\r\n");
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().last().defaultButton, MsgResult::No);
}

TEST_F(EditorTransferTest, AnEmptyTextIsNotDownloaded)
{
    ASSERT_TRUE(open());
    click("CmdDowlod");
    // An empty text is turned away before the thread check, so not a single byte goes out.
    expectReceived("");
    EXPECT_EQ(messages.texts(), QStringList{"No program to download !!!"});
    EXPECT_EQ(messages.shown()[0].title, QString("File Editor"));
}

TEST_F(EditorTransferTest, UploadReplacesTheTextWithTheControllersProgram)
{
    ASSERT_TRUE(open());
    sim().setProgram("SP 1\r\nBG X\r\n");
    click("CmdUplod");
    expectReceived("EO 0\r\nUL\r\n");
    // The line end that closes the program doesn't become an empty last line in the editor.
    EXPECT_EQ(editor->text(), QString("SP 1\r\nBG X"));
    // The uploaded text isn't in a file yet, so it counts as unsaved, and leaving or replacing it
    // would bring up the save question.
    EXPECT_EQ(editor->EditorSaved(), 0);

    // A changed text is offered for saving first; Cancel keeps it.
    messages.answer(MsgResult::Cancel);
    editor->setText("keep");
    click("CmdUplod");
    EXPECT_EQ(messages.texts(), QStringList{"Save current file ?"});
    EXPECT_EQ(editor->text(), QString("keep"));
}

TEST_F(EditorTransferTest, AFailedUploadLeavesTheTextAndSaysSo)
{
    ASSERT_TRUE(open());
    editor->setText("keep");
    // The changed text brings the save question first. No lets the upload go on to the closed
    // line, which gives the second message.
    messages.answer(MsgResult::No);
    sim().closeLine();
    click("CmdUplod");
    ASSERT_EQ(messages.shown().size(), 2);
    // The reason in the brackets depends on how the line failed, so only the text around it is
    // compared.
    EXPECT_TRUE(messages.shown()[1].text.startsWith("The program in the controller's memory cannot be read ("));
    EXPECT_TRUE(messages.shown()[1].text.endsWith(")! The text is left as it was."));
    EXPECT_EQ(editor->text(), QString("keep"));
}

TEST_F(EditorTransferTest, ExitEditorGivesTheLineBackToTheTerminal)
{
    ASSERT_TRUE(open());
    frmTerminal* terminal = frmTerminal::Loaded();
    // A recognisable text in the command box makes it visible that leaving the editor replaces it
    // with a single blank.
    terminal->txbCommand()->setText("old");
    trigger("fileExit");
    EXPECT_FALSE(frmEditor::Loaded());
    EXPECT_EQ(terminal->txbCommand()->text(), QString(" "));
    EXPECT_TRUE(terminal->TermTimer->isActive());
    EXPECT_EQ(Tools().ClearTerm, -1);
    // Two lines are expected because both windows switch the echo on, the closing editor and the
    // terminal as it becomes active again. The first six characters are one whole EO 1 line, so
    // nothing else was sent ahead of it.
    EXPECT_EQ(receivedThrough("EO 1\r\nEO 1\r\n").substr(0, 6), "EO 1\r\n");
}

TEST_F(EditorTransferTest, ExitEditorStaysWhenTheSaveIsCancelled)
{
    ASSERT_TRUE(open());
    editor->setText("sp 1");
    // Yes leads to the save dialog, and with no path queued in the chooser the dialog counts as
    // cancelled. The editor stays open, but its text has already been put in capitals.
    messages.answer(MsgResult::Yes);
    trigger("fileExit");
    EXPECT_EQ(chooser.saveFilters.size(), 1);
    ASSERT_TRUE(frmEditor::Loaded());
    EXPECT_EQ(editor->text(), QString("SP 1"));

    messages.answer(MsgResult::Yes);
    // This time a path is queued. The name has no dot, so the file gets the ending .PRG, and the
    // editor closes once it is written.
    chooser.saves << path("KEPT");
    trigger("fileExit");
    EXPECT_EQ(bytesOf(path("KEPT.PRG")), QByteArray("SP 1\r\n"));
    EXPECT_FALSE(frmEditor::Loaded());
}

TEST_F(EditorTransferTest, DoneAsksBeforeDroppingChangedText)
{
    ASSERT_TRUE(open());
    editor->setText("sp 1");
    messages.answer(MsgResult::Cancel);
    click("CmdExit");
    EXPECT_EQ(messages.texts(), QStringList{"Save current file ?"});
    ASSERT_TRUE(frmEditor::Loaded());

    messages.answer(MsgResult::No);
    click("CmdExit");
    EXPECT_FALSE(frmEditor::Loaded());
    // Online, the code doesn't go into the program list: dropping the text leaves it without
    // statements.
    EXPECT_EQ(Prog().StatementCount, 0);
    EXPECT_EQ(App().ActiveFormName, QString("frmTerminal"));
}

TEST_F(EditorTransferTest, EchoComesBackOnlyWhenTheEditorWasNotUsedForTheProgram)
{
    // The first case is the plain one with echo. The following five each change one thing that
    // keeps the echo off: the caption, the insert mode, the handover or the last statement. The
    // final case shows that an imported prg file, unlike a module, doesn't count.
    const struct {
        const char* caption;
        qint16 insertMode;
        int formHandover;
        const char* lastStatement;
        bool echoOn;
    } cases[] = {
        {"Untitled", 0, 0, "", true},
        {"Load Code to program ", 0, 0, "", false},
        {"Import Code - Modify", 0, 0, "", false},
        {"Untitled", -1, 0, "", false},
        {"Untitled", 0, -1, "", false},
        {"Untitled", 0, 0, "#Import module - A.mod.", false},
        {"Untitled", 0, 0, "#Import prg - A.prg.", true},
    };
    for (const auto& c : cases) {
        // The terminal layout without the terminal, whose activation would switch the echo on as well.
        App().ActiveFormName = "frmTerminal";
        editor = qobject_cast<frmEditor*>(OpenWindow("frmEditor"));
        ASSERT_TRUE(editor);
        expectSent("EO 0\r\n");
        // The state is changed only after the editor is open and its echo-off line is checked, so
        // the cases differ in nothing but what Unload finds.
        editor->setWindowTitle(c.caption);
        Prog().InsertMode = c.insertMode;
        App().FormHandover = c.formHandover;
        Prog().StatementCount = 1;
        Prog().ProgStatements[0].StmtText = c.lastStatement;
        editor->Unload();
        {
            SCOPED_TRACE(::testing::Message() << c.caption << " " << c.lastStatement);
            expectSent(c.echoOn ? "EO 1\r\n" : "");
        }
        // Unload clears the insert mode itself, while the handover is put back by the test so that
        // it can't reach the next case.
        EXPECT_EQ(Prog().InsertMode, 0);
        App().FormHandover = 0;
    }
}

TEST_F(EditorTransferTest, ToolbarButtonNineSizesTheEditorForLoadingCode)
{
    // The insert mode has to be set before the editor opens, since it decides here that the module
    // name can't be edited.
    Prog().InsertMode = -1;
    editor = openFromToolbar();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->caption(), QString("Load Code to program "));
    auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    ASSERT_TRUE(sub);
    // 5460 twips high in the forms' measure: its area under the menu bar
    // is 5460 less the 432 twips of frame and menu bar.
    QApplication::processEvents();
    // The height left for the client area is 5028 twips. Events are processed first so that the
    // layout has settled before it is measured.
    EXPECT_EQ(editor->findChild<QWidget*>("clientArea")->height(), TwipsToPixels(5460 - 432));
    EXPECT_FALSE(editor->ModName()->isEnabled());
    // The size belongs to the editor's own subwindow; the main frame must not take it over.
    EXPECT_NE(frame->height(), TwipsToPixels(5460));
}

}  // namespace
