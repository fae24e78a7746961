// The motion parameters dialog: ADD's rows, DONE's code, the value boxes,
// reopening and View Code.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "instructions/motion/dialogs/frmProgMotPara.h"
#include "instructions/state/AccelDefaults.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString Title = QStringLiteral("#Motion Parameters.");
// A part that is not ticked is missing from its row: acceleration here, deceleration in RowVector,
// speed and deceleration in RowX.
const QString RowY = QStringLiteral("   ~ Parameters: Axis Y, speed 5000 ft/s, decel 5000 ft/s^2.");
const QString RowVector = QStringLiteral("   ~ Parameters: Axis Vector, speed @FEED ft/s, accel 3 ft/s^2.");
const QString RowX = QStringLiteral("   ~ Parameters: Axis X, accel 0.9 ft/s^2.");

class ParametersDialog : public VectorDialogTest {
protected:
    frmProgMotPara* dialog() const { return FindWidget<frmProgMotPara>("frmProgMotPara"); }
    // The scales decide the code expected below: Y gives 5000 * 4000 = 20000000, the vector 3 *
    // 500 = 1500, and X 0.9 * 3 = 2.7, which is cut to 2 rather than rounded to 3.
    frmProgMotPara* openDialog()
    {
        openProgram(2);
        AxisSetup().SetupScale[0] = 3;
        AxisSetup().SetupScale[1] = 4000;
        AxisSetup().AxisUnitCode[0] = 1;
        AxisSetup().AxisUnitCode[1] = 1;
        Prog().ParamVectorScale = 500;
        choosePalette(" Motion Parameters");
        return dialog();
    }
    // A click toggles the box, so it is made only when the state differs from the wanted one. This
    // lets a test name the state it needs without knowing what the previous axis left ticked.
    // Unlike setChecked(), click() also emits clicked().
    static void setTicked(QWidget* d, int index, bool on)
    {
        auto* box = control<QCheckBox>(d, QStringLiteral("motPara(%1)").arg(index));
        if (box->isChecked() != on)
            box->click();
    }
    // Clears first so that the keys replace the old value instead of adding to it. An empty value
    // just empties the box.
    static void enter(QWidget* d, const QString& box, const QString& value)
    {
        control<QLineEdit>(d, box)->clear();
        type(d, box, value);
    }
};

}  // namespace

// The tick box motPara(i) belongs to the value box text1(i + 2): 0 and 2 are speed, 1 and 3
// acceleration, 2 and 4 deceleration.
TEST_F(ParametersDialog, AddsRowsAndDoneGivesTheRebuildsCode)
{
    frmProgMotPara* d = openDialog();
    ASSERT_NE(d, nullptr);
    // The two axes of the program and "Vector".
    EXPECT_EQ(control<QComboBox>(d, "comboListX")->count(), 3);
    choose(d, "comboListX", "Y");
    setTicked(d, 1, false);
    enter(d, "text1(2)", "5000");
    enter(d, "text1(4)", "5000");
    click(d, "btnAdd");
    choose(d, "comboListX", "Vector");
    setTicked(d, 1, true);
    setTicked(d, 2, false);
    // Typed in small letters, the variable name comes out as "@FEED" in the row and as FEED in the
    // code, without the "@".
    enter(d, "text1(2)", "@feed");
    enter(d, "text1(3)", "3");
    click(d, "btnAdd");
    choose(d, "comboListX", "X");
    setTicked(d, 0, false);
    setTicked(d, 2, false);
    // Typed key by key the "0" would go at the ".".
    control<QLineEdit>(d, "text1(3)")->setText("0.9");
    click(d, "btnAdd");
    const int title = int(rows().indexOf(Title));
    ASSERT_GE(title, 0);
    // The rows stand below one title in the order of the ADD clicks, not in axis order.
    EXPECT_EQ(rows().mid(title, 4), QStringList({Title, RowY, RowVector, RowX}));
    // isVisibleTo() asks about the button relative to the dialog, so the result does not depend on
    // the dialog itself being on screen. Once rows are added, DONE is there and Cancel is not.
    EXPECT_TRUE(control<QPushButton>(d, "btnDone")->isVisibleTo(d));
    EXPECT_FALSE(control<QPushButton>(d, "btnCancel")->isVisibleTo(d));

    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(shownCode(), "SP ,20000000 ;DC ,2E+07\nVS FEED*SFV ;VA 1500\nAC 2");
    const ProgStatement& record = recordAt(title);
    EXPECT_EQ(record.InstType, 211);
    // The title counts as well: one title and three parameter rows.
    EXPECT_EQ(record.NumLines, 4);
    // The record opens with "%" and starts the code of each row with a backslash; the shown code
    // has neither.
    EXPECT_EQ(record.CmdText, "%\\SP ,20000000 ;DC ,2E+07\r\n\\VS FEED*SFV ;VA 1500\r\n\\AC 2\r\n");
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(ParametersDialog, TheTickedPartsAndTheBoxRules)
{
    // Index 1 is Y. The default has to be in place before Y is chosen, because the choice fills
    // the acceleration box.
    AccelDefaults().DefaultAccel[1] = "100";
    frmProgMotPara* d = openDialog();
    ASSERT_NE(d, nullptr);
    choose(d, "comboListX", "Y");
    EXPECT_EQ(text(d, "text1(3)"), "100");
    EXPECT_EQ(text(d, "motUnit(1)"), "ft/s^2");
    setTicked(d, 1, false);
    EXPECT_FALSE(control<QLineEdit>(d, "text1(3)")->isEnabled());
    // The emptied deceleration is left out of the row although it is still ticked, and ADD then
    // writes "0" into its box.
    enter(d, "text1(4)", "");
    click(d, "btnAdd");
    EXPECT_EQ(rows().value(int(rows().indexOf(Title)) + 1), "   ~ Parameters: Axis Y, speed 0 ft/s.");
    EXPECT_EQ(text(d, "text1(4)"), "0");

    enter(d, "text1(2)", "-");
    EXPECT_EQ(text(d, "text1(2)"), "");
    enter(d, "text1(2)", "12x");
    EXPECT_EQ(text(d, "text1(2)"), "12");
    checkVariableNameCut(d, "text1(2)");
    messages.clear();
    // setText() brings in the whole value at once, past the key by key typing, and the minus sign
    // still draws the message.
    control<QLineEdit>(d, "text1(4)")->setText("-5");
    EXPECT_EQ(messages.texts(), QStringList({"Please enter positive value for deceleration!"}));

    for (int i = 0; i < 3; ++i)
        setTicked(d, i, false);
    messages.clear();
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList({"Please select motion parameters !!!"}));
}

TEST_F(ParametersDialog, DoneWithoutRowsAsks)
{
    frmProgMotPara* d = openDialog();
    ASSERT_NE(d, nullptr);
    messages.answer(MsgResult::No);
    // Calling the slot directly reaches the question whatever state the button is in. No must keep
    // this same dialog open, and Yes closes it without a row.
    d->btnDone_Click();
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"No motion parameters are defined! Are you sure?"}));
    ASSERT_EQ(dialog(), d);
    messages.answer(MsgResult::Yes);
    d->btnDone_Click();
    settle();
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ParametersDialog, ReopensARowAndGivesItBack)
{
    // Opened only for the set-up that openDialog() makes; the scales must be there before
    // setRows() so that the expected code comes out.
    openDialog();
    dialog()->close();
    settle();
    setRows({Row::MainHeader, Title, RowY, RowVector, RowX, Row::MainEnd});
    // Counting from the header at 0, row 3 is the vector row. Having no deceleration part, it must
    // leave motPara(2) unticked.
    reopen(3);
    frmProgMotPara* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Motion Parameters - Modify");
    EXPECT_EQ(control<QComboBox>(d, "comboListX")->currentText(), "Vector");
    EXPECT_FALSE(control<QCheckBox>(d, "motPara(2)")->isChecked());
    EXPECT_EQ(text(d, "text1(2)"), "@FEED");
    EXPECT_FALSE(control<QPushButton>(d, "btnAdd")->isVisibleTo(d));
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Title, RowY, RowVector, RowX, Row::MainEnd}));
    // The record at the title row carries the code of the whole statement, while View Code on row
    // 2 shows just the part for Y.
    EXPECT_EQ(recordAt(1).CmdText, "%\\SP ,20000000 ;DC ,2E+07\r\n\\VS FEED*SFV ;VA 1500\r\n\\AC 2\r\n");

    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(shownCode(), "SP ,20000000 ;DC ,2E+07");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Title, RowY, RowVector, RowX, Row::MainEnd}));
}
