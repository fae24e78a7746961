// The single-axis move dialog: ADD's rows with the trippoint question, the
// code of the statement, the value boxes, reopening and View Code.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "instructions/motion/dialogs/frmProgMotJog.h"
#include "instructions/state/AccelDefaults.h"
#include "setup/AxisSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

const QString SingleAxisTitle = QStringLiteral("#Single Axis Move.");
const QString AbsoluteY = QStringLiteral(
    "   ~ jog, Axis Y, Absolute  2.5 cm, speed 4 cm/s, accel 40 cm/s^2, decel 40 cm/s^2, smoothness 64.");
const QString IncrementalY = QStringLiteral(
    "   ~ jog, Axis Y, Incremental  -1 cm, speed 4 cm/s, accel 40 cm/s^2, decel 40 cm/s^2, smoothness 64.");
const QString SpeedX = QStringLiteral("   ~ jog, Axis X, By speed 3 in/s, smoothness 0.");
// Y has a scale of 2000, so 2.5 cm gives PA 5000, speed 4 gives 8000 and 40 gives 80000.
// Smoothness 64 becomes .75, which is 1 - 64/256, and 0 becomes 1. The second row repeats none of
// the unchanged values and adds just PR -2000. X has a scale of 500, so speed 3 gives JG 1500, and
// a move by speed ends without AM.
const QString Code = QStringLiteral("%\\SP ,8000\r\nAC ,80000\r\nDC ,80000\r\nIT ,.75\r\nPA ,5000\r\nBGY;AMY\r\n"
                                    "\\PR ,-2000\r\nBGY;AMY\r\n\\ITX=1.\r\nJG 1500\r\nBGX\r\n");
const QString Trippoint = QStringLiteral("Add {After Move} trippoint to the end of single axis move ?");

class SingleAxisDialog : public VectorDialogTest {
protected:
    frmProgMotJog* dialog() const { return FindWidget<frmProgMotJog>("frmProgMotJog"); }
    // Kept apart from openDialog() for the tests that start from finished rows. Unit code 0 reads
    // as in for X and 3 as cm for Y.
    void openTwoAxes()
    {
        openProgram(2);
        AxisSetup().SetupScale[0] = 500;
        AxisSetup().SetupScale[1] = 2000;
        AxisSetup().AxisUnitCode[0] = 0;
        AxisSetup().AxisUnitCode[1] = 3;
    }
    frmProgMotJog* openDialog()
    {
        openTwoAxes();
        choosePalette(" Single Axis Move");
        return dialog();
    }
    // The title is row 1 and the moves are rows 2 to 4; the tests use these numbers directly.
    QStringList program() const { return {Row::MainHeader, SingleAxisTitle, AbsoluteY, IncrementalY, SpeedX, Row::MainEnd}; }
    static void enter(QWidget* d, const QString& box, const QString& value)
    {
        control<QLineEdit>(d, box)->clear();
        type(d, box, value);
    }
};

}  // namespace

TEST_F(SingleAxisDialog, TheRebuildMakesTheStatementsCode)
{
    openTwoAxes();
    setRows(program());
    EXPECT_EQ(recordAt(1).InstType, 206);
    EXPECT_EQ(recordAt(1).NumLines, 4);
    EXPECT_EQ(recordAt(1).CmdText, Code);
}

TEST_F(SingleAxisDialog, ReopensEachRowAndDoneGivesItBack)
{
    openTwoAxes();
    setRows(program());
    reopen(3);
    frmProgMotJog* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Single Axis Move - Modify");
    EXPECT_TRUE(control<QRadioButton>(d, "typeOpt(1)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "dirOpt(1)")->isChecked());
    // The row holds "-1", but the dialog splits it: the sign goes to dirOpt(1) and the box shows
    // the bare number.
    EXPECT_EQ(text(d, "text1(1)"), "1");
    EXPECT_EQ(text(d, "motUnit(3)"), "cm");
    for (int row : {2, 3, 4}) {
        if (!dialog())
            reopen(row);
        // The move by speed in row 4 asks no trippoint question, so an answer queued for it would
        // not be used up.
        if (row != 4)
            messages.answer(MsgResult::Yes);
        click(dialog(), "btnDone");
        settle();
        EXPECT_EQ(dialog(), nullptr) << row;
        EXPECT_EQ(rows(), program()) << row;
    }
    EXPECT_EQ(recordAt(1).CmdText, Code);
}

TEST_F(SingleAxisDialog, ABySpeedRowKeepsItsNoTrippointEnding)
{
    openTwoAxes();
    // SpeedX itself has no such ending. The dialog must carry it over from the row, since no
    // question is asked that could bring it back.
    const QString ended = SpeedX + "no trippoint.";
    setRows({Row::MainHeader, SingleAxisTitle, ended, Row::MainEnd});
    reopen(2);
    ASSERT_NE(dialog(), nullptr);
    click(dialog(), "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, SingleAxisTitle, ended, Row::MainEnd}));
}

TEST_F(SingleAxisDialog, ADeclinedTrippointEndsEveryLaterRow)
{
    frmProgMotJog* d = openDialog();
    ASSERT_NE(d, nullptr);
    // The minus sign of the distance switches the direction to dirOpt(1) on ADD. That direction
    // stays, so the following move by speed turns the speed of 1 into -1.
    enter(d, "text1(1)", "-2");
    enter(d, "text1(2)", "1");
    messages.answer(MsgResult::No);
    click(d, "btnAdd");
    EXPECT_TRUE(control<QRadioButton>(d, "dirOpt(1)")->isChecked());
    click(d, "jogOpt(1)");
    click(d, "btnAdd");
    // The question came up for the first ADD alone, yet the second row ends in "no trippoint" too:
    // the refusal is remembered.
    EXPECT_EQ(messages.texts(), QStringList({Trippoint}));
    const int title = int(rows().indexOf(SingleAxisTitle));
    ASSERT_GE(title, 0);
    EXPECT_EQ(rows().value(title + 1),
              "   ~ jog, Axis X, Incremental  -2 in, speed 1 in/s, smoothness 0.no trippoint.");
    // The first ADD has written "0" into the empty acceleration and deceleration boxes.
    EXPECT_EQ(rows().value(title + 2),
              "   ~ jog, Axis X, By speed -1 in/s, accel 0 in/s^2, decel 0 in/s^2, smoothness 0.no trippoint.");
    click(d, "btnDone");
    settle();
    // With the X scale of 500, -2 gives PR -1000 and -1 gives JG -500. Neither part has an AM
    // after BGX. The second part brings in the new zeros for AC and DC but does not repeat IT,
    // which is unchanged.
    EXPECT_EQ(recordAt(title).CmdText, "%\\SP 500\r\nIT 1.\r\nPR -1000\r\nBGX\r\n\\AC 0\r\nDC 0\r\nJG -500\r\nBGX\r\n");
}

TEST_F(SingleAxisDialog, ByspeedLeavesTheDistanceAlone)
{
    frmProgMotJog* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "text1(3)"), "");
    click(d, "jogOpt(1)");
    EXPECT_FALSE(control<QLineEdit>(d, "text1(1)")->isEnabled());
    // setText() reaches the box although it is disabled. Unlike the distance in the incremental
    // case, this -3 must not switch the direction, so the speed stays positive and dirOpt(0) stays
    // checked.
    control<QLineEdit>(d, "text1(1)")->setText("-3");
    enter(d, "text1(2)", "3");
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(rows().value(int(rows().indexOf(SingleAxisTitle)) + 1), SpeedX);
    EXPECT_TRUE(control<QRadioButton>(d, "dirOpt(0)")->isChecked());
}

TEST_F(SingleAxisDialog, ValueBoxesAndTheSmoothnessRange)
{
    AccelDefaults().DefaultAccel[1] = "7";
    frmProgMotJog* d = openDialog();
    ASSERT_NE(d, nullptr);
    choose(d, "comboListX", "Y");
    EXPECT_EQ(text(d, "text1(3)"), "7");
    EXPECT_EQ(text(d, "motUnit(0)"), "cm/s");
    // A box whose value is zero, even when written "0.0", is replaced by the first key; otherwise
    // the text would become "0.05".
    control<QLineEdit>(d, "text1(1)")->setText("0.0");
    type(d, "text1(1)", "5");
    EXPECT_EQ(text(d, "text1(1)"), "5");
    checkVariableNameCut(d, "text1(2)");
    enter(d, "text1(2)", "4-");
    EXPECT_EQ(text(d, "text1(2)"), "4-");

    control<QLineEdit>(d, "txtSmooth")->clear();
    // The third key takes the value from 30 to 300, beyond 255. The box then falls back to "0",
    // not to the last valid number, and the scroll bar goes with it.
    type(d, "txtSmooth", "300");
    EXPECT_EQ(messages.texts().value(0), "Input value exceeds the range (0-255) !!!");
    EXPECT_EQ(messages.shown().value(0).title, "Single Axis Move Message");
    EXPECT_EQ(text(d, "txtSmooth"), "0");
    EXPECT_EQ(control<QScrollBar>(d, "smooth")->value(), 0);
}
