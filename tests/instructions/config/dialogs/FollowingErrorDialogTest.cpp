// The following-error dialog: ticked axes give their counts, the box in
// user units follows the bar by the controller scale without drifting, and
// a reopened row ticks the axes its list holds.
#include "LimitsAndServoFixture.h"

#include <QCheckBox>
#include <QScrollBar>

// Tests the following-error dialog, where an axis has a tick, a scroll bar in counts and a box in
// user units. The scale in AxisSetup links the two: the box shows counts divided by the scale, and
// text entered in the box is multiplied back. It must be set before the dialog opens. The row and
// the ER command carry counts, and an axis without a tick leaves its field empty.
TEST_F(ConfigDialogTest, FollowingErrorOfOneTickedAxisAmongThree)
{
    openProgram(3);
    // With a scale of 1 the box and the bar show the same number.
    for (int axis = 0; axis < 3; ++axis)
        AxisSetup().CntlrScale[std::size_t(axis)] = 1;
    choosePalette(LimitsGroup, " Following Error");
    QWidget* d = loaded("frmProgLmtER");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "scrlER(1)")->isEnabled());
    click(d, "axisOpt(1)");
    EXPECT_TRUE(control<QWidget>(d, "scrlER(1)")->isEnabled());
    control<QScrollBar>(d, "scrlER(1)")->setValue(250);
    EXPECT_EQ(text(d, "txtER(1)"), "250");
    click(d, "btnLoc(1)");
    click(d, "btnDone");
    settle();
    // The row names the three axes of the program, not just the ticked one; the tick shows solely
    // in the list, where X is empty and the comma for Z is cut.
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Set Error Limit Axis X, Axis Y, Axis Z: (,250).", Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%ER ,250\r\n");

    reopen(1);
    d = loaded("frmProgLmtER");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QCheckBox>(d, "axisOpt(0)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(d, "axisOpt(1)")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "axisOpt(2)")->isChecked());
    EXPECT_EQ(control<QScrollBar>(d, "scrlER(1)")->value(), 250);
}

TEST_F(ConfigDialogTest, FollowingErrorBoxFollowsTheBarByTheScale)
{
    openProgram(1);
    AxisSetup().CntlrScale[0] = 4096;
    choosePalette(LimitsGroup, " Following Error");
    QWidget* d = loaded("frmProgLmtER");
    ASSERT_NE(d, nullptr);
    auto* bar = control<QScrollBar>(d, "scrlER(0)");
    // 1000 / 4096 is shown rounded as 0.2441406, and multiplied back that is 999.9999. If the box
    // wrote its text back to the bar and cut the fraction, the bar would drop to 999.
    bar->setValue(900);
    bar->setValue(1000);
    EXPECT_EQ(bar->value(), 1000);
    EXPECT_EQ(text(d, "txtER(0)"), "0.2441406");
    click(d, "axisOpt(0)");
    click(d, "btnDone");
    settle();
    // A single value keeps a comma behind it, even on one axis.
    EXPECT_EQ(rows().value(1), "#Set Error Limit Axis X: (1000,) Configuration.");
    EXPECT_EQ(recordAt(1).CmdText, "%ER 1000,\r\n");
}

TEST_F(ConfigDialogTest, FollowingErrorRefusesCountsOutsideItsRange)
{
    openProgram(1);
    AxisSetup().CntlrScale[0] = 1000;
    AxisSetup().AxisUnitCode[0] = 2;
    choosePalette(LimitsGroup, " Following Error");
    QWidget* d = loaded("frmProgLmtER");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtER(0)"), "1");
    click(d, "axisOpt(0)");
    auto* box = control<QLineEdit>(d, "txtER(0)");
    // At 1000 counts per mm, 40 is 40000 counts, above the limit of 32767, and 0.0004 is less than
    // one count. Both leave the box at its former 1.
    for (const QString& refused : {QString("40"), QString("0.0004")}) {
        SCOPED_TRACE(refused.toStdString());
        messages.clear();
        box->setText(refused);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().at(0).text, "Error limit out of range [0.001 ~ 32.767] mm !!!");
        EXPECT_EQ(messages.shown().at(0).title, "Error Tolerance - Message");
        EXPECT_EQ(box->text(), "1");
    }
    messages.clear();
    // 2500.4 counts become 2500 on the bar, and the box is rewritten to match, as 2.5.
    box->setText("2.5004");
    EXPECT_EQ(control<QScrollBar>(d, "scrlER(0)")->value(), 2500);
    EXPECT_EQ(box->text(), "2.5");
}

TEST_F(ConfigDialogTest, FollowingErrorOpensWithoutAScale)
{
    openProgram(1);
    // A scale of zero cannot convert counts to units, so the box stays empty and moving the bar
    // raises no message.
    AxisSetup().CntlrScale[0] = 0;
    choosePalette(LimitsGroup, " Following Error");
    QWidget* d = loaded("frmProgLmtER");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(text(d, "txtER(0)"), "");
    control<QScrollBar>(d, "scrlER(0)")->setValue(20);
    EXPECT_EQ(text(d, "txtER(0)"), "");
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ConfigDialogTest, AThreeAxisFollowingErrorReopenedOnTwoAxes)
{
    openProgram(2);
    setRows({Row::MainHeader, "#Set Error Limit Axis X, Axis Y, Axis Z: (1000,,500).", Row::MainEnd});
    // Read from the row, the command still holds the third axis's 500. DONE on two axes drops it
    // and leaves "1000,".
    EXPECT_EQ(recordAt(1).CmdText, "%ER 1000,,500\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgLmtER");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QCheckBox>(d, "axisOpt(0)")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(d, "axisOpt(1)")->isChecked());
    EXPECT_TRUE(messages.texts().isEmpty());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Set Error Limit Axis X, Axis Y: (1000,).");
    EXPECT_EQ(recordAt(1).CmdText, "%ER 1000,\r\n");
}
