// The motor-off-on-error and dual-loop dialogs: the rows and codes their
// DONE gives in the configuration section and the axes a reopened row
// ticks.
#include "LimitsAndServoFixture.h"

#include <QCheckBox>

// Covers two dialogs whose command is a list of 0 and 1 flags, one for each axis of the program.
// The tests tick boxes, press DONE, compare the row with the command text, and reopen the row to
// see the ticks return. The motor-off row names the ticked axes by letter beside the flags; the
// dual-loop row holds the flags alone, so its ticks can come back from nothing else.
TEST_F(ConfigDialogTest, MotorOffOnErrorTicksAxesAndReopensByTheirLetters)
{
    openProgram(3);
    choosePalette(LimitsGroup, " Motor Disable Upon Error");
    QWidget* d = loaded("frmProgLmtOE");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "axisChk(3)")->isEnabled());
    click(d, "axisChk(0)");
    click(d, "axisChk(2)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Shut Motor Off upon Error Axis X, Axis Z: (1,0,1).", QString(),
                                   Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%OE 1,0,1\r\n");

    reopen(1);
    d = loaded("frmProgLmtOE");
    ASSERT_NE(d, nullptr);
    const bool expected[] = {true, false, true, false};
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_EQ(control<QCheckBox>(d, QString("axisChk(%1)").arg(axis))->isChecked(), expected[axis]) << axis;
    // X was ticked by the reopening, so this click clears it: its letter leaves the row and its
    // flag turns to 0, while Z keeps its place.
    click(d, "axisChk(0)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Shut Motor Off upon Error Axis Z: (0,0,1).");
    EXPECT_EQ(recordAt(1).CmdText, "%OE 0,0,1\r\n");
}

TEST_F(ConfigDialogTest, MotorOffOnErrorWithNoAxisTicked)
{
    openProgram(2);
    choosePalette(LimitsGroup, " Motor Disable Upon Error");
    click(loaded("frmProgLmtOE"), "btnDone");
    settle();
    // With no tick a statement is still written, with zeros and no letters, and the blank before
    // the colon stays.
    EXPECT_EQ(rows().value(1), "#Shut Motor Off upon Error : (0,0).");
    EXPECT_EQ(recordAt(1).CmdText, "%OE 0,0\r\n");
}

TEST_F(ConfigDialogTest, DualLoopReopensWithItsFlags)
{
    openProgram(4);
    choosePalette(ServoGroup, " Dual Loop");
    QWidget* d = loaded("frmProgServoDV");
    ASSERT_NE(d, nullptr);
    click(d, "axisChk(0)");
    click(d, "axisChk(3)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Configure Dual Loop(1,0,0,1).");
    EXPECT_EQ(recordAt(1).CmdText, "%DV 1,0,0,1\r\n");

    reopen(1);
    d = loaded("frmProgServoDV");
    ASSERT_NE(d, nullptr);
    const bool expected[] = {true, false, false, true};
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_EQ(control<QCheckBox>(d, QString("axisChk(%1)").arg(axis))->isChecked(), expected[axis]) << axis;
}

TEST_F(ConfigDialogTest, AFourAxisRowReopenedOnTwoAxesWritesTwoFlags)
{
    // W lies above the two axes of this program. Its box comes back ticked but disabled, and DONE
    // writes flags for X and Y alone, so (0,0,0,1) turns into (0,0) and W is lost.
    openProgram(2);
    setRows({Row::ConfigHeader, "#Shut Motor Off upon Error Axis W: (0,0,0,1).", QString(), Row::MainHeader,
             Row::MainEnd});
    reopen(1);
    QWidget* d = loaded("frmProgLmtOE");
    ASSERT_NE(d, nullptr);
    auto* w = control<QCheckBox>(d, "axisChk(3)");
    EXPECT_TRUE(w->isChecked());
    EXPECT_FALSE(w->isEnabled());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Shut Motor Off upon Error : (0,0).");
    EXPECT_EQ(recordAt(1).CmdText, "%OE 0,0\r\n");
}
