// The program window itself: its load online and offline, its caption, unload,
// exit question, help and the two header fields.
#include "EditorFixture.h"

#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "program/model/KindRegistry.h"
#include "core/platform/ProfileIni.h"
#include "setup/AxisSetup.h"
#include "setup/OfflineDefaults.h"
#include "support/FindWidget.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The tests open the real program window, act on it through widget and action names, and read the
// outcome from the widgets, the shared program and application state, the recorded messages and
// the simulated controller. Whatever the load reads, such as the offline flag, the axis scales or
// stored statements, has to be set before open(). Answers to questions are queued before the
// action that asks them. After Unload() the pending events are run before the window is opened
// again.
class WindowTest : public EditorTest {};

// Object names are how the tests reach the widgets, so a renamed widget shows up here as a null
// findChild. Existing and being visible are checked apart: progEdit1 and BtnCom must exist but
// start hidden.
TEST_F(WindowTest, ToolbarProgramButtonOpensTheWindowFoundByItsNames)
{
    open();
    ASSERT_NE(FindWidget<frmProg>("frmProg"), nullptr);
    for (const char* name : {"mylist", "group", "Inst", "appName", "txtDesc", "progEdit", "progEdit1", "BtnCom",
                             "btnCancel", "btnExe", "btnDownload", "btnHalt", "btnBurn", "Frame1", "HScroll1",
                             "progCode", "txtProgress", "ProgressBar1"})
        EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(window->windowTitle(), "Program - Untitled");
    EXPECT_EQ(App().ActiveFormName, "frmProg");
    EXPECT_TRUE(window->findChild<QWidget*>("mylist")->isVisible());
    EXPECT_FALSE(window->progEdit1()->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>("BtnCom")->isVisible());

    auto* group = window->findChild<QListWidget*>("group");
    QStringList groups;
    for (int i = 0; i < group->count(); ++i)
        groups << group->item(i)->text();
    // The whole list is compared, so an added, missing or reordered group fails, and so does a
    // lost leading blank.
    EXPECT_EQ(groups, QStringList({" 2-Letter Source Code", " Configuration", " I/O", " Motion", " Program Flow",
                                   " Servo Settings", " System Limits", " Mathematical Equation"}));
    // Filling the list must not leave a group chosen.
    EXPECT_TRUE(group->selectedItems().isEmpty());
}

TEST_F(WindowTest, OnlineLoadSendsTheSmallestScaleOfTheAxesInUse)
{
    // The simulator has to exist before open(), because the command is sent during the load.
    SimulatorPort port(EchoOffController());
    App().Offline = 0;
    App().MaxAxisIndex = 2;
    // With MaxAxisIndex at 2 the indexes 0 to 2 count, which hold 2000, 1000 and 4000, so the
    // result is 1000. The 500 at index 3 is smaller but belongs to an axis not in use.
    AxisSetup().CntlrScale = {2000, 1000, 4000, 500};
    open();
    ASSERT_TRUE(port.sim().waitForReceived("SFV=1000\r\n", 2000ms));
    // The extra wait lets surplus traffic arrive, so the exact comparison below shows that one
    // command was sent and no more.
    QTest::qWait(100);
    EXPECT_EQ(port.sim().received(), "SFV=1000\r\n");
    EXPECT_EQ(Prog().ParamVectorScale, 1000);
    for (const char* name : {"btnExe", "btnDownload", "btnHalt", "btnBurn"})
        EXPECT_TRUE(window->findChild<QPushButton*>(name)->isEnabled()) << name;
}

// Offline is not set here, so the test counts on the state the fixture starts with. The simulator
// is present only to show that nothing reaches it.
TEST_F(WindowTest, OfflineLoadSendsNothingAndDisablesTransfer)
{
    SimulatorPort port(EchoOffController());
    AxisSetup().CntlrScale = {2000, 1000, 4000, 500};
    App().MaxAxisIndex = 2;
    open();
    QTest::qWait(100);
    EXPECT_EQ(port.sim().received(), "");
    for (const char* name : {"btnExe", "btnDownload", "btnHalt", "btnBurn"})
        EXPECT_FALSE(window->findChild<QPushButton*>(name)->isEnabled()) << name;
    EXPECT_FALSE(window->findChild<QMenu*>("btnStatus")->isEnabled());
    EXPECT_FALSE(window->findChild<QMenu*>("mnuTrace")->isEnabled());
    // Only the controller commands are switched off; the window can still be left with its own
    // button.
    EXPECT_TRUE(window->findChild<QPushButton*>("btnCancel")->isEnabled());
}

// Two loads are compared. The first finds OffSetupFresh at -1, keeps the scales in memory and
// resets the flag to 0; the second finds 0 and reads the stored 250.
TEST_F(WindowTest, OfflineLoadReadsTheOfflineDefaultsUnlessTheSetupWasJustDone)
{
    const ProfileEntry scale = AxisScaleEntry(0);
    ASSERT_TRUE(WriteProfileString(scale.section, scale.key, "250"));
    // Seven differs from the stored 250, so the value found after a load tells which source was
    // used.
    AxisSetup().CntlrScale = {7, 7, 7, 7};
    AxisSetup().OffSetupFresh = -1;
    open();
    EXPECT_EQ(AxisSetup().CntlrScale[0], 7.0f);
    EXPECT_EQ(AxisSetup().OffSetupFresh, 0);
    // The first window must be gone before the second open(), or there would be no new load to
    // test.
    window->Unload();
    QApplication::processEvents();
    open();
    EXPECT_EQ(AxisSetup().CntlrScale[0], 250.0f);
    // A result of 250 and not 7 shows that the defaults are read before the smallest scale is
    // worked out.
    EXPECT_EQ(Prog().ParamVectorScale, 250);
    // The profile file outlives the test and would hand its 250 to later offline loads.
    QFile::remove(ProfileFilePath());
}

// The caption travels through App().ProgCaption: unload stores it there and the next load puts it
// back on the new window. The insert and modify modes do not survive the unload.
TEST_F(WindowTest, UnloadKeepsTheCaptionAndShowsTheOfflineChooser)
{
    open();
    Prog().InsertMode = -1;
    Prog().ModifyMode = -1;
    window->setWindowTitle("Program - /tmp/x.SRC");
    window->Unload();
    QApplication::processEvents();
    EXPECT_EQ(App().ProgCaption, "Program - /tmp/x.SRC");
    // The chooser that the unload shows is the active window now.
    EXPECT_EQ(App().ActiveFormName, "frmCommErr");
    EXPECT_EQ(Prog().InsertMode, 0);
    EXPECT_EQ(Prog().ModifyMode, 0);
    ASSERT_NE(frmCommErr::Loaded(), nullptr);
    EXPECT_TRUE(frmCommErr::Loaded()->isVisible());
    EXPECT_EQ(frmProg::Loaded(), nullptr);
    open();
    EXPECT_EQ(window->windowTitle(), "Program - /tmp/x.SRC");
}

TEST_F(WindowTest, ReopeningListsTheProgramAgain)
{
    ProgramState& s = Prog();
    // The record is put straight into the shared state, without a list row, so a row seen after
    // open() can only come from the load.
    s.ProgStatements[0] = {0, 310, 1, "#Wait 10 ms.", "%WT 10\r\n"};
    s.StatementCount = 1;
    s.SubStack = "1";
    // A leftover layer and repeat stack would put the rebuilt rows at the wrong depth, so the load
    // has to reset both.
    s.CurLayer = 3;
    open();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd}));
    EXPECT_EQ(s.CurLayer, 0);
    EXPECT_EQ(s.SubStack, "");
    EXPECT_TRUE(window->progEdit()->toPlainText().contains("#Wait 10 ms."));
}

TEST_F(WindowTest, ExitAsksAndEndsOnlyOnYes)
{
    open();
    // The question is asked inside trigger(), so its answer must be waiting beforehand.
    messages.answer(MsgResult::No);
    trigger("btnExit");
    // programEnds counts the requests to end: still 0 after No, then 1 after Yes.
    EXPECT_EQ(programEnds, 0);
    messages.answer(MsgResult::Yes);
    trigger("btnExit");
    EXPECT_EQ(programEnds, 1);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, "Are you sure to exit Kestrane VXL ?");
    EXPECT_EQ(messages.shown()[0].title, "Program - Message");
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
}

TEST_F(WindowTest, ApplicationNameIsTakenOnlyOutsideInsertAndModify)
{
    open();
    // These flags use -1 for true. ProgSaved starts at -1 so that both outcomes can be seen: it
    // stays -1 while the edit is ignored and drops to 0 once a name is taken.
    Prog().ProgSaved = -1;
    Prog().InsertMode = -1;
    window->appName()->setText("Lathe");
    EXPECT_EQ(Prog().ProgAppName, "");
    EXPECT_EQ(Prog().ProgSaved, -1);
    Prog().InsertMode = 0;
    Prog().ModifyMode = -1;
    // Each step sets a different text, because a QLineEdit reports no change when it is given the
    // text it already holds.
    window->appName()->setText("Lathe 2");
    EXPECT_EQ(Prog().ProgAppName, "");
    Prog().ModifyMode = 0;
    window->appName()->setText("Mill");
    EXPECT_EQ(Prog().ProgAppName, "Mill");
    EXPECT_EQ(Prog().ProgSaved, 0);
}

TEST_F(WindowTest, DoubleQuotesAreRefusedInBothHeaderFields)
{
    open();
    const QString reserved = "Character (\") is reserved for system use. Please use other character !!!";
    window->appName()->setText("A\"B");
    EXPECT_EQ(window->appName()->text(), "AB");
    EXPECT_EQ(Prog().ProgAppName, "AB");
    // Each quote removed brings its own message: one from the name and two from this text make the
    // three expected below. The line break stays.
    window->txtDesc()->setPlainText("x\"y\"z\nsecond");
    EXPECT_EQ(window->txtDesc()->toPlainText(), "xyz\nsecond");
    // The widget separates lines with a bare line feed, while the program state stores carriage
    // return and line feed.
    EXPECT_EQ(Prog().ProgDescription, "xyz\r\nsecond");
    EXPECT_EQ(Prog().NameBoxActive, -1);
    EXPECT_EQ(messages.texts(), QStringList({reserved, reserved, reserved}));
    for (const MessageRequest& shown : messages.shown()) {
        EXPECT_EQ(shown.title, "");
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    }
}

TEST_F(WindowTest, TabMovesOnFromTheHeaderFieldsAndNeitherTakesATab)
{
    open();
    frame->activateWindow();
    // Without an active window Qt reports no focus widget, and the focus checks below would fail
    // for that reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    window->appName()->setFocus();
    QTest::keyClick(window->appName(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->txtDesc());
    QTest::keyClicks(window->txtDesc(), "Line one");
    QTest::keyClick(window->txtDesc(), Qt::Key_Return);
    QTest::keyClicks(window->txtDesc(), "Line two");
    QTest::keyClick(window->txtDesc(), Qt::Key_Tab);
    // Only leaving the field is checked, not which widget comes next. That no tab was typed is
    // seen in ProgDescription below.
    EXPECT_NE(QApplication::focusWidget(), window->txtDesc());
    window->txtDesc()->setFocus();
    QTest::keyClick(window->txtDesc(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->appName());
    EXPECT_EQ(Prog().ProgDescription, "Line one\r\nLine two");

    // Pasted text loses its tabs; the description keeps its line breaks.
    window->appName()->insert("Pick\tand place");
    EXPECT_EQ(window->appName()->text(), "Pickand place");
    EXPECT_EQ(Prog().ProgAppName, "Pickand place");
    // The literal is split because the f of "four" is a hex digit and would otherwise be read as
    // part of the \x11 escape. The tab and that control character are dropped, while the line feed
    // between them stays.
    window->txtDesc()->insertPlainText("\tthree\n\x11" "four");
    EXPECT_EQ(window->txtDesc()->toPlainText(), "Line one\nLine twothree\nfour");
    EXPECT_EQ(Prog().ProgDescription, "Line one\r\nLine twothree\r\nfour");
    // Tabs vanish silently, unlike the double quote, which brings a message.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WindowTest, CodeViewDisablesTheRowCommandsOnlyInTheNormalState)
{
    open();
    trigger("btnVwCode");
    // codeViewShown() gives -1 for the code view and 0 for the list.
    EXPECT_EQ(window->codeViewShown(), -1);
    for (const char* name : {"MenuCopy", "MenuCut", "MenuPast", "MenuModify", "Mnucomm", "MnuOut", "mnuVwCode"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("MenuDelete")->isEnabled());
    EXPECT_TRUE(action("MenuInsert")->isEnabled());
    trigger("btnVwProgram");
    EXPECT_EQ(window->codeViewShown(), 0);
    EXPECT_TRUE(action("MenuCopy")->isEnabled());
}

TEST_F(WindowTest, FileAndTransferCommandsRunTheProceduresOtherFoldersRegister)
{
    open();
    // registerAction puts a recorder under each name, so the test sees which procedure a command
    // reaches without running the real one.
    for (const char* name : {"btnNew_Click", "btnOpen_Click", "btnSave_Click", "btnSaveAs_Click", "btnCancel_Click",
                             "btnExe_Click", "btnPntProg_Click", "mnuFind_Click", "traceProgram"})
        registerAction(name);
    for (const char* name : {"btnNew", "btnOpen", "btnSave", "btnSaveAs", "btnPntProg", "MenuFind", "btnXQ(2)"})
        trigger(name);
    window->findChild<QPushButton*>("btnCancel")->click();
    // Offline the transfer buttons are disabled and run nothing.
    window->findChild<QPushButton*>("btnExe")->click();
    // The names stand in the order of triggering. btnCancel_Click is last because its button is
    // clicked after the loop, and btnExe_Click is absent although it was registered.
    EXPECT_EQ(ran, QStringList({"btnNew_Click", "btnOpen_Click", "btnSave_Click", "btnSaveAs_Click",
                                "btnPntProg_Click", "mnuFind_Click", "traceProgram", "btnCancel_Click"}));
    // The number in the action's name, btnXQ(2), is what ends up in TraceThread.
    EXPECT_EQ(Prog().TraceThread, 2);
    EXPECT_TRUE(action("btnXQ(2)")->isChecked());
    // The toolbar's Save reaches the same procedure.
    frame->MyToolBarButtons(2)->click();
    EXPECT_EQ(ran.last(), "btnSave_Click");
}

}  // namespace

namespace {

TEST_F(WindowTest, AllSourceCodeShowsTheGeneratedSourceAndProgramBringsTheListBack)
{
    open();
    setRows({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd});
    trigger("btnVwCode");
    // The same edit box serves both views: it holds the generated source here and the statement
    // text again after btnVwProgram, while mylist is hidden and shown to match.
    EXPECT_TRUE(window->progEdit()->toPlainText().contains("EN"));
    EXPECT_FALSE(window->findChild<QWidget*>("mylist")->isVisible());
    EXPECT_EQ(window->codeViewShown(), -1);
    trigger("btnVwProgram");
    EXPECT_TRUE(window->findChild<QWidget*>("mylist")->isVisible());
    EXPECT_TRUE(window->progEdit()->toPlainText().contains("#Wait 10 ms."));
}

TEST_F(WindowTest, ViewCodeOnTheAutoStartRowShowsTheMarkerAndLeavesNoMode)
{
    open();
    setRows({Row::ConfigHeader, "#Automatically execute program in EEPROM after recycling power.", "",
             Row::MainHeader, Row::MainEnd});
    // Rows count from 0 and the section header is row 0, so 1 is the auto start statement.
    select({1});
    trigger("mnuVwCode");
    // The code of a single row goes to progEdit1, not to progEdit, which the view of the whole
    // source uses. Both view modes must be back at 0 afterwards, or later commands would still
    // find a view in progress.
    EXPECT_EQ(window->progEdit1()->toPlainText(), "#AUTO");
    EXPECT_TRUE(window->progEdit1()->isVisible());
    EXPECT_EQ(Prog().ViewCodeMode, 0);
    EXPECT_EQ(Prog().ViewLineCodeMode, 0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WindowTest, EnterInTheListOpensTheStatementAsADoubleClickDoes)
{
    open();
    setRows({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd});
    QStringList loaded;
    // The loader is replaced by one that only notes the row text it is given, which shows that the
    // key press got as far as opening the statement.
    Kinds().registerLoader(LoaderId::LoadProgFlowWT,
                           [&loaded](ProgramModel&, const QString& Temp, qint16) { loaded << Temp; });
    auto* list = window->findChild<QWidget*>("mylist");
    select({1});
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    // The registered lambda holds a reference to the local `loaded`, so it must be taken out of
    // the shared registry before this test returns.
    Kinds().registerLoader(LoaderId::LoadProgFlowWT, {});
    EXPECT_EQ(loaded, QStringList({"#Wait 10 ms."}));
    EXPECT_EQ(Prog().ModifyMode, -1);
    EXPECT_EQ(Prog().NameBoxActive, 0);
}

}  // namespace
