// The position jog against the simulator: the bytes of every button, the
// bars' commands and what they remember, and the loads that send nothing.
#include "JogFixture.h"

#include "core/state/AppState.h"
#include "jog/frmJog.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "tools/frmTerminal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// Two lines for each of threads 0 to 3: the full check, as it runs when no thread reports a
// running program.
const std::string CheckPairs =
    "LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n";

} // namespace

class PositionJogTest : public JogTest {
protected:
    // Z in inches at 4000 counts per inch, loaded, its boxes filled.
    void loadZ()
    {
        // The scale must be in place before the axis is loaded. With it the boxes below come to
        // 0.25 * 4000 = 1000 counts of step, 2 * 4000 = 8000 of speed and 20 * 4000 = 80000 of
        // acceleration and deceleration.
        AxisSetup().SetupScale[2] = 4000;
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(openQuiet());
        click("btnAxis(2)");
        expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
        box("txtPara(0)")->setText("0.25");
        box("txtPara(1)")->setText("2");
        box("txtPara(2)")->setText("20");
        box("txtPara(3)")->setText("20");
    }
};

// Z is the third axis, so its values stand after two commas, with the fields of X and Y left
// empty. Backward differs from forward only in the sign of PR.
TEST_F(PositionJogTest, TheStepButtonsSendTheBoxesThenTheStepAndTheBegin)
{
    loadZ();
    click("btnGOfwd");
    expectSent("SP ,,8000\r\nAC ,,80000\r\nDC ,,80000\r\nPR ,,1000\r\nBGZ\r\n");
    click("btnGObwd");
    expectSent("SP ,,8000\r\nAC ,,80000\r\nDC ,,80000\r\nPR ,,-1000\r\nBGZ\r\n");
    click("btnStp");
    expectSent("STZ\r\n");
    click("btnHome");
    expectSent("DPZ=0\r\n");
}

TEST_F(PositionJogTest, HomeHomesAServoAndFindsTheEdgeOfAnythingElse)
{
    loadZ();
    const std::pair<int16_t, const char*> cases[] = {{1, "HMZ"}, {2, "FEZ"}, {-1, "FEZ"}};
    // Type 1 alone gets HM; 2 and -1 both get FE. The type is changed while Z stays loaded, so it
    // is read at the click and not at the load.
    for (const auto& [motorType, command] : cases) {
        SCOPED_TRACE(motorType);
        AxisSetup().AxisMotorType[2] = motorType;
        click("btnGoHome");
        expectSent(std::string("SP ,,8000\r\nAC ,,80000\r\nDC ,,80000\r\n") + command + "\r\nBGZ\r\n");
    }
}

// Enter in the speed box sends that one value. The step with "abc" still goes out in full, as a
// move of zero counts.
TEST_F(PositionJogTest, ABoxWithoutANumberCountsAsZero)
{
    loadZ();
    box("txtPara(0)")->setText("abc");
    QTest::keyClick(box("txtPara(1)"), Qt::Key_Return);
    expectSent("SP ,,8000\r\n");
    click("btnGOfwd");
    expectSent("SP ,,8000\r\nAC ,,80000\r\nDC ,,80000\r\nPR ,,0\r\nBGZ\r\n");
}

// Loading sets bars and boxes from stored values, and a bar that took this for a person's move
// would send its command. The order 1, 2, 3, 0 makes each click a real change of axis.
TEST_F(PositionJogTest, LoadingAnyAxisSendsNothingButTheCheck)
{
    AxisSetupTable& setup = AxisSetup();
    for (int axis = 0; axis < 4; ++axis) {
        setup.AxisMotion[1][axis] = 5000 + axis;
        setup.AxisMotion[2][axis] = 50000 + axis;
        setup.AxisMotion[3][axis] = 60000 + axis;
    }
    ASSERT_TRUE(openQuiet());
    for (int axis : {1, 2, 3, 0}) {
        SCOPED_TRACE(axis);
        click(QString("btnAxis(%1)").arg(axis));
        expectSent(CheckPairs);
        EXPECT_EQ(box("txtPara(1)")->text(), "5.0") << axis;
    }
}

// The bar runs downwards from 32767 at 327.67 steps per in/s: 1 in/s is 327 whole steps, hence
// 32440. Moving the Para4 bar stores the speed as well: 327 / 327.67 * 1000 = 997.96, cut to 997,
// plus one is 998.
TEST_F(PositionJogTest, ASpeedIsStoredFromTheBarsWithOneCountMore)
{
    AxisSetup().AxisMotion[1][0] = 1000;
    ASSERT_TRUE(openQuiet());
    EXPECT_EQ(bar("Para2")->value(), 32440);
    EXPECT_EQ(box("txtPara(1)")->text(), "1.0");
    bar("Para4")->setValue(32000);
    EXPECT_EQ(AxisSetup().AxisMotion[1][0], 998);
}

// Here the full bar of 32767 steps stands for 25600 counts. Position 31487 is 1280 steps from the
// end, and 1280 * 25600 / 32767 = 1000.03; position 30000 is 2767 steps, or 2161.785. The store
// cuts 1000.03 to 1000 and adds one.
TEST_F(PositionJogTest, ACountAxisUsesOneMappingForBarBoxCommandAndStore)
{
    AxisSetup().AxisUnitCode[0] = 4;
    AxisSetup().SetupScale[0] = 1;
    ASSERT_TRUE(openQuiet());
    bar("Para2")->setValue(31487);
    EXPECT_EQ(box("txtPara(1)")->text(), "1000.03");
    expectSent("SP 1000.03\r\n");
    bar("Para4")->setValue(30000);
    expectSent("DC 2161.785\r\n");
    EXPECT_EQ(AxisSetup().AxisMotion[1][0], 1001);

    click("btnAxis(0)");
    expectSent(CheckPairs);
    EXPECT_EQ(box("txtPara(1)")->text(), "1001.0");
    // 1001 counts are 1281.2 steps, cut to 1281, so the bar comes back one step away from where it
    // was set.
    EXPECT_EQ(bar("Para2")->value(), 31486);
}

TEST_F(PositionJogTest, ADragSendsItsCommandOnceAtTheRelease)
{
    ASSERT_TRUE(openQuiet());
    QScrollBar* speed = bar("Para2");
    speed->setSliderDown(true);
    // With the slider held down the positions pass without a command. The last one counts at the
    // release: (32767 - 30000) / 327.67 * 1000 = 8444.472.
    for (int position : {32000, 31000, 30000})
        speed->setSliderPosition(position);
    expectSent("");
    speed->setSliderDown(false);
    expectSent("SP 8444.472\r\n");
}

TEST_F(PositionJogTest, TheStepBarSetsTheStepInCounts)
{
    loadZ();
    // 82 steps are 0.25025 in, which the box shows as 0.25. The button works from the box, so it
    // sends 0.25 * 4000 = 1000 and not the 1001 of the bar's exact position.
    bar("Para1")->setValue(32767 - 82);   // 82 / 327.67 in
    EXPECT_EQ(box("txtPara(0)")->text(), "0.25");
    expectSent("");
    click("btnGOfwd");
    // The step box's value, as the step bar left it.
    expectSent("SP ,,8000\r\nAC ,,80000\r\nDC ,,80000\r\nPR ,,1000\r\nBGZ\r\n");
}

TEST_F(PositionJogTest, WithTheTerminalOpenEachStepFeedsItsLogAndTheSpeedJogDoesNot)
{
    frmTerminal* terminal = openTerminal();
    ASSERT_TRUE(terminal);
    ASSERT_TRUE(openJog());
    settle();
    EXPECT_FALSE(terminal->TermTimer->isActive());
    // EO 1 comes from the terminal's opening; the rest is the jog window's check.
    expectSent("EO 1\r\nLINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    auto* log = FindWidget<QPlainTextEdit>("txtTerm");
    log->clear();

    click("btnGOfwd");
    QTest::qWait(200);
    // One step is five commands, SP, AC, DC, PR and BG, each answered with a colon, so a single
    // logged step already reaches the five expected below.
    click("btnGOfwd");
    // The prompts of the first step at least.
    EXPECT_GE(log->toPlainText().count(':'), 5) << log->toPlainText().toStdString();

    click("Option1(1)");
    expectSent("SP 0\r\nAC 0\r\nDC 0\r\nPR 0\r\nBGX\r\nSP 0\r\nAC 0\r\nDC 0\r\nPR 0\r\nBGX\r\nLINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    const QString before = log->toPlainText();
    for (const char* name : {"btnGOfwd_sp", "btnGObwd_Click_sp", "btnStp_Click_sp", "btnhom"})
        click(name);
    QTest::qWait(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(log->toPlainText(), before);
    EXPECT_FALSE(terminal->TermTimer->isActive());
}
