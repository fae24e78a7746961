// The status display's poll against the simulator: the exact commands of a
// tick, what the lamps and boxes show for the replies, and who stops and
// starts the poll.
#include "ToolWindowFixture.h"

#include "core/link/LineBusy.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "tools/Lamp.h"
#include "tools/frmDisplay.h"
#include "tools/state/ToolsState.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

Lamp* lamp(const char* array, int k)
{
    return FindWidget<Lamp>(QString("%1(%2)").arg(array).arg(k));
}

QLineEdit* box(int k)
{
    return FindWidget<QLineEdit>(QString("posTbx(%1)").arg(k));
}

QWidget* control(const char* array, int k)
{
    return FindWidget(QString("%1(%2)").arg(array).arg(k));
}

// The colour expected of the error lamp when it is lit; other lit lamps are Cyan.
const QColor Red(255, 0, 0);

} // namespace

class DisplayPollTest : public ToolWindowTest {
protected:
    // The display opened, its own poll stopped and what it sent so far
    // forgotten, so that a test runs single ticks.
    frmDisplay* openQuiet()
    {
        frmDisplay* display = openDisplay();
        display->displayTimer->stop();
        expectSent("EO 0\r\nEO 0\r\nOP ?\r\nOP 0\r\n");
        return display;
    }
};

TEST_F(DisplayPollTest, ActivationSwitchesEchoOffAndRefreshesTheOutputs)
{
    sim().setVariable("_OP0", 5);
    frmDisplay* display = openDisplay();
    ASSERT_TRUE(display);
    display->displayTimer->stop();
    expectReceived("EO 0\r\nEO 0\r\nOP ?\r\nOP 5\r\n");
    // The load, then the activation's repeat of it and its output refresh.
    EXPECT_EQ(display->windowTitle(), "Display");
    EXPECT_EQ(display->displayTimer->interval(), 100);
    // Flags in this shared state hold -1 for set and 0 for clear, so a comparison with 1 or true
    // would fail.
    EXPECT_EQ(Tools().DisplayActive, -1);
    EXPECT_EQ(App().ActiveFormName, "frmDisplay");
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(lamp("OUTShape1", k)->color(), k == 0 || k == 2 ? Cyan : Grey) << k;
}

TEST_F(DisplayPollTest, OneTickSendsTheFourQueriesInOrder)
{
    frmDisplay* display = openQuiet();
    // The handler is called directly and returns after its queries have gone out, so the record
    // can be compared without waiting.
    display->displayTimer_Timer();
    EXPECT_EQ(sim().received(), "TP\r\nRP\r\nTI\r\nTSX\r\n");
}

TEST_F(DisplayPollTest, TheStatusQueryFollowsTheAxisList)
{
    frmDisplay* display = openQuiet();
    // Row 3 is the W axis. Only the last query carries an axis letter; the first three stay as
    // they are whatever row is chosen.
    FindWidget<QListWidget>("axisList")->setCurrentRow(3);
    display->displayTimer_Timer();
    EXPECT_EQ(sim().received(), "TP\r\nRP\r\nTI\r\nTSW\r\n");
}

TEST_F(DisplayPollTest, InputBitsClearAreLitInputs)
{
    // 252 is 11111100 in binary: bits 0 and 1 are clear, and these are the two lamps that must
    // light.
    sim().setVariable("_TI0", 252);
    openQuiet()->displayTimer_Timer();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(lamp("INShape1", k)->color(), k < 2 ? Cyan : Grey) << k;
}

TEST_F(DisplayPollTest, StatusOf192LightsErrorMotionAndTheClearBits)
{
    // 192 is 128 + 64, so bits 7 and 6 are set and bits 0 to 5 clear. The upper two light when
    // set, bit 6 in red, and the lower six light when clear, so this value lights all eight.
    sim().setVariable("_TSX", 192);
    frmDisplay* display = openQuiet();
    display->displayTimer_Timer();
    const QColor expected[8] = {Cyan, Cyan, Cyan, Cyan, Cyan, Cyan, Red, Cyan};
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(lamp("statusShape", bit)->color(), expected[bit]) << bit;
    // Lamp 4 is coloured like its neighbours but kept hidden. Asking relative to the window tests
    // the lamp's own hidden state, whether or not the window itself is on screen.
    EXPECT_FALSE(lamp("statusShape", 4)->isVisibleTo(lamp("statusShape", 4)->window()));

    // 63 is the exact opposite, bits 0 to 5 set and 6 and 7 clear, so no lamp may stay lit.
    sim().setVariable("_TSX", 63);
    display->displayTimer_Timer();
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(lamp("statusShape", bit)->color(), Grey) << bit;
}

TEST_F(DisplayPollTest, ServosShowTheActualAndSteppersTheCommandedPosition)
{
    AxisSetupTable& setup = AxisSetup();
    // The size of the motor type decides and its sign does not matter: 1 and -1 show the TP value,
    // 2 and -2 the RP value.
    setup.AxisMotorType = {1, 2, -1, -2};
    setup.CntlrScale = {1000, 1000, 4, 2000};
    for (const char axis : {'X', 'Y', 'Z', 'W'}) {
        // The two positions differ in sign and size, so a box that took the wrong one is noticed.
        // Divided by the scales they give 1500 / 1000 = 1.5, -2000 / 1000 = -2.0, 1500 / 4 = 375.0
        // and -2000 / 2000 = -1.0.
        sim().setVariable(std::string("_TP") + axis, 1500);
        sim().setVariable(std::string("_RP") + axis, -2000);
    }
    openQuiet()->displayTimer_Timer();
    EXPECT_EQ(box(0)->text(), " 1.5");
    EXPECT_EQ(box(1)->text(), " -2.0");
    EXPECT_EQ(box(2)->text(), " 375.0");
    EXPECT_EQ(box(3)->text(), " -1.0");
}

TEST_F(DisplayPollTest, PositionsKeepThreeDecimalsAndAZeroScaleLeavesTheBox)
{
    AxisSetupTable& setup = AxisSetup();
    // X shows 1 / 3 cut to 0.333. Y has no usable scale to divide by, so its box must keep the
    // text it had, although a position of 50 arrives.
    setup.CntlrScale = {3, 0, 1000, 1000};
    sim().setVariable("_TPX", 1);
    sim().setVariable("_TPY", 50);
    frmDisplay* display = openQuiet();
    box(1)->setText("kept");
    display->displayTimer_Timer();
    EXPECT_EQ(box(0)->text(), " 0.333");
    EXPECT_EQ(box(1)->text(), "kept");
}

TEST_F(DisplayPollTest, AOneAxisControllerListsOnlyX)
{
    // The count and the last index describe the same thing and have to be changed together, before
    // the window opens and fills its axis list.
    App().AxisCount = 1;
    App().MaxAxisIndex = 0;
    AxisSetup().AxisUnitCode = {2, 0, 0, 0};
    sim().change([](vxlsim::ControllerState& s) { s.version = "VXL1510 Rev 2.2"; });
    openQuiet()->displayTimer_Timer();
    auto* list = FindWidget<QListWidget>("axisList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "  X");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(FindWidget<QLabel>("LblUnit(0)")->text(), "mm");
    for (int k = 1; k < 4; ++k) {
        EXPECT_FALSE(control("posTbx", k)->isEnabled()) << k;
        EXPECT_FALSE(control("axisLbl", k)->isEnabled()) << k;
        EXPECT_FALSE(control("LblUnit", k)->isEnabled()) << k;
    }
    EXPECT_TRUE(control("posTbx", 0)->isEnabled());
    // The queries are the same four as with four axes; only the controls of the absent axes are
    // disabled.
    EXPECT_EQ(sim().received(), "TP\r\nRP\r\nTI\r\nTSX\r\n");
}

TEST_F(DisplayPollTest, UnitCaptionsFollowTheUnitCodes)
{
    AxisSetupTable& setup = AxisSetup();
    // Codes 1, 3 and 4 stand for fixed captions, while -1 takes the user's own text for that axis,
    // here the entry at index 3.
    setup.AxisUnitCode = {1, 3, 4, -1};
    setup.AxisUserUnit[3] = "deg";
    openQuiet();
    const char* expected[4] = {"ft", "cm", "CT", "deg"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(FindWidget<QLabel>(QString("LblUnit(%1)").arg(k))->text(), expected[k]) << k;
}

// Each of the three conditions is tried alone: the form name is put back before the line is made
// busy, and the guard is released before the controller goes offline. A tick that ignored any of
// them would leave bytes in the record.
TEST_F(DisplayPollTest, ATickDoesNothingWhileAnotherWindowIsActiveOrTheLineIsBusy)
{
    frmDisplay* display = openQuiet();
    App().ActiveFormName = "frmProg";
    display->displayTimer_Timer();
    App().ActiveFormName = "frmDisplay";
    {
        LineBusyGuard busy;
        display->displayTimer_Timer();
    }
    App().Offline = -1;
    display->displayTimer_Timer();
    expectReceived("");
}

TEST_F(DisplayPollTest, OtherWindowsStopThePollAndTheNextActivationStartsIt)
{
    frmDisplay* display = openDisplay();
    ASSERT_TRUE(display->displayTimer->isActive());
    StopDisplayTimer();
    EXPECT_FALSE(display->displayTimer->isActive());

    // The display is already the active window, so another one has to take its place first;
    // otherwise no new activation would happen.
    activateOther();
    activate(display);
    EXPECT_TRUE(waitFor([display] { return display->displayTimer->isActive(); }));
}

TEST_F(DisplayPollTest, TheTerminalsLoadStopsThePoll)
{
    frmDisplay* display = openDisplay();
    openTerminal();
    EXPECT_FALSE(display->displayTimer->isActive());
    // The terminal only halts the poll. The display stays open and still counts as active in the
    // tools' state.
    EXPECT_EQ(Tools().DisplayActive, -1);
}

TEST_F(DisplayPollTest, ThePollRunsOnItsOwnWhileTheDisplayIsActive)
{
    openDisplay();
    sim().clearReceived();
    // The text looked for is the end of one tick followed directly by a whole second one, which a
    // single tick cannot produce.
    EXPECT_TRUE(waitFor([this] { return sim().received().find("TSX\r\nTP\r\nRP\r\nTI\r\nTSX\r\n") != std::string::npos; },
                        5000));
}

// A controller that answers every command after 300 ms, a tick started by
// hand while the display's own poll keeps coming due, and an output clicked
// in the middle of that tick: no tick may start inside another or inside the
// output switch, and the click must reach the controller.
TEST_F(DisplayPollTest, ASlowControllerNeverSeesTwoTicksAtOnceNorLosesAClick)
{
    // The real settle: the test acts within it.
    Timing().OutputSettle = TimingState{}.OutputSettle;
    sim().setReplyDelay(std::chrono::milliseconds(300));
    frmDisplay* display = openQuiet();
    display->displayTimer->start();
    // At 50 ms the tick is still waiting for the reply to its first query, which takes 300 ms, so
    // the click lands in the middle of the tick.
    QTimer::singleShot(50, [] { QTest::mouseClick(FindWidget("OUT(3)"), Qt::LeftButton); });
    display->displayTimer_Timer();
    EXPECT_EQ(lamp("OUTShape1", 3)->color(), Cyan);

    // At this delay a tick of four queries takes about 4 x 300 = 1200 ms, and the switch adds its
    // settle and two commands. The wait has to leave room for both.
    QTest::qWait(2500);
    display->displayTimer->stop();
    receivedThrough("TSX\r\n");
    EXPECT_EQ(sim().variable("_OP0"), 8);
    const std::vector<std::string> lines = receivedLines();
    // The tick ends at the click; the switch follows; then the poll goes on.
    const std::vector<std::string> head = {"TP", "OP ?", "OP 8"};
    const std::vector<std::string> tick = {"TP", "RP", "TI", "TSX"};
    // Without this check a short record would pass the loop below, which only compares the lines
    // that are there.
    ASSERT_GE(lines.size(), head.size() + tick.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& expected = i < head.size() ? head[i] : tick[(i - head.size()) % tick.size()];
        EXPECT_EQ(lines[i], expected) << i;
    }
}

TEST_F(DisplayPollTest, UnloadStopsThePollAndClearsTheModes)
{
    frmDisplay* display = openDisplay();
    // Closing may destroy the display and its timer with it. The guarded pointer then turns null,
    // so the check below accepts a timer that is gone as well as one that is stopped.
    QPointer<QTimer> timer = display->displayTimer;
    closeWindow(display);
    EXPECT_EQ(Tools().DisplayActive, 0);
    EXPECT_TRUE(!timer || !timer->isActive());
    EXPECT_EQ(frmDisplay::Loaded(), nullptr);
}
