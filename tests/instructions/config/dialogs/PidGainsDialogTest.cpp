// The PID gains dialog: the servo axes it offers, its rows in either
// section, the coupling of the gains in fractions of a unit, and the ranges.
#include "LimitsAndServoFixture.h"

#include "core/state/AppState.h"

#include <QScrollBar>

// When not offline the motor types decide which axes can be set: X and Z have type 1 and are
// offered, while the frame of Y is disabled.
TEST_F(ConfigDialogTest, PidGainsOfTwoServoAxesAmongFour)
{
    openProgram(4);
    App().Offline = 0;
    AxisSetup().AxisMotorType = {1, 2, 1, 2};
    choosePalette(ServoGroup, " PID Gains");
    QWidget* d = loaded("frmProgServoPID");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "Frame(1)")->isEnabled());
    // Chooses the main section; left alone, the dialog writes to the configuration section.
    click(d, "btnLoc(1)");
    const struct {
        const char* box;
        const char* text;
    } typed[] = {{"txtKP(0)", "10"}, {"txtKP(2)", "30"}, {"txtKI(0)", "1"},
                 {"txtKI(2)", "3"},  {"txtKD(0)", "100"}, {"txtKD(2)", "300"}};
    for (const auto& t : typed)
        type(d, t.box, t.text);
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // A skipped axis between two set ones leaves an empty field, so X 10 and Z 30 give 10,,30.
    // Nothing is written for W at the end.
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Set PID Gains, Axis - XZ (10,,30) (1,,3) (100,,300).",
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%KP 10,,30\r\nKI 1,,3\r\nKD 100,,300\r\n");
}

// Offline the motor types are ignored: with type 2 throughout, the four axes are still offered.
// Untouched gains count as 0, and the row ends in "Configuration." because it goes to that
// section.
TEST_F(ConfigDialogTest, PidGainsOfflineOfferEveryAxis)
{
    openProgram(4);
    App().Offline = -1;
    AxisSetup().AxisMotorType = {2, 2, 2, 2};
    choosePalette(ServoGroup, " PID Gains");
    QWidget* d = loaded("frmProgServoPID");
    ASSERT_NE(d, nullptr);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Set PID Gains, Axis - XYZW (0,0,0,0) (0,0,0,0) (0,0,0,0) Configuration.");
    EXPECT_EQ(recordAt(1).Layer, -1);
}

TEST_F(ConfigDialogTest, PidGainsCouplingAndRanges)
{
    openProgram(1);
    App().Offline = -1;
    choosePalette(ServoGroup, " PID Gains");
    QWidget* d = loaded("frmProgServoPID");
    ASSERT_NE(d, nullptr);
    auto* kp = control<QLineEdit>(d, "txtKP(0)");
    // The scroll bar counts in steps of 1/32. 1.05 times 32 is 33.6, rounded to 34, and 34 / 32
    // puts 1.0625 back into the box. The upper limit 1023.875 is exactly 32764 steps.
    kp->setText("1.05");
    EXPECT_EQ(control<QScrollBar>(d, "scrlKP(0)")->value(), 34);
    EXPECT_EQ(kp->text(), "1.0625");
    kp->setText("1023.875");
    EXPECT_EQ(control<QScrollBar>(d, "scrlKP(0)")->value(), 32764);
    EXPECT_TRUE(messages.texts().isEmpty());
    const struct {
        const char* box;
        const char* text;
        const char* message;
    } refused[] = {
        {"txtKP(0)", "1024", "Proportional gain out of range [0 ~ 1023.875] !!!"},
        {"txtKP(0)", "-1", "Proportional gain out of range [0 ~ 1023.875] !!!"},
        {"txtKI(0)", "2048", "Integral gain out of range [0 ~ 2047.875] !!!"},
        {"txtKD(0)", "4096", "Derivative gain out of range [0 ~ 4095.875] !!!"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        auto* box = control<QLineEdit>(d, r.box);
        const QString before = box->text();
        messages.clear();
        box->setText(r.text);
        // Exactly one message is expected, so putting the earlier text back into the box must not
        // raise a second one.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().at(0).text, r.message);
        EXPECT_EQ(messages.shown().at(0).title, "PID Gains - Message");
        EXPECT_EQ(box->text(), before);
    }
}

// Stored gains need not lie on the 1/32 steps, and reopening must not round them, or DONE would
// change a statement nobody edited.
TEST_F(ConfigDialogTest, AReopenedPidStatementKeepsItsGainsAndSection)
{
    openProgram(2);
    App().Offline = -1;
    const QStringList stored = {Row::MainHeader, "#Set PID Gains, Axis - XY (10,1.51) (1,2) (100,200.5).",
                                Row::MainEnd};
    setRows(stored);
    EXPECT_EQ(recordAt(1).CmdText, "%KP 10,1.51\r\nKI 1,2\r\nKD 100,200.5\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgServoPID");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "btnLoc(1)")->isChecked());
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(0)")->isEnabled());
    EXPECT_EQ(text(d, "txtKP(1)"), "1.51");
    // 1.51 times 32 is 48.32, so the bar stands at 48, which is 1.5, while the box keeps 1.51.
    EXPECT_EQ(control<QScrollBar>(d, "scrlKP(1)")->value(), 48);
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(rows(), stored);
    EXPECT_EQ(recordAt(1).CmdText, "%KP 10,1.51\r\nKI 1,2\r\nKD 100,200.5\r\n");
}
