// The signal-type labels of the configure page and the servo and stepper
// pages they open: nothing changes or goes out before the page's DONE.
#include "SetupWindowFixture.h"

#include "setup/AxisSetup.h"
#include "setup/dialogs/frmSetup1.h"
#include "support/FindWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

class SignalType : public SetupWindowTest {
protected:
    void SetUp() override
    {
        SetupWindowTest::SetUp();
        connectServoX();
        page = openConfigure();
        // A fatal failure in SetUp keeps the test body from running, so the tests use page without
        // a null check.
        ASSERT_NE(page, nullptr);
    }

    // The configure page marks the chosen signal type by a box frame around its label, so the
    // frame shape tells which type is shown.
    static bool bordered(const QString& name) { return label(name)->frameShape() == QFrame::Box; }

    frmSetup1* page = nullptr;
};

TEST_F(SignalType, StepperPageOpensWithoutSendingAndCancelKeepsTheServo)
{
    click("lblStepper(0)");
    QWidget* stepper = FindWidget("frmSetup3");
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->windowTitle(), "Online Setup - Stepper");
    EXPECT_EQ(box("txtSmooth")->text(), "2");
    EXPECT_FALSE(page->isEnabled());
    expectSent("");
    clickIn("frmSetup3", "btnCancel");
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(AxisSetup().AxisMotorType[0], 1);
    EXPECT_EQ(AxisSetup().AxisKP[0], 12);
    EXPECT_EQ(AxisSetup().AxisKD[0], 96);
    EXPECT_TRUE(bordered("lblServo(0)"));
    EXPECT_FALSE(bordered("lblStepper(0)"));
    expectSent("");
}

TEST_F(SignalType, StepperDoneSendsItsSmoothingThenTheDownload)
{
    click("lblStepper(0)");
    FindWidget<QScrollBar>("smooth")->setValue(5);
    clickIn("frmSetup3", "btnDone");
    // KSX=5 without spaces comes first, from the stepper page itself; the download follows and
    // repeats the value in its own spelling, KSX = 5, after the motor type.
    expectSent("KSX=5\r\nEO 0\r\nSFX=1000\r\nSFV=SFX\r\nUNITx=3\r\nUSTRGx=\"\"\r\nMT 2,0,0,0\r\nKSX = 5\r\n");
    EXPECT_TRUE(messages.texts().isEmpty());
    const AxisSetupTable& t = AxisSetup();
    EXPECT_EQ(t.AxisMotorType[0], 2);
    EXPECT_EQ(t.AxisKS[0], 5);
    // Changing to a stepper clears the servo gains, which were 12 and 96 before.
    EXPECT_EQ(t.AxisKP[0], 0);
    EXPECT_EQ(t.AxisKD[0], 0);
    EXPECT_EQ(t.AxisAuxEncoder[0], 0);
    EXPECT_TRUE(bordered("lblStepper(0)"));
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(SignalType, StepperBoxChecksEveryChange)
{
    click("lblStepper(0)");
    box("txtSmooth")->setText("12");
    EXPECT_EQ(FindWidget<QScrollBar>("smooth")->value(), 12);
    // An empty text is refused as soon as it is set, and the box goes back to the last value it
    // accepted, 12.
    box("txtSmooth")->setText("");
    EXPECT_EQ(messages.texts(), QStringList{"Smoothness out of range [1-16] !!!"});
    EXPECT_EQ(messages.shown().at(0).title, "Stepper Setup Message");
    EXPECT_EQ(box("txtSmooth")->text(), "12");
}

TEST_F(SignalType, ServoPageRefusesOutOfRangeValuesAndStillCloses)
{
    click("lblServo(0)");
    ASSERT_NE(FindWidget("frmSetup2"), nullptr);
    EXPECT_EQ(box("txtKP")->text(), "12");
    EXPECT_FALSE(box("txtGN")->isEnabled());
    box("txtKP")->setText("2000");
    box("txtSmooth")->setText("300");
    // DONE reports both bad values in order, keeps the stored 12 and 64, closes the page and still
    // downloads.
    clickIn("frmSetup2", "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"Proportional gain out of range [0-1024] !!!",
                                             "Input value exceeds the range (0-255) !!!"}));
    EXPECT_EQ(messages.shown().at(0).title, "Servo Setup - Message");
    EXPECT_EQ(AxisSetup().AxisKP[0], 12);
    EXPECT_EQ(AxisSetup().AxisSmooth[0], 64);
    EXPECT_EQ(FindWidget("frmSetup2"), nullptr);
    EXPECT_EQ(AxisSetup().AxisGN[0], 0);
    // The download carries the old gain: KPX = 12 goes out before KDX = 96.
    EXPECT_NE(sentThrough("KDX = 96\r\n").find("KPX = 12\r\n"), std::string::npos);
}

TEST_F(SignalType, ServoSmoothingRoundsHalvesToEven)
{
    // 12.5 goes down to the even 12 and 13.5 up to the even 14. Rounding halves up would store 13
    // for the first and cutting off the fraction 13 for the second, so the pair rules out both.
    for (const auto& [text, stored] : {std::pair{"12.5", 12}, std::pair{"13.5", 14}}) {
        click("lblServo(0)");
        box("txtSmooth")->setText(text);
        clickIn("frmSetup2", "btnDone");
        EXPECT_EQ(AxisSetup().AxisSmooth[0], stored) << text;
    }
}
