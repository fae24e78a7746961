// The home dialog: ADD's rows with the trippoint question, DONE's record,
// the value boxes, reopening and View Code.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "instructions/motion/dialogs/frmProgMotHom.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString HomeTitle = QStringLiteral("#Go Home.");
// Speeds and accelerations stand in the unit of the axis and are scaled by 1000 in the code, so 5
// mm/s becomes 5000. The index search below is in counts and goes into the code unscaled.
const QString HomeZW = QStringLiteral("   ~ Find Home, Axis ZW, speed 5 mm/s, accel 50 mm/s^2.");
const QString IndexY = QStringLiteral("   ~ Find Index, Axis Y, speed -400 count/s.");
const QString EdgeZW =
    QStringLiteral("   ~ Find Edge, Axis ZW, speed 5 mm/s, accel 50 mm/s^2, decel 20 mm/s^2.no trippoint.");
const QString Trippoint = QStringLiteral("Add {After Move} trippoint to the end of single axis move ?");

class HomeDialog : public VectorDialogTest {
protected:
    frmProgMotHom* dialog() const { return FindWidget<frmProgMotHom>("frmProgMotHom"); }
    // Unit 2, mm, is set for X alone, yet the rows for Z and W say mm/s as well: the dialog goes
    // by the unit of axis 0.
    void openFourAxes()
    {
        openProgram(4);
        AxisSetup().AxisUnitCode[0] = 2;
    }
    frmProgMotHom* openDialog()
    {
        openFourAxes();
        choosePalette(" Home");
        return dialog();
    }
    // All four boxes are unticked first, so the result does not depend on what an earlier ADD left
    // ticked. setChecked sets a state where a click would toggle it.
    static void tick(QWidget* d, std::initializer_list<int> axes)
    {
        for (int axis = 0; axis < 4; ++axis)
            control<QCheckBox>(d, QStringLiteral("axisChk(%1)").arg(axis))->setChecked(false);
        for (int axis : axes)
            control<QCheckBox>(d, QStringLiteral("axisChk(%1)").arg(axis))->setChecked(true);
    }
    // type appends to what the box holds, so the box is cleared first. An empty value leaves it
    // empty, and the row then has no such part.
    static void enter(QWidget* d, const QString& box, const QString& value)
    {
        control<QLineEdit>(d, box)->clear();
        type(d, box, value);
    }
    const QStringList statementRows() const
    {
        // The title and three search rows make four. A missing title gives an empty list, so the
        // comparison does not run on unrelated rows.
        const int title = int(rows().indexOf(HomeTitle));
        return title < 0 ? QStringList() : rows().mid(title, 4);
    }
};

}  // namespace

TEST_F(HomeDialog, AddsSearchRowsAndDoneMakesTheirCode)
{
    frmProgMotHom* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "motUnit(0)"), "mm/s");
    // In this dialog btnDone is the ADD button that puts a row in, and btnUpdate is the one that
    // finishes; it is still hidden here.
    EXPECT_EQ(text(d, "btnDone"), "&ADD");
    EXPECT_FALSE(control<QPushButton>(d, "btnUpdate")->isVisibleTo(d));
    tick(d, {2, 3});
    enter(d, "text1(2)", "5");
    enter(d, "text1(3)", "50");
    enter(d, "text1(4)", "");
    // The answer is set before the click, because the question comes up while the click is
    // handled.
    messages.answer(MsgResult::Yes);
    click(d, "btnDone");
    // Find Index locks the speed box: its row carries 400 count/s instead of the 5 typed before,
    // negative once dirOpt(1) is chosen.
    click(d, "typeOpt(2)");
    EXPECT_FALSE(control<QLineEdit>(d, "text1(2)")->isEnabled());
    click(d, "dirOpt(1)");
    tick(d, {1});
    click(d, "btnDone");
    click(d, "typeOpt(1)");
    tick(d, {2, 3});
    // Speed 5 and accel 50 are still in their boxes from the first row, so the edge row gets them
    // too and only decel is new.
    enter(d, "text1(4)", "20");
    messages.answer(MsgResult::No);
    click(d, "btnDone");
    // Three rows but two questions: the index search does not ask about the trippoint.
    EXPECT_EQ(messages.texts(), QStringList({Trippoint, Trippoint}));
    EXPECT_EQ(statementRows(), QStringList({HomeTitle, HomeZW, IndexY, EdgeZW}));

    click(d, "btnUpdate");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    const ProgStatement& record = recordAt(int(rows().indexOf(HomeTitle)));
    EXPECT_EQ(record.InstType, 205);
    EXPECT_EQ(record.NumLines, 4);
    // Part one ends in AMZW because of the Yes, part three stops at BGZW because of the No. SP and
    // AC for Z and W have not changed since part one, so part three writes only DC, 20 * 1000 =
    // 20000. Empty places before the values stand for X and Y.
    EXPECT_EQ(record.CmdText, "%\\SP ,,5000,5000\r\nAC ,,50000,50000\r\nHM\r\nBGZW;AMZW\r\n\\JG ,-400\r\nFIY\r\nBGY\r\n"
                              "\\DC ,,20000,20000\r\nFEZW\r\nBGZW\r\n");

    messages.clear();
    const QStringList before = rows();
    viewCode(int(rows().indexOf(EdgeZW)));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(rows(), before);
    // Shown on its own, the edge row needs its full settings, so SP and AC are there although the
    // record leaves them out at this place.
    EXPECT_EQ(shownCode(), "SP ,,5000,5000\nAC ,,50000,50000\nDC ,,20000,20000\nFEZW\nBGZW");
}

TEST_F(HomeDialog, AnAddWithoutAxesAddsNothing)
{
    frmProgMotHom* d = openDialog();
    ASSERT_NE(d, nullptr);
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"Please select axis/axes for home !!!"}));
    EXPECT_EQ(messages.shown().value(0).title, "Home - Message");
    EXPECT_EQ(rows().indexOf(HomeTitle), -1);
}

TEST_F(HomeDialog, ReopensARowWithTheBoxesItHolds)
{
    openFourAxes();
    // The row has a decel but no accel. The accel box must come back empty, and finishing must not
    // put an accel into the row or the code.
    const QString row = QStringLiteral("   ~ Find Home, Axis X, speed 3 mm/s, decel 20 mm/s^2.");
    setRows({Row::MainHeader, HomeTitle, row, Row::MainEnd});
    reopen(2);
    frmProgMotHom* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Home - Modify");
    EXPECT_EQ(text(d, "text1(3)"), "");
    EXPECT_EQ(text(d, "text1(4)"), "20");
    EXPECT_TRUE(control<QCheckBox>(d, "axisChk(0)")->isChecked());
    // Modifying asks the trippoint question again. Yes keeps the row's plain ending and gives AMX
    // after BGX.
    messages.answer(MsgResult::Yes);
    click(d, "btnUpdate");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList({Trippoint}));
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, HomeTitle, row, Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%\\SP 3000\r\nDC 20000\r\nHM\r\nBGX;AMX\r\n");
}

TEST_F(HomeDialog, ARowWithoutAxesKeepsItsTextAndWritesNoCommand)
{
    openFourAxes();
    const QStringList program = {Row::MainHeader, HomeTitle, "   ~ Find Home, Axis , speed 5 mm/s.", Row::MainEnd};
    setRows(program);
    // Without an axis neither the speed nor the search is written, and just the marks % and
    // backslash remain. The statement still counts its two rows.
    EXPECT_EQ(recordAt(1).CmdText, "%\\");
    EXPECT_EQ(recordAt(1).NumLines, 2);

    reopen(2);
    frmProgMotHom* d = dialog();
    ASSERT_NE(d, nullptr);
    click(d, "btnUpdate");
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"Please select axis/axes for home !!!"}));
    EXPECT_EQ(dialog(), d);
    // The refused dialog stays open, so the test closes it itself; giving up this way must leave
    // the row as it was.
    d->close();
    settle();
    EXPECT_EQ(rows(), program);

    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
}

TEST_F(HomeDialog, ValueBoxesKeepANumberOrAVariablesName)
{
    frmProgMotHom* d = openDialog();
    ASSERT_NE(d, nullptr);
    enter(d, "text1(2)", "5a");
    EXPECT_EQ(text(d, "text1(2)"), "5");
    checkVariableNameCut(d, "text1(2)");
    // A negative speed brings a warning but is not taken out of the box, unlike the letter above
    // and the leading space below, which are dropped.
    enter(d, "text1(2)", "-5");
    EXPECT_EQ(text(d, "text1(2)"), "-5");
    EXPECT_EQ(messages.texts().value(0), "Please enter positive value for speed!");
    enter(d, "text1(2)", " 5");
    EXPECT_EQ(text(d, "text1(2)"), "5");
}

TEST_F(HomeDialog, AOneAxisControllerOffersXAlone)
{
    openProgram(1);
    choosePalette(" Home");
    frmProgMotHom* d = dialog();
    ASSERT_NE(d, nullptr);
    // The axis list and the tick boxes follow the axis count of the controller, so Y is locked
    // with one axis.
    EXPECT_EQ(control<QComboBox>(d, "comboListX")->count(), 1);
    EXPECT_FALSE(control<QCheckBox>(d, "axisChk(1)")->isEnabled());
}
