// The teach-by-mouse window offline: how it is opened, its limits and
// drawing scale, targets picked by click, the moves as drawn and the scope
// buttons.
#include "teach/fixture/TeachFixture.h"

#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "support/FindWidget.h"
#include "teach/TeachState.h"
#include "teach/windows/ScopeCanvas.h"
#include "teach/windows/frmTeachByMouse.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QPushButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The blue of a drawn move.
const QColor Ink(0, 0, 255);

class MouseWindowTest : public TeachTest {
protected:
    // Offline, limits X -5 to 5 and Y -5 to 5, speeds 5, 50, 50.
    void openReady()
    {
        ASSERT_TRUE(openTeach());
        limits(0, "5", "-5");
        limits(1, "5", "-5");
        speeds(5, 50, 50);
        click("applyScale");
    }
    static void target(const QString& x, const QString& y)
    {
        type("AxisPos(0)", x);
        type("AxisPos(1)", y);
    }
    // Sets up an arc and leaves the dialog with btnGo. Nothing moves yet; the arc runs at the next
    // cmdTeach(2), and at each further press.
    static void arcDialog(const QString& radius, const QString& start, const QString& sweep)
    {
        click("cmdTeach(3)");
        type("Text1(5)", radius);
        type("Text1(0)", start);
        type("Text1(1)", sweep);
        click("btnGo");
    }
    // The position in user units, as the window itself keeps it. The window must be open when this
    // is called.
    static double x() { return teach()->runningPosition()[0]; }
    static double y() { return teach()->runningPosition()[1]; }
};

TEST_F(MouseWindowTest, TheChooserAndTheMainFormOpenIt)
{
    frmCommErr* chooser = frmCommErr::Show();
    chooser->findChild<QRadioButton*>("OptSelect(3)")->click();
    // The answer is queued first, because the question comes up inside the click on the next line.
    messages.answer(MsgResult::Yes);
    click("reply(0)");
    ASSERT_TRUE(teach());
    EXPECT_TRUE(messages.texts().last().startsWith("All data recorded on each axis in offline teach mode"));
    EXPECT_EQ(teach()->windowTitle(), "Teach By Using Mouse (Offline)");
    // Offline the Window menu is locked, since the windows it opens belong to a running
    // controller.
    EXPECT_FALSE(FindWidget<QMenu>("mnuWindow")->isEnabled());
    teach()->close();
    settle();

    goOnline();
    frmMain::Get()->show();
    click("btnTeach");
    ASSERT_TRUE(teach());
    EXPECT_EQ(teach()->windowTitle(), "Teach By Using Mouse");
}

TEST_F(MouseWindowTest, WindowItemsOpenTheirWindowsAndMainDoesNothing)
{
    goOnline();
    ASSERT_TRUE(openTeach());
    // This item leaves the window open, unlike the ones in the table below.
    teach()->findChild<QAction*>("mnuMain")->trigger();
    ASSERT_TRUE(teach());
    const struct {
        const char* item;
        const char* window;
    } opening[] = {{"mnuJoyStick", "frmTeachByJoyStick"}, {"mnuJog", "frmJog"}, {"mnuScope", "frmDAQ1"},
                   {"mnuTune", "frmTune"}};
    for (const auto& c : opening) {
        // Each item closes the teach window as it opens its own, so the window has to be opened
        // again before the next one. In the first round it is still open.
        if (!teach()) {
            ASSERT_TRUE(openTeach()) << c.item;
        }
        teach()->findChild<QAction*>(c.item)->trigger();
        settle();
        EXPECT_FALSE(teach()) << c.item;
        EXPECT_TRUE(FindLoadedWindow(c.window)) << c.item;
    }
}

TEST_F(MouseWindowTest, GoBackShowsTheChooserAgainWhileOffline)
{
    ASSERT_TRUE(openTeach());
    teach()->findChild<QAction*>("mnuGoBack")->trigger();
    settle();
    EXPECT_FALSE(teach());
    EXPECT_TRUE(FindLoadedWindow("frmCommErr"));
}

TEST_F(MouseWindowTest, AReopenedWindowTakesBackLimitsWithoutAZero)
{
    openReady();
    limits(0, "10", "5");
    teach()->close();
    settle();
    // The limits outlive the window in the teach state, and the new window fills its boxes and
    // labels from there.
    ASSERT_TRUE(openTeach());
    EXPECT_EQ(box("txtScale(0)")->text(), "10");
    EXPECT_EQ(text("Hscale(10)"), "10");
    EXPECT_TRUE(FindWidget<ScopeCanvas>("PicScope")->isEnabled());
    teach()->close();
    settle();

    // A limit of 0 counts as not given: although 0 to 10 is a valid range, the boxes stay blank
    // and the drawing area is disabled until limits are entered.
    Teach().TeachMaxX = 10;
    Teach().TeachMinX = 0;
    ASSERT_TRUE(openTeach());
    EXPECT_EQ(box("txtScale(0)")->text(), "");
    EXPECT_FALSE(FindWidget<ScopeCanvas>("PicScope")->isEnabled());
    EXPECT_TRUE(FindWidget<QPushButton>("cmdTeach(2)")->isEnabled());
    // Without a drawing scale an arc is made but neither drawn nor kept.
    speeds(5, 50, 50);
    const int before = Teach().ScopePathCount;
    click("cmdTeach(3)");
    type("Text1(5)", "1");
    type("Text1(1)", "90");
    click("btnGo");
    click("cmdTeach(2)");
    // The arc starts at the origin with radius 1 and turns 90 degrees about (-1, 0), which ends at
    // Y 1. The position moves although the path gets no entry.
    EXPECT_NEAR(y(), 1, 1e-9);
    EXPECT_EQ(Teach().ScopePathCount, before);
}

TEST_F(MouseWindowTest, LimitsScaleTheDrawingAreaAndItsLabels)
{
    setAxes(3);
    ASSERT_TRUE(openTeach());
    EXPECT_FALSE(FindWidget<ScopeCanvas>("PicScope")->isEnabled());
    limits(0, "10", "0");
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(text(QString("Hscale(%1)").arg(i)), QString::number(i)) << i;
    EXPECT_TRUE(FindWidget<ScopeCanvas>("PicScope")->isEnabled());
    limits(1, "2", "-2");
    click("applyScale");
    // Half of 5000 across is X 5. A height of 1000 is three quarters up from -2 to 2, which is Y
    // 1. The boxes show one decimal.
    clickAt(2500, 1000);
    EXPECT_EQ(box("AxisPos(0)")->text(), "5.0");
    EXPECT_EQ(box("AxisPos(1)")->text(), "1.0");

    limits(0, "1000000", "0");
    const char* large[11] = {"0", "10000", "20000", "30000", "40000", "50000",
                             "60000", "70000", "80000", "90000", "10000"};
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(text(QString("Hscale(%1)").arg(i)), large[i]) << i;

    // Equal limits are refused like reversed ones, since they would leave no range to scale. The
    // stored limits and the labels stay as they were.
    limits(0, "7", "7");
    EXPECT_EQ(messages.texts().last(), "Axis X position: Minimum is greater than maximum !!!");
    EXPECT_EQ(messages.shown().last().title, "Position Limits");
    EXPECT_EQ(Teach().TeachMaxX, 1000000);
    EXPECT_EQ(Teach().TeachMinX, 0);
    EXPECT_EQ(text("Hscale(1)"), "10000");

    limits(2, "20", "0");
    // Typing a target beyond the limit moves the bar to its maximum of 20 and reports it.
    type("AxisPos(2)", "25");
    EXPECT_EQ(bar("VScrlZ")->value(), 20);
    EXPECT_EQ(messages.texts().last(), "Position Z is greater than maximum 20");
    // The limits of Z are those of a scroll bar and must fit in 16 bits. The refused 40000 leaves
    // the maximum at 20.
    limits(2, "40000", "0");
    EXPECT_EQ(messages.texts().last(), "Axis Z position limits must lie within -32768 and 32767 !!!");
    EXPECT_EQ(bar("VScrlZ")->maximum(), 20);
}

TEST_F(MouseWindowTest, LimitBoxesRefuseQuotesCommasAndControlCharacters)
{
    ASSERT_TRUE(openTeach());
    // The limits are written to a file with commas and quotes as separators, so these characters
    // are dropped while the digits around them stay.
    type("txtScale(0)", "1,5\"2");
    EXPECT_EQ(box("txtScale(0)")->text(), "152");
}

TEST_F(MouseWindowTest, MovesAreDrawnAndSendNothingOffline)
{
    goOnline();
    // Connected but marked as offline: bytes sent by mistake would reach the simulator and be
    // seen, which they couldn't be without a connection.
    App().Offline = -1;
    openReady();
    expectSent("");
    target("1", "1");
    click("cmdTeach(2)");
    EXPECT_DOUBLE_EQ(x(), 1);
    EXPECT_EQ(Teach().ScopePathCount, 2);
    // The middle of the line from (0, 0) to (1, 1): half a unit is 250 to the right of 2500 and
    // 200 above 2000.
    EXPECT_EQ(FindWidget<ScopeCanvas>("PicScope")->colourAt(2750, 1800), Ink);

    arcDialog("2", "0", "90");
    click("cmdTeach(2)");
    // From (1, 1) with radius 2 at angle 0 the centre is (-1, 1), and a quarter turn ends at (-1,
    // 3). Pressed again, the same arc starts there and ends at (-3, 5).
    EXPECT_NEAR(x(), -1, 1e-9);
    EXPECT_NEAR(y(), 3, 1e-9);
    click("cmdTeach(2)");
    EXPECT_NEAR(x(), -3, 1e-9);
    EXPECT_NEAR(y(), 5, 1e-9);
    // The starting point, one line and two arcs.
    EXPECT_EQ(Teach().ScopePathCount, 4);
    expectSent("");
}

TEST_F(MouseWindowTest, BackStepsToggleTheLastLine)
{
    openReady();
    target("2", "0");
    click("cmdTeach(2)");
    EXPECT_EQ(Teach().ScopePathCount, 2);
    click("cmdTeach(0)");
    EXPECT_EQ(Teach().ScopePathCount, 1);
    EXPECT_DOUBLE_EQ(x(), 0);
    // A second back step doesn't go further back but runs the same line forward again, so the path
    // count swings between 1 and 2.
    click("cmdTeach(0)");
    EXPECT_EQ(Teach().ScopePathCount, 2);
    EXPECT_DOUBLE_EQ(x(), 2);
    click("cmdTeach(0)");
    EXPECT_EQ(Teach().ScopePathCount, 1);
}

TEST_F(MouseWindowTest, ArcBackStepsNeedAnArcJustRun)
{
    openReady();
    target("1", "1");
    arcDialog("2", "0", "90");
    // The arc is set up but hasn't run, so there is nothing to reverse and the request is refused.
    click("cmdTeach(0)");
    EXPECT_EQ(messages.texts().last(), "No arc move to step back !!!");
    click("cmdTeach(2)");
    EXPECT_EQ(Teach().ScopePathCount, 2);
    click("cmdTeach(0)");
    EXPECT_NEAR(x(), 0, 1e-9);
    EXPECT_NEAR(y(), 0, 1e-9);
    EXPECT_EQ(Teach().ScopePathCount, 1);
    // The third press repeats the arc from the origin, again to (-2, 2), and its path entry
    // returns.
    click("cmdTeach(0)");
    EXPECT_NEAR(x(), -2, 1e-9);
    EXPECT_NEAR(y(), 2, 1e-9);
    EXPECT_EQ(Teach().ScopePathCount, 2);
}

TEST_F(MouseWindowTest, ClearRedrawAndReset)
{
    openReady();
    ScopeCanvas* scope = FindWidget<ScopeCanvas>("PicScope");
    const char* targets[3][2] = {{"1", "0"}, {"1", "1"}, {"2", "1"}};
    for (const auto& t : targets) {
        target(t[0], t[1]);
        click("cmdTeach(2)");
    }
    // The middle of the second segment, at X 1 and Y 0.5.
    EXPECT_EQ(scope->colourAt(3000, 1800), Ink);
    // Clearing wipes the picture and keeps the path, which is why the redraw on the next button
    // can bring the line back.
    click("btnScreen(1)");
    EXPECT_NE(scope->colourAt(3000, 1800), Ink);
    click("btnScreen(0)");
    EXPECT_EQ(scope->colourAt(3000, 1800), Ink);
    // A reset drops the path itself. One point is left, the current position (2, 1) in drawing
    // units: 2500 + 2 * 500 and 2000 - 400.
    click("btnScreen(2)");
    EXPECT_EQ(Teach().ScopePathCount, 1);
    EXPECT_FLOAT_EQ(Teach().ScopePath[0].x, 3500);
    EXPECT_FLOAT_EQ(Teach().ScopePath[0].y, 1600);
}

TEST_F(MouseWindowTest, MovesNeedTheirSpeedsFirst)
{
    ASSERT_TRUE(openTeach());
    limits(0, "5", "-5");
    limits(1, "5", "-5");
    // The limits are given but no speeds, so the move is refused and the speed panel is opened for
    // the operator. The path keeps its starting point alone.
    click("cmdTeach(2)");
    EXPECT_EQ(messages.texts().last(), "Please specify speed before move !!!");
    EXPECT_TRUE(FindWidget<QGroupBox>("FramePara")->isVisible());
    EXPECT_EQ(Teach().ScopePathCount, 1);
}

TEST_F(MouseWindowTest, AFullScopeRefusesTheMove)
{
    openReady();
    // Sets the full count directly, 51 being the starting point and 50 moves. The check comes
    // before the move, so neither the position nor the count changes.
    Teach().ScopePathCount = 51;
    target("1", "1");
    click("cmdTeach(2)");
    EXPECT_EQ(messages.texts().last(), "Scope screen is full, please RESET the scope screen !!!");
    EXPECT_DOUBLE_EQ(x(), 0);
    EXPECT_EQ(Teach().ScopePathCount, 51);
}

} // namespace
