// The motor and drive dialogs: their rows and codes, the two-row motor
// statement's replacement, and the drive's polarity and no-axis question.
#include "ConfigDialogFixture.h"

#include "instructions/config/DriveEnable.h"

#include <QCheckBox>

TEST_F(ConfigDialogTest, OneStepperAxis)
{
    openProgram(1);
    QWidget* d = openEntry(" Motor", "frmProgCfgMT");
    ASSERT_NE(d, nullptr);
    // Index 0 is X, so with a one-axis program the frame of the second axis is disabled.
    EXPECT_FALSE(control<QWidget>(d, "framAxis(1)")->isEnabled());
    click(d, "xMotor(2)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Configure motor type (2).");
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%MT 2\r\n");
    reopen(1);
    d = loaded("frmProgCfgMT");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "xMotor(2)")->isChecked());
}

// A switched-off motor adds a second row, but both rows belong to one statement, whose single
// record holds the MT and the MO command.
TEST_F(ConfigDialogTest, MotorsSwitchedOffTakeASecondRow)
{
    openProgram(3);
    QWidget* d = openEntry(" Motor", "frmProgCfgMT");
    ASSERT_NE(d, nullptr);
    click(d, "zMotor(2)");
    click(d, "mtrOff(1)");
    click(d, "btnDone");
    settle();
    // The wording differs by a letter's case: "Motor Type" heads the two-row form, "motor type"
    // the one-row form. The comparison is exact.
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Motor Type (1,1,2).", "   ~ Motor OFF - Y.",
                                   QString(), Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%MT 1,1,2\r\n\\MO Y\r\n");

    // Row 2 is the "Motor OFF" line. Reopening from it must still load the whole statement, motor
    // types included.
    reopen(2);
    d = loaded("frmProgCfgMT");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "zMotor(2)")->isChecked());
    auto* off = control<QCheckBox>(d, "mtrOff(1)");
    EXPECT_TRUE(off->isChecked());
    // Without a switched-off motor the statement shrinks to one row, so DONE has to remove the
    // second row as well: the list goes from six rows to five.
    off->setChecked(false);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure motor type (1,1,2).", QString(), Row::MainHeader,
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%MT 1,1,2\r\n");
}

// The polarity outlives the dialog in DriveEnable(): confirming a low-output statement makes the
// next new drive statement start as low output, without a click on the option.
TEST_F(ConfigDialogTest, DrivesFollowThePolarityOfTheLastDriveStatement)
{
    openProgram(4);
    QWidget* d = openEntry(" Drive", "frmProgCfgDv");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "btnLoc(1)")->isChecked());
    // Axes 0 and 2 are X and Z. The polarity is left alone, which gives the high-output form and
    // the command SH.
    click(d, "axisChk(0)");
    click(d, "axisChk(2)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Enable Drive (High Output) - XZ.", Row::MainEnd}));
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%SH XZ\r\n");

    setRows({Row::MainHeader, "#Enable Drive (High Output) - XZ.", "#Enable Drive (Low Output) - W.", Row::MainEnd});
    reopen(2);
    d = loaded("frmProgCfgDv");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "optSet(1)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(d, "axisChk(3)")->isChecked());
    // DONE without a change is enough to store the polarity of the reopened statement.
    click(d, "btnDone");
    settle();
    EXPECT_EQ(DriveEnable().DriveEnablePolarity, 1);

    d = openEntry(" Drive", "frmProgCfgDv");
    ASSERT_NE(d, nullptr);
    click(d, "axisChk(0)");
    click(d, "btnDone");
    settle();
    // The header and the two stored drives take rows 0 to 2, so the new one is row 3. For low
    // output the enabling command is MO instead of SH.
    EXPECT_EQ(rows().value(3), "#Enable Drive (Low Output) - X.");
    window->model().seleEdit();
    EXPECT_EQ(recordAt(3).CmdText, "%MO X\r\n");
}

// No keeps the dialog open for another try; Yes closes it, and no row is written because there is
// no axis to name.
TEST_F(ConfigDialogTest, ADriveWithoutAxesAsksFirst)
{
    openProgram(2);
    QWidget* d = openEntry(" Drive", "frmProgCfgDv");
    ASSERT_NE(d, nullptr);
    messages.answer(MsgResult::No);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList{"No axis is selected ! Are you sure ?"});
    EXPECT_EQ(messages.shown().last().title, "Drive - Message");
    ASSERT_EQ(loaded("frmProgCfgDv"), d);
    messages.answer(MsgResult::Yes);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgDv"), nullptr);
    EXPECT_TRUE(rows().isEmpty());
}

// The row has a complete record with its own code, but no dialog to edit it, so reopening ends in
// a message.
TEST_F(ConfigDialogTest, AResetRowCannotBeReopened)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Reset Controller.", QString(), Row::MainHeader, Row::MainEnd});
    EXPECT_EQ(recordAt(1).InstType, 9);
    EXPECT_EQ(recordAt(1).Layer, -1);
    EXPECT_EQ(recordAt(1).CmdText, "%RS\r\n");
    reopen(1);
    EXPECT_EQ(messages.texts(), QStringList{"The selected program statement cannot be modified!"});
}
