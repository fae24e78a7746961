// The servo offset dialog: only servo axes are offered, a reopened
// statement keeps its volts, and DONE refuses what is no voltage.
#include "LimitsAndServoFixture.h"

#include <QLabel>
#include <QScrollBar>

// Drives the offset box and whole-volt scroll bar of each axis, then checks the statement row and
// the %OF code that DONE writes. The motor types go into AxisSetup() before the dialog opens,
// because loading decides from them which axes are offered. Reopening runs the other way, from the
// stored row back into boxes and bars.
TEST_F(ConfigDialogTest, ServoOffsetOffersOnlyServoAxes)
{
    openProgram(2);
    AxisSetup().AxisMotorType[0] = 1;
    AxisSetup().AxisMotorType[1] = 2;
    choosePalette(ServoGroup, " Offset");
    QWidget* d = loaded("frmProgServoOF");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtVel(0)"), "0");
    EXPECT_FALSE(control<QWidget>(d, "txtVel(1)")->isEnabled());
    EXPECT_TRUE(control<QLabel>(d, "Label1(1)")->isHidden());
    EXPECT_FALSE(control<QLabel>(d, "Label1(0)")->isHidden());
    type(d, "txtVel(0)", "1.5");
    EXPECT_EQ(control<QScrollBar>(d, "scrlVel(0)")->value(), 2);
    EXPECT_EQ(text(d, "txtVel(0)"), "2");
    // The bar already stands at 2, the rounded value of 1.5, so it does not move and the box keeps
    // its fraction.
    control<QLineEdit>(d, "txtVel(0)")->setText("1.5");
    EXPECT_EQ(text(d, "txtVel(0)"), "1.5");
    click(d, "btnDone");
    settle();
    // Y is no servo axis, yet its comma stays, so the values keep their axis positions.
    EXPECT_EQ(rows().value(1), "#Set Bias Voltage in Motor Command Output( 1.5,).");
    EXPECT_EQ(recordAt(1).CmdText, "%OF 1.5,\r\n");
}

TEST_F(ConfigDialogTest, ServoOffsetReopensWithItsVoltsAndWritesThemBack)
{
    openProgram(2);
    AxisSetup().AxisMotorType[0] = 1;
    AxisSetup().AxisMotorType[1] = 1;
    const QStringList stored = {Row::ConfigHeader, "#Set Bias Voltage in Motor Command Output( 1.5,-2).", QString(),
                                Row::MainHeader, Row::MainEnd};
    setRows(stored);
    // The code rebuilt from the text alone must equal the code DONE writes below.
    EXPECT_EQ(recordAt(1).CmdText, "%OF 1.5,-2\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgServoOF");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtVel(0)"), "1.5");
    EXPECT_EQ(text(d, "txtVel(1)"), "-2");
    EXPECT_EQ(control<QScrollBar>(d, "scrlVel(1)")->value(), -2);
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(rows(), stored);
    EXPECT_EQ(recordAt(1).CmdText, "%OF 1.5,-2\r\n");
}

TEST_F(ConfigDialogTest, ServoOffsetRangeWhileTypingAndAtDone)
{
    openProgram(1);
    AxisSetup().AxisMotorType[0] = 1;
    choosePalette(ServoGroup, " Offset");
    QWidget* d = loaded("frmProgServoOF");
    ASSERT_NE(d, nullptr);
    auto* box = control<QLineEdit>(d, "txtVel(0)");
    // The limit itself is accepted; only what lies beyond it brings the message and puts the box
    // back to -10.
    box->setText("-10");
    EXPECT_TRUE(messages.texts().isEmpty());
    box->setText("-10.5");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, "Offset voltage out of range [-10 ~ 10] !!!");
    EXPECT_EQ(messages.shown().at(0).title, "Offset - Message");
    EXPECT_EQ(box->text(), "-10");
    messages.clear();
    box->setText("1");
    box->setText("1x");
    click(d, "btnDone");
    settle();
    // Typing and DONE together give exactly one message for 1x, and the dialog stays open for
    // correction.
    EXPECT_EQ(messages.texts(), QStringList{"Offset voltage out of range [-10 ~ 10] !!!"});
    EXPECT_NE(loaded("frmProgServoOF"), nullptr);
}
