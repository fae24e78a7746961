// The feedforward dialog: its two gains per servo axis, their ranges while
// typing, and a reopened statement written back unchanged.
#include "LimitsAndServoFixture.h"

#include <QScrollBar>

// Tests the feedforward dialog through its boxes and the scroll bars tied to them. The motor type
// of each axis is put into the shared AxisSetup before the dialog opens, since it decides which
// boxes are enabled. DONE then writes one statement with two lists, velocity first, which become
// an FV and an FA command. The range is checked on each change of a box, not just at DONE.
TEST_F(ConfigDialogTest, FeedforwardOfTwoServoAxesAmongThree)
{
    openProgram(3);
    AxisSetup().AxisMotorType[0] = 1;
    // This type is not treated as a servo, so the second axis has disabled boxes and an empty
    // field in both lists: (10,,30).
    AxisSetup().AxisMotorType[1] = 2;
    AxisSetup().AxisMotorType[2] = 1;
    choosePalette(ServoGroup, " Feedforward");
    QWidget* d = loaded("frmProgServoFF");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "txtAcc(1)")->isEnabled());
    type(d, "txtVel(0)", "10");
    type(d, "txtVel(2)", "30");
    control<QLineEdit>(d, "txtAcc(0)")->setText("100");
    control<QLineEdit>(d, "txtAcc(2)")->setText("300");
    // The bar follows the text even when it is set from code and not typed.
    EXPECT_EQ(control<QScrollBar>(d, "scrlAcc(2)")->value(), 300);
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(rows().value(1), "#Set Velocity & Acceleration Feedforward Gains (10,,30) (100,,300).");
    EXPECT_EQ(recordAt(1).CmdText, "%FV 10,,30\r\nFA 100,,300\r\n");
}

TEST_F(ConfigDialogTest, FeedforwardRangesWhileTyping)
{
    struct RangeCase {
        const char* box;
        QString accepted;
        QString refused;
        QString message;
    };
    const QList<RangeCase> cases = {
        {"txtAcc(0)", "4097", "4098", "Acceleration out of range [0 ~ 4097] !!!"},
        {"txtVel(0)", "255", "256", "Feedforward velocity out of range [0 ~ 255] !!!"},
    };
    openProgram(1);
    AxisSetup().AxisMotorType[0] = 1;
    choosePalette(ServoGroup, " Feedforward");
    QWidget* d = loaded("frmProgServoFF");
    ASSERT_NE(d, nullptr);
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = control<QLineEdit>(d, c.box);
        box->setText(c.accepted);
        EXPECT_TRUE(messages.texts().isEmpty());
        // One step past the limit, the box returns to the last accepted text. Exactly one message
        // is expected, so putting the old text back must not raise another.
        box->setText(c.refused);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().at(0).text, c.message);
        EXPECT_EQ(messages.shown().at(0).title, "Feedforward - Message");
        EXPECT_EQ(box->text(), c.accepted);
        messages.clear();
    }
}

TEST_F(ConfigDialogTest, AReopenedFeedforwardKeepsItsFractions)
{
    openProgram(2);
    AxisSetup().AxisMotorType[0] = 1;
    AxisSetup().AxisMotorType[1] = 1;
    const QStringList stored = {Row::ConfigHeader, "#Set Velocity & Acceleration Feedforward Gains (2.4,20) (100,0).",
                                QString(), Row::MainHeader, Row::MainEnd};
    setRows(stored);
    EXPECT_EQ(recordAt(1).CmdText, "%FV 2.4,20\r\nFA 100,0\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgServoFF");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtVel(0)"), "2.4");
    // A scroll bar holds whole numbers, so 2.4 shows as 2 there. DONE must take its value from the
    // box: written from the bar, the statement would change to 2 merely by being reopened.
    EXPECT_EQ(control<QScrollBar>(d, "scrlVel(0)")->value(), 2);
    EXPECT_EQ(text(d, "txtAcc(0)"), "100");
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(rows(), stored);
    EXPECT_EQ(recordAt(1).CmdText, "%FV 2.4,20\r\nFA 100,0\r\n");
}
