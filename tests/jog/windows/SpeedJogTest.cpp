// The speed jog against the simulator: X in inches at 2000 counts per inch.
#include "JogFixture.h"

#include "jog/frmJog.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

class SpeedJogTest : public JogTest {
protected:
    void SetUp() override
    {
        JogTest::SetUp();
        // Must follow the base set-up and come before the window opens, which loads X with this
        // scale.
        AxisSetup().SetupScale[0] = 2000;
    }
    // Takes the bytes of both checks, the opening's and the mode change's, so a test starts with
    // an empty record.
    void openSpeedJog()
    {
        ASSERT_TRUE(openQuiet());
        click("Option1(1)");
        expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    }
};

TEST_F(SpeedJogTest, TheBarsSpeedIsShownStoredAndSent)
{
    openSpeedJog();
    // 3277 / 327.67 is 10.0009 in/s, or 20001.8 counts. The command cuts this to 20001, while the
    // store adds one and holds 20002.
    bar("Para_sp")->setValue(3277);
    EXPECT_EQ(box("txtPara_sp")->text(), "10.0");
    EXPECT_EQ(AxisSetup().AxisMotion[1][0], 20002);
    click("btnGOfwd_sp");
    expectSent("JGX=20001\r\nBGX\r\n");
    click("btnGObwd_Click_sp");
    expectSent("JGX=-20001\r\nBGX\r\n");
    click("btnStp_Click_sp");
    expectSent("JGX=0\r\nST\r\n");
    click("btnhom");
    expectSent("DPX=0\r\n");
}

TEST_F(SpeedJogTest, TypingMovesTheBarAndLeavesTheTextAsTyped)
{
    openSpeedJog();
    type("txtPara_sp", "12");
    EXPECT_EQ(box("txtPara_sp")->text(), "12");
    // 12 * 327.67 = 3932.04 gives bar position 3932. The command is worked out from the bar, not
    // the text: 3932 / 327.67 * 2000 = 23999.8, cut to 23999.
    EXPECT_EQ(bar("Para_sp")->value(), 3932);
    click("btnGOfwd_sp");
    expectSent("JGX=23999\r\nBGX\r\n");
    // Enter writes the bar's value into the box.
    QTest::keyClick(box("txtPara_sp"), Qt::Key_Return);
    EXPECT_EQ(box("txtPara_sp")->text(), "12.0");

    type("txtPara_sp", "abc");
    EXPECT_EQ(bar("Para_sp")->value(), 0);
    click("btnGOfwd_sp");
    expectSent("JGX=0\r\nBGX\r\n");

    // A typed speed beyond the bar's range puts it at the end.
    type("txtPara_sp", "500");
    EXPECT_EQ(bar("Para_sp")->value(), 32767);
}

// The bar ends at 32767 / 327.67 = 100 in/s, so 300 in/s is shown as 100.0 in bar and box alike.
TEST_F(SpeedJogTest, AStoredSpeedBeyondTheBarShowsTheEndItStandsAt)
{
    AxisSetup().AxisMotion[1][0] = 600000;   // 300 in/s
    openSpeedJog();
    EXPECT_EQ(bar("Para_sp")->value(), 32767);
    EXPECT_EQ(box("txtPara_sp")->text(), "100.0");
}

// The two modes meet in the stored speed: the bar stores 20002 counts, and the position jog reads
// 20002 / 2000 back as 10.0.
TEST_F(SpeedJogTest, ASpeedSetHereShowsInThePositionJog)
{
    openSpeedJog();
    bar("Para_sp")->setValue(3277);
    click("Option1(0)");
    EXPECT_EQ(box("txtPara(1)")->text(), "10.0");
}

// Code -1 takes the unit's name from AxisUserUnit. Only Z has it, so the label changes when Z is
// loaded and not before.
TEST_F(SpeedJogTest, AUserUnitShowsItsOwnSpeedLabel)
{
    AxisSetupTable& setup = AxisSetup();
    setup.AxisUnitCode[2] = -1;
    setup.AxisUserUnit[2] = "rev";
    openSpeedJog();
    EXPECT_EQ(FindWidget<QLabel>("unitLabel_sp")->text(), " in/s");
    click("btnAxis(2)");
    EXPECT_EQ(FindWidget<QLabel>("unitLabel_sp")->text(), " rev/s");
}
