// The jog window's opening, its options and the running-program question.
#include "JogFixture.h"

#include "core/MDIForm1.h"
#include "core/frmMain.h"
#include "core/help/ControlHelp.h"
#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "core/state/AppState.h"
#include "jog/frmJog.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"
#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "support/FindWidget.h"
#include "support/SourceHelpFile.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Compared with the whole message text, so each space and exclamation mark counts.
const QString RunningQuestion = "Program is running !!! Terminate running program and go to jog mode?";

// The callers use the pointer without testing it, so the name must be that of an existing radio
// button.
QRadioButton* option(const QString& name)
{
    return FindWidget<QRadioButton>(name);
}

// The title of a jog frame tells the loaded axis and the jog mode in one text. FrameX stays at a
// bare "Axis X" as long as no axis has been loaded.
QString caption(const QString& frame)
{
    return FindWidget<QGroupBox>(frame)->title();
}

// isEnabled() is also false when a parent is disabled, so a control inside a disabled frame counts
// as disabled here.
bool enabled(const QString& name)
{
    return FindWidget<QWidget>(name)->isEnabled();
}

// isVisible() is also false while a parent is hidden, so true means that the frame and the window
// around the control are showing too.
bool shown(const QString& name)
{
    return FindWidget<QWidget>(name)->isVisible();
}

} // namespace

// Uses openJog() rather than openQuiet() because the bytes of the opening are themselves under
// test.
TEST_F(JogTest, TheJogButtonOpensJogMotionOnAxisXWithoutSendingAJogCommand)
{
    frmJog* jog = openJog();
    ASSERT_TRUE(jog);
    EXPECT_EQ(jog->windowTitle(), "Jog Motion");
    EXPECT_EQ(App().ActiveFormName, "frmJog");
    // The running check only, for each of the four threads.
    expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    EXPECT_EQ(caption("FrameX"), "Axis X - Jog by position");
    EXPECT_TRUE(enabled("FrameX"));
    EXPECT_FALSE(enabled("Frame"));
    EXPECT_TRUE(option("btnAxis(0)")->isChecked());
    EXPECT_TRUE(option("Option1(0)")->isChecked());
    EXPECT_FALSE(option("btnLinear(0)")->isChecked());
    EXPECT_FALSE(option("btnLinear(1)")->isChecked());
    EXPECT_FALSE(shown("FrameLinear"));
    EXPECT_FALSE(shown("Frame4"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(JogTest, TheMainFormsJogButtonOpensItToo)
{
    frmMain* main = frmMain::Get();
    main->findChild<QPushButton*>("btnJog")->click();
    ASSERT_TRUE(frmJog::Loaded());
    EXPECT_EQ(frmJog::Loaded()->windowTitle(), "Jog Motion");
}

// With one axis only X can be chosen and there is no X-Y move; with three, X, Y and Z can be
// chosen and both X-Y options are on.
TEST_F(JogTest, TheAxisCountEnablesTheOptions)
{
    struct Case {
        int axes;
        bool axisEnabled[4];
        bool xy;
    };
    for (const Case& c : {Case{1, {true, false, false, false}, false}, Case{3, {true, true, true, false}, true}}) {
        SCOPED_TRACE(c.axes);
        // The index counts from zero, so three axes give 2. It is set before the window opens, and
        // each round opens the window anew to pick it up.
        App().MaxAxisIndex = c.axes - 1;
        ASSERT_TRUE(openJog());
        for (int axis = 0; axis < 4; ++axis)
            EXPECT_EQ(enabled(QString("btnAxis(%1)").arg(axis)), c.axisEnabled[axis]) << axis;
        EXPECT_EQ(enabled("btnLinear(0)"), c.xy);
        EXPECT_EQ(enabled("btnLinear(1)"), c.xy);
        click("btnBACK");
        settle();
        // The next round must get a fresh window; one left open from this round would still carry
        // the old axis count.
        ASSERT_FALSE(frmJog::Loaded());
    }
}

// The answer is queued before the window opens, because the question comes up during the opening
// itself.
TEST_F(JogTest, ARunningProgramIsHaltedOnYesBeforeAxisXIsLoaded)
{
    sim().setThreadLine(2, 7);
    messages.answer(MsgResult::Yes);
    ASSERT_TRUE(openJog());
    expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nHX;ST\r\n");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, RunningQuestion);
    EXPECT_EQ(messages.shown()[0].title, "");
    // Yes and No only: Escape leaves the question open.
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(caption("FrameX"), "Axis X - Jog by position");
    EXPECT_TRUE(enabled("FrameX"));
}

// Threads 0 and 3 both run, but thread 0 alone settles the matter: one pair of queries, then the
// halt. Thread 3 is not looked at, and the single queued answer is enough.
TEST_F(JogTest, TheCheckStopsAtTheFirstRunningThread)
{
    sim().setThreadLine(0, 3);
    sim().setThreadLine(3, 5);
    messages.answer(MsgResult::Yes);
    ASSERT_TRUE(openJog());
    expectSent("LINE=_XQ0\r\nLINE=\r\nHX;ST\r\n");
}

// The window still opens on No, so openJog() returns it. What is left out is the load of axis X:
// no halt is sent, and the title stays without its mode part.
TEST_F(JogTest, NoAtTheOpeningLoadsNothingAndLeavesBothJogFramesDisabled)
{
    sim().setThreadLine(1, 4);
    messages.answer(MsgResult::No);
    ASSERT_TRUE(openJog());
    expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\n");
    EXPECT_FALSE(enabled("FrameX"));
    EXPECT_FALSE(enabled("Frame"));
    EXPECT_EQ(caption("FrameX"), "Axis X");
}

// A clicked radio button checks itself and unchecks its neighbour before the question is answered,
// so after No the window has to set the options back to X.
TEST_F(JogTest, NoToAnotherAxisShowsTheAxisInForceAgain)
{
    ASSERT_TRUE(openQuiet());
    sim().setThreadLine(0, 2);
    messages.answer(MsgResult::No);
    click("btnAxis(1)");
    // One pair of queries and no HX;ST: thread 0 was found running, and No leaves its program
    // alone.
    expectSent("LINE=_XQ0\r\nLINE=\r\n");
    EXPECT_TRUE(option("btnAxis(0)")->isChecked());
    EXPECT_FALSE(option("btnAxis(1)")->isChecked());
    EXPECT_EQ(caption("FrameX"), "Axis X - Jog by position");
    // The handlers still act on X.
    click("btnStp");
    expectSent("STX\r\n");
}

// The click has already checked the option when the question comes, so No has to uncheck it again
// as well as leave the frames alone.
TEST_F(JogTest, NoToLinearMoveLeavesItUnselectedAndTheFramesAsTheyWere)
{
    ASSERT_TRUE(openQuiet());
    sim().setThreadLine(0, 2);
    messages.answer(MsgResult::No);
    click("btnLinear(0)");
    EXPECT_FALSE(option("btnLinear(0)")->isChecked());
    EXPECT_FALSE(shown("FrameLinear"));
    EXPECT_TRUE(shown("FrameX"));
    EXPECT_TRUE(enabled("FrameX"));
}

TEST_F(JogTest, NoToAnAxisInLinearModeKeepsTheLinearFrame)
{
    ASSERT_TRUE(openQuiet());
    click("btnLinear(0)");
    EXPECT_TRUE(option("btnLinear(0)")->isChecked());
    EXPECT_TRUE(shown("FrameLinear"));
    sim().setThreadLine(0, 2);
    messages.answer(MsgResult::No);
    click("btnAxis(1)");
    EXPECT_TRUE(shown("FrameLinear"));
    EXPECT_TRUE(option("btnLinear(0)")->isChecked());
    EXPECT_TRUE(option("btnAxis(0)")->isChecked());

    // Yes leaves the X-Y move: its frame goes and its option with it.
    messages.answer(MsgResult::Yes);
    click("btnAxis(1)");
    EXPECT_FALSE(shown("FrameLinear"));
    EXPECT_FALSE(option("btnLinear(0)")->isChecked());
    EXPECT_EQ(caption("FrameX"), "Axis Y - Jog by position");
}

TEST_F(JogTest, AClickDuringTheRunningCheckIsDropped)
{
    ASSERT_TRUE(openQuiet());
    // Four replies held back for 500 ms each stretch the check to about two seconds, so a click
    // posted after 700 ms falls in the middle of it.
    for (int thread = 0; thread < 4; ++thread)
        sim().script("LINE=", {vxlsim::ReplyChunk{" 0.0000\r\n:", 500ms}});
    QRadioButton* axisY = option("btnAxis(1)");
    const QPoint at = axisY->rect().center();
    std::atomic<bool> posted = false;
    // A second thread has to post the click, because the test's own thread is busy inside click()
    // until the check is over.
    std::thread clicker([axisY, at, &posted] {
        std::this_thread::sleep_for(700ms);
        // postEvent() may be called from another thread, and the event queue takes ownership of
        // each event. The release names the left button as its cause but reports no button as
        // still held, as a real release does.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(axisY, new QMouseEvent(type, QPointF(at), axisY->mapToGlobal(QPointF(at)),
                                                               Qt::LeftButton,
                                                               type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                : Qt::NoButton,
                                                               Qt::NoModifier));
        posted = true;
    });
    click("btnAxis(2)");
    // The join comes before the flag is read, so the click has surely been posted; settle() then
    // gives a click left in the queue its chance to act.
    clicker.join();
    ASSERT_TRUE(posted);
    settle();
    // One round of queries, not two: had the click on Y been taken late, a second check would have
    // followed and the title would show Y.
    expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    EXPECT_EQ(caption("FrameX"), "Axis Z - Jog by position");
    EXPECT_TRUE(option("btnAxis(2)")->isChecked());
}

// btnBACK goes off and on together with FrameX, so in speed mode the way back to it is the option
// for jog by position.
TEST_F(JogTest, JogBySpeedDisablesTheWholeAxisFrameAndJogByPositionEnablesItAgain)
{
    ASSERT_TRUE(openQuiet());
    click("Option1(1)");
    EXPECT_FALSE(enabled("FrameX"));
    EXPECT_FALSE(enabled("btnBACK"));
    EXPECT_TRUE(enabled("Frame"));
    EXPECT_EQ(caption("Frame"), "Axis X - Jog by Speed");
    click("Option1(0)");
    EXPECT_TRUE(enabled("FrameX"));
    EXPECT_TRUE(enabled("btnBACK"));
    EXPECT_FALSE(enabled("Frame"));
}

// The scale is the divisor that turns stored counts into units, so a zero leaves nothing to show.
// The window keeps X loaded and moves the selection back to it.
TEST_F(JogTest, AnAxisWithoutAScaleIsNotLoaded)
{
    ASSERT_TRUE(openQuiet());
    AxisSetup().SetupScale[3] = 0;
    click("btnAxis(3)");
    EXPECT_EQ(caption("FrameX"), "Axis X - Jog by position");
    EXPECT_TRUE(option("btnAxis(0)")->isChecked());
}

TEST_F(JogTest, ExitClosesTheWindowAndEnablesSaveAndOpen)
{
    ASSERT_TRUE(openQuiet());
    // The mode and the toolbar button are put out of their resting state first, so that the checks
    // after the exit see a real change.
    Prog().ModifyMode = -1;
    frame->MyToolBarButtons(2)->setEnabled(false);
    click("btnBACK");
    settle();
    EXPECT_FALSE(frmJog::Loaded());
    EXPECT_EQ(Prog().ModifyMode, 0);
    EXPECT_TRUE(frame->MyToolBarButtons(2)->isEnabled());
    EXPECT_TRUE(frame->MyToolBarButtons(10)->isEnabled());
}

TEST_F(JogTest, F1OpensThePerControlTopics)
{
    UseSourceHelpFile();
    ASSERT_TRUE(openQuiet());
    const std::pair<const char*, int> cases[] = {
        {"Para1", 70},       {"btnGOfwd", 70},     {"btnBACK", 70},       {"txtPara_sp", 70},
        {"btnHome", 1500},   {"btnhom", 1500},     {"Para_sp", 2660},     {"Option1(0)", 80},
        {"Option1(1)", 80},  {"moveLinear(0)", 90}, {"btnGO", 90},        {"txtCircular(0)", 40},
        {"go_cir_move", 40},
    };
    for (const auto& [name, id] : cases) {
        // Closing the viewer before each key makes sure that the viewer found afterwards was
        // opened by this key and not by the one before.
        HelpQuit();
        // The key goes straight to the named widget, with no click or change of focus before it.
        QTest::keyClick(FindWidget<QWidget>(name), Qt::Key_F1);
        ASSERT_NE(OpenHelpViewer(), nullptr) << name;
        EXPECT_EQ(OpenHelpViewer()->currentTopic(), id) << name;
    }
}

TEST_F(JogTest, F1AfterAClickOnAControlWithItsOwnTopicOpensThatTopic)
{
    UseSourceHelpFile();
    frmJog* window = openQuiet();
    ASSERT_TRUE(window);
    QStringList clicked;
    // Jog by position, then by speed: each enables controls of its own.
    for (const char* mode : {"Option1(0)", "Option1(1)"}) {
        click(mode);
        // Choosing a mode runs the thread check again, even for the mode already in force; taking
        // its bytes here keeps the record clean for the next round.
        expectSent(ThreadChecks);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A control without a topic of its own, or one that cannot be clicked in this mode, is
            // passed over. The second mode reaches those the first leaves disabled.
            if (ControlHelpContextId(control) == 0 || !control->isVisible() || !control->isEnabled())
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            clicked << control->objectName();
            // A point of the control's own, not of a child inside it.
            QPoint at = control->rect().center();
            // When the centre lies on a child, the search goes down the left edge at x = 2, two
            // pixels at a time, until it meets a point no child covers. The assertion after it
            // catches a control that has none.
            for (int y = 2; y < control->height() && control->childAt(at); y += 2)
                at = QPoint(2, y);
            ASSERT_EQ(control->childAt(at), nullptr);
            // The frame is active again after the help window, as a window manager makes it.
            frame->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
            // The press gives the focus; the release off the control presses no button.
            QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
            // Not each control takes the focus on a press, so F1 goes to whatever holds it now,
            // and the topic must still be that of the pressed control.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_F1);
            QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
            settle();
            const auto* viewer = FindWidget<HelpViewer>("helpViewer");
            ASSERT_TRUE(viewer && viewer->isVisible());
            EXPECT_EQ(viewer->currentTopic(), ControlHelpContextId(control));
            HelpQuit();
        }
    }
    // Without this the loop could pass by visiting nothing; the speed bar shows that the second
    // mode's controls were reached.
    EXPECT_TRUE(clicked.contains("Para_sp"));
    SetHelpFileOverride(QString());
}
