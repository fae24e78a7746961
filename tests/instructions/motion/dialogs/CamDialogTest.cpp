// The electronic CAM dialogs: the chooser and its hand-over, the definition
// with its table window, engage and disengage, the exit, and the rebuild and
// reopening of each.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "instructions/motion/CamState.h"
#include "setup/AxisSetup.h"
#include "support/LayoutCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

// A definition with two slaves takes two rows in the program list, this title and the detail row
// below it. One with a single slave fits in one row, as the last CAM test shows.
const QString Title = QStringLiteral("#Define Electronic CAM Motion.");
// The numbers come from defineSample() and the scales in openThreeAxes(). EM uses SetupScale: Y's
// net change 4 * 200 = 800, master Z's cycle 12 * 50 = 600. EP uses CntlrScale: 12 / 3 points = 4
// per step, 4 * 40 = 160, and the offset 1.5 * 40 = 60. ET[1] is X 1 * 100 and Y 1.5 * 200, and
// the blank Y cell of point 2 counts as 0. A changed scale or input means working out this text
// and DefinitionCode again.
const QString Detail = QStringLiteral("   ~ Master Axis Z, Slave axes XY, (EM 0,800,600 EP 160,60 ET[0]=0,0 "
                                      "ET[1]=100,300 ET[2]=200,0 ET[3]=100,800).");
// The numbers of Detail in the form CmdText stores: a leading % and a CRLF after each command.
// View Code shows the same commands without the %, so its test spells them out separately.
const QString DefinitionCode = QStringLiteral("%EA Z\r\nEM 0,800,600\r\nEP 160,60\r\nET[0]=0,0\r\nET[1]=100,300\r\n"
                                              "ET[2]=200,0\r\nET[3]=100,800\r\nEB 1\r\n");

// Forms and controls are looked up by object name, so a rename shows up when the tests run and not
// when they compile. The helpers work on the fixture's shared program, axis and CAM state, and the
// tests open a program before using them.
class CamDialog : public VectorDialogTest {
protected:
    // Null once the form is gone, which is how the tests check that a dialog has closed.
    static QWidget* named(const QString& form) { return FindWidget<QWidget>(form); }
    // Three axes: SetupScale X 100, Y 200, Z 50, CntlrScale Z 40, units X inch and Y mm.
    void openThreeAxes()
    {
        // The scales differ from axis to axis, and Z's two scales differ from each other, so a
        // value converted with the wrong one gives a wrong number in the expected rows.
        openProgram(3);
        AxisSetup().SetupScale = {100, 200, 50, 1000};
        AxisSetup().CntlrScale[2] = 40;
        AxisSetup().AxisUnitCode = {0, 2, 0, 0};
    }
    // The chooser from the palette, its option chosen and OK pressed.
    QWidget* choose(int option)
    {
        choosePalette(" Electronic CAM");
        QWidget* chooser = named("frmProgMotCAM");
        if (!chooser)
            return nullptr;
        // Option 0 leads to the definition, 1 to engage, 2 to disengage and 3 is the exit.
        click(chooser, QStringLiteral("optECAM(%1)").arg(option));
        click(chooser, "btnDone");
        settle();
        // Good for a null check only: the chooser has been closed by its OK button, and callers
        // look up the form that follows it by name.
        return chooser;
    }
    static QTableWidget* grid(QWidget* table) { return control<QTableWidget>(table, "gridECAM"); }
    static QString cell(QWidget* table, int row, int column)
    {
        const QTableWidgetItem* item = grid(table)->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    static void typeCell(QWidget* table, int row, int column, const QString& keys)
    {
        // The keys go to the table itself and not to a cell editor, so the current cell decides
        // where they land.
        grid(table)->setCurrentCell(row, column);
        QTest::keyClicks(grid(table), keys);
    }
    // The definition's master Z with the slaves X and Y and `points` points.
    static void masterZWithXY(QWidget* d, const QString& points)
    {
        // The qualifier is needed because choose(int) above hides the base class's combo box
        // helper of the same name.
        VectorDialogTest::choose(d, "comboMaster", "Z");
        // A click toggles the box, so both slaves must still be unchecked here, as they are in a
        // newly opened definition.
        click(d, "checkSlave(0)");
        click(d, "checkSlave(1)");
        type(d, "txtNumData", points);
    }
    // The first check's input: master Z, slaves X and Y, cycle 12, offset
    // 1.5, 3 points, Y's net change 4, and the table typed and confirmed.
    void defineSample(QWidget* d)
    {
        masterZWithXY(d, "3");
        type(d, "txtCM", "12");
        type(d, "txtOffset", "1.5");
        click(d, "btnData");
        QWidget* table = named("frmProgCAMdat");
        // A failed ASSERT leaves only this helper. The calling test carries on, and its later
        // checks run without the table.
        ASSERT_NE(table, nullptr);
        // One line per point 0 to 3, X before Y. Y is left blank at point 2 to show that an empty
        // cell is accepted and becomes 0 in the code.
        const char* cells[4][2] = {{"0", "0"}, {"1", "1.5"}, {"2", ""}, {"1", "4"}};
        // Row 0 of the grid holds the headings and column 0 the point numbers, hence the + 1 on
        // both indexes.
        for (int point = 0; point < 4; ++point)
            for (int slave = 0; slave < 2; ++slave)
                typeCell(table, point + 1, slave + 1, cells[point][slave]);
        click(table, "btnDone");
        settle();
        // A net change typed last and still in its box counts at DONE.
        type(d, "txtCS(1)", "4");
    }
};

}  // namespace

// Takes one definition the whole way round: typed in, written as two rows and one statement,
// rebuilt from the rows alone, then reopened from either row and confirmed without a change. Rows
// and code must come out identical at each stage, so a rounding or formatting difference between
// writing and reading back shows up here.
TEST_F(CamDialog, TheDefinitionWithItsTableGivesTheTwoRowsAndTheRebuildTheSameCode)
{
    openThreeAxes();
    ASSERT_NE(choose(0), nullptr);
    QWidget* d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(named("frmProgMotCAM"), nullptr);
    masterZWithXY(d, "3");
    click(d, "btnData");
    QWidget* table = named("frmProgCAMdat");
    ASSERT_NE(table, nullptr);
    // The definition is locked while its table window is open and must be released on Cancel as
    // well as on DONE.
    EXPECT_FALSE(d->isEnabled());
    EXPECT_EQ(LayoutProblems(table), QStringList());
    EXPECT_EQ(cell(table, 0, 0), "  Data");
    EXPECT_EQ(cell(table, 0, 1), "    X (in)");
    EXPECT_EQ(cell(table, 0, 2), "    Y (mm)");
    EXPECT_EQ(cell(table, 1, 0), "     0");
    EXPECT_EQ(cell(table, 4, 0), "     3");
    // Three points need four rows, 0 to 3, since both ends of the cycle are listed, and the
    // heading row makes five.
    EXPECT_EQ(grid(table)->rowCount(), 5);
    click(table, "btnCancel");
    settle();
    EXPECT_TRUE(d->isEnabled());
    click(d, "btnCancel");
    settle();

    choose(0);
    d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    defineSample(d);
    // A tab follows each cell, the blank one included, and a carriage return separates the points.
    // Point 2 therefore reads "2", tab, tab.
    EXPECT_EQ(Cam().CamTableText, "0\t0\t\r1\t1.5\t\r2\t\t\r1\t4\t");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(named("frmProgMotCAM1"), nullptr);
    const int at = int(rows().indexOf(Title));
    ASSERT_GE(at, 0) << rows().join('|').toStdString();
    EXPECT_EQ(rows().value(at + 1), Detail);
    // The new statement is the last one stored, so it is found through StatementCount whatever row
    // it was given in the list.
    EXPECT_EQ(Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1)).CmdText, DefinitionCode);

    // Wiping the CAM state first proves that the rebuild takes the master and slaves from the row
    // text and not from what the dialog left behind.
    Cam() = {};
    window->model().seleEdit();
    EXPECT_EQ(recordAt(at).CmdText, DefinitionCode);
    EXPECT_EQ(recordAt(at).NumLines, 1);
    EXPECT_EQ(recordAt(at).StmtText, Title + Detail);
    // Both rows belong to one statement. Were the detail row given its own, the statements after
    // it would be shifted by one.
    EXPECT_EQ(Prog().LineToStatement.at(std::size_t(at + 1)), Prog().LineToStatement.at(std::size_t(at)));
    EXPECT_EQ(Cam().CamSlaveAxes, "XY");
    EXPECT_EQ(Cam().CamMasterAxis, "Z");

    // Either row opens the definition, and the selection ends on the detail row in both cases.
    for (int opened : {at + 1, at}) {
        SCOPED_TRACE(opened);
        reopen(opened);
        d = named("frmProgMotCAM1");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Prog().SelectedRow, at + 1);
        EXPECT_EQ(text(d, "txtCM"), "12");
        EXPECT_EQ(text(d, "txtOffset"), "1.5");
        EXPECT_EQ(text(d, "txtNumData"), "3");
        EXPECT_EQ(text(d, "txtCS(0)"), "0");
        EXPECT_EQ(text(d, "txtCS(1)"), "4");
        // -1 marks a definition that was opened from the two-row form; the single-row form gives
        // 0.
        EXPECT_EQ(Cam().CamDefTwoRow, -1);
        click(d, "btnData");
        QWidget* reopened = named("frmProgCAMdat");
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(cell(reopened, 2, 2), "1.5");
        // The cell was typed blank, but the row text holds 0 for it, so it comes back as 0.
        EXPECT_EQ(cell(reopened, 3, 2), "0");
        click(reopened, "btnDone");
        settle();
        click(d, "btnDone");
        settle();
        EXPECT_EQ(rows().value(at), Title);
        EXPECT_EQ(rows().value(at + 1), Detail);
        EXPECT_EQ(recordAt(at).CmdText, DefinitionCode);
    }
}

// A confirmed table is valid only for the number of points and the slaves it was made for.
// Changing either afterwards must stop DONE, leave the form open and add no rows, until the table
// is confirmed again.
TEST_F(CamDialog, TheDefinitionRefusesATableMadeForOtherPointsOrSlaves)
{
    openThreeAxes();
    choose(0);
    QWidget* d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    masterZWithXY(d, "2");
    type(d, "txtCM", "12");
    click(d, "btnData");
    QWidget* table = named("frmProgCAMdat");
    ASSERT_NE(table, nullptr);
    for (int point = 1; point <= 3; ++point) {
        typeCell(table, point, 1, QString::number(point));
        typeCell(table, point, 2, QString::number(point * 10));
    }
    click(table, "btnDone");
    settle();
    const QStringList before = rows();

    // Three points would need four table rows, while the confirmed table has the three of a
    // two-point cycle.
    control<QLineEdit>(d, "txtNumData")->setText("3");
    messages.clear();
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"Reading electronic CAM row data error !!!"}));
    EXPECT_EQ(named("frmProgMotCAM1"), d);

    control<QLineEdit>(d, "txtNumData")->setText("2");
    // With the points back at 2, only the slaves differ: this click unchecks X and leaves Y alone.
    click(d, "checkSlave(0)");
    messages.clear();
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"Reading electronic CAM row data error !!!"}));
    EXPECT_EQ(rows(), before);
    click(d, "btnData");
    table = named("frmProgCAMdat");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(grid(table)->columnCount(), 2);
    // The kept values follow their axis and not their column: Y's 10 to 30 move to column 1 now
    // that X is gone.
    EXPECT_EQ(cell(table, 0, 1), "    Y (mm)");
    EXPECT_EQ(cell(table, 1, 1), "10");
    EXPECT_EQ(cell(table, 3, 1), "30");
    click(table, "btnCancel");
    settle();
}

// Text out of range is replaced by 0 with a message, whether typed, inserted or set by the
// program. An empty box stays empty and raises nothing.
TEST_F(CamDialog, ThePointsBoxTakesAWholeNumberUpTo256)
{
    openThreeAxes();
    choose(0);
    QWidget* d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    auto* points = control<QLineEdit>(d, "txtNumData");
    // The cases share one box and run in order, so some clear or select the old text first. Typing
    // 257 passes through 2 and 25, which are accepted, and gives one message at the last digit.
    const struct {
        std::function<void()> enter;
        const char* shown;
        bool refused;
    } cases[] = {
        {[&] { type(d, "txtNumData", "3"); }, "3", false},
        {[&] { points->setText("256"); }, "256", false},
        {[&] { points->clear(); type(d, "txtNumData", "257"); }, "0", true},
        {[&] { points->selectAll(); points->insert("2.5"); }, "0", true},
        {[&] { points->setText("-1"); }, "0", true},
        {[&] { points->clear(); }, "", false},
    };
    for (const auto& c : cases) {
        messages.clear();
        c.enter();
        EXPECT_EQ(points->text(), c.shown);
        EXPECT_EQ(messages.texts(), c.refused ? QStringList({"Number of ECAM data out of range [0-256] !!!"})
                                              : QStringList());
    }
}

// Follows one small table through typing, copy, paste and clear. The grid is never reset between
// steps, so each expected value depends on the ones before it.
TEST_F(CamDialog, TheTableTakesNumberKeysAndCopiesPastesAndClearsTheSelectedBlock)
{
    openThreeAxes();
    // Three lines for a table of four rows: the stored values fill points 0 to 2, and point 3
    // starts out blank.
    Cam().CamTableText = "1\t2\t\r3\t4\t\r5\t6\t";
    Cam().CamTableSlaves = "XY";
    choose(0);
    QWidget* d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    masterZWithXY(d, "3");
    click(d, "btnData");
    QWidget* table = named("frmProgCAMdat");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(cell(table, 3, 2), "6");
    EXPECT_EQ(cell(table, 4, 1), "");
    // The letter and the space are dropped and typing goes on after them, so "-1a.5 " leaves
    // "-1.5".
    typeCell(table, 4, 1, "-1a.5 ");
    EXPECT_EQ(cell(table, 4, 1), "-1.5");
    grid(table)->setCurrentCell(4, 1);
    QTest::keyClick(grid(table), Qt::Key_Backspace);
    EXPECT_EQ(cell(table, 4, 1), "-1.");

    // The copied block is 1 2 over 3 4. Pasted into rows 3 and 4 it replaces 5 6 and the remains
    // of the typed number.
    grid(table)->clearSelection();
    grid(table)->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    click(table, "btnCopy");
    grid(table)->clearSelection();
    grid(table)->setRangeSelected(QTableWidgetSelectionRange(3, 1, 4, 2), true);
    click(table, "btnPaste");
    EXPECT_EQ(cell(table, 3, 1), "1");
    EXPECT_EQ(cell(table, 4, 2), "4");
    // Paste fills no more than the selection: with one cell selected, only the block's first
    // value, 1, is written and the row below keeps its 3.
    grid(table)->clearSelection();
    grid(table)->setRangeSelected(QTableWidgetSelectionRange(1, 2, 1, 2), true);
    click(table, "btnPaste");
    EXPECT_EQ(cell(table, 1, 2), "1");
    EXPECT_EQ(cell(table, 2, 1), "3");
    grid(table)->clearSelection();
    grid(table)->setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 1), true);
    click(table, "btnClear");
    EXPECT_EQ(cell(table, 2, 1), "");
    EXPECT_EQ(cell(table, 3, 1), "");
    EXPECT_EQ(cell(table, 2, 2), "4");
    click(table, "btnDone");
    settle();
    // Cleared cells stay in the text as empty fields, so the columns after them don't move: point
    // 1 is an empty X, then 4.
    EXPECT_EQ(Cam().CamTableText, "1\t1\t\r\t4\t\r\t2\t\r3\t4\t");
}

// New engage and disengage rows take their slaves from the current CAM state, while a reopened row
// uses the slaves written in its own text. The boxes are numbered by slave, but the code has one
// field per controller axis, so W's value goes in the fourth field and Y and Z stay empty.
TEST_F(CamDialog, EngageAndDisengageTakeTheRunsSlavesOrTheirRowsOwn)
{
    openProgram(4);
    // Only X and W matter here: X 1.5 * 400 = 600 and W -2 * 250 = -500 for engage, X 0.5 * 400 =
    // 200 for disengage.
    AxisSetup().CntlrScale = {400, 1000, 1000, 250};
    Cam().CamMasterAxis = "Y";
    Cam().CamSlaveAxes = "XW";
    const QString engage = "#Electronic CAM - Engage Slave(s)XW (600,,,-500) to Master Y.";
    const QString disengage = "#Electronic CAM - Disengage Slave(s)XW(200,,,) to Master Y.";

    choose(1);
    QWidget* d = named("frmProgMotCAM2");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "sAxis(1)"), "W");
    // Two slaves use boxes 0 and 1, so the third is disabled.
    EXPECT_FALSE(control<QLineEdit>(d, "txtEGpos(2)")->isEnabled());
    type(d, "txtEGpos(0)", "1.5");
    type(d, "txtEGpos(1)", "-2");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1)).CmdText, "%EG600,,,-500\r\n");

    choose(2);
    d = named("frmProgMotCAM3");
    ASSERT_NE(d, nullptr);
    // The position typed for engage isn't carried over. Left empty, W gives an empty field in the
    // disengage code and not a 0.
    EXPECT_EQ(text(d, "txtEGpos(1)"), "");
    type(d, "txtEGpos(0)", "0.5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1)).CmdText, "%EQ200,,,\r\n");

    const int at = int(rows().indexOf(engage));
    ASSERT_GE(at, 0);
    EXPECT_EQ(rows().value(at + 1), disengage);
    window->model().seleEdit();
    EXPECT_EQ(recordAt(at).CmdText, "%EG600,,,-500\r\n");
    EXPECT_EQ(recordAt(at + 1).CmdText, "%EQ200,,,\r\n");
    EXPECT_EQ(recordAt(at).InstType, 203);

    // A state that disagrees with the row on purpose: the form must still show X and W, with 600 /
    // 400 = 1.5 and -500 / 250 = -2 read back from the row.
    Cam().CamSlaveAxes = "Z";
    reopen(at);
    d = named("frmProgMotCAM2");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "sAxis(0)"), "X");
    EXPECT_EQ(text(d, "txtEGpos(0)"), "1.5");
    EXPECT_EQ(text(d, "sAxis(1)"), "W");
    EXPECT_EQ(text(d, "txtEGpos(1)"), "-2");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(at), engage);
    EXPECT_EQ(recordAt(at).CmdText, "%EG600,,,-500\r\n");

    reopen(at + 1);
    d = named("frmProgMotCAM3");
    ASSERT_NE(d, nullptr);
    // "1-" is made of characters a number may contain but isn't a number, so it is caught at DONE.
    // The message names the slave, W, and the form stays open.
    control<QLineEdit>(d, "txtEGpos(1)")->setText("1-");
    messages.clear();
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"Position of slave W is not a number !!!"}));
    EXPECT_EQ(messages.shown().value(0).title, "Electronic CAM - Disengage - Message");
    EXPECT_EQ(named("frmProgMotCAM3"), d);
}

// Covers the exit row, which has no form of its own, and the chooser's refusals. A refusal also
// has to end the modification that was under way, or the next instruction added would still count
// as a change to the exit row.
TEST_F(CamDialog, TheChooserRefusesWithoutAMasterAndClearsTheModes)
{
    openProgram(4);
    const QStringList program = {Row::MainHeader, "#Exit Electronic CAM Mode.", "#/Exit Electronic CAM Mode.",
                                 Row::MainEnd};
    setRows(program);
    // The row marked "#/" keeps its text as a statement but produces no code.
    EXPECT_EQ(recordAt(1).CmdText, "%EB0\r\n");
    EXPECT_EQ(recordAt(2).CmdText, "");
    EXPECT_EQ(recordAt(2).StmtText, "#/Exit Electronic CAM Mode.");

    viewCode(1);
    settle();
    EXPECT_EQ(shownCode(), "EB0");
    EXPECT_EQ(rows(), program);

    // Reopening an exit row leads back to the chooser with the exit option already checked.
    reopen(1);
    QWidget* chooser = named("frmProgMotCAM");
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(control<QRadioButton>(chooser, "optECAM(3)")->isChecked());
    click(chooser, "optECAM(1)");
    click(chooser, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"No electronic CAM master axis is specified !!!"}));
    EXPECT_EQ(messages.shown().value(0).title, "");
    EXPECT_EQ(named("frmProgMotCAM"), nullptr);
    EXPECT_EQ(Prog().ModifyMode, 0);

    // Begin Motion lands as a new row before the end, and the exit row is still there, which shows
    // that the modification really ended.
    choosePalette(" Begin Motion");
    QWidget* begin = named("frmProgMotBG");
    ASSERT_NE(begin, nullptr);
    click(begin, "axisChk(0)");
    click(begin, "btnDone");
    settle();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Exit Electronic CAM Mode.", "#/Exit Electronic CAM Mode.",
                                   "#Begin motion - X.", Row::MainEnd}));

    // With a master but no slaves the second check is reached. Above, both were missing and only
    // the master was reported.
    Cam().CamMasterAxis = "X";
    messages.clear();
    choose(2);
    EXPECT_EQ(messages.texts(), QStringList({"No electronic CAM slave is specified !!!"}));
}

// The rebuild joins the following row to a title only if it is a detail row. Here it is a motion
// row, which must keep its own type and code and not be swallowed by the title.
TEST_F(CamDialog, ATitleWithoutItsDetailRowLeavesTheNextStatementAlone)
{
    openThreeAxes();
    setRows({Row::MainHeader, Title, "#Begin motion - X.", Row::MainEnd});
    EXPECT_EQ(recordAt(1).StmtText, Title);
    EXPECT_EQ(recordAt(2).InstType, 210);
    EXPECT_EQ(recordAt(2).CmdText, "%BG X\r\n");
}

// A double click on the exit option does the work of choosing it and pressing OK, so btnDone isn't
// clicked.
TEST_F(CamDialog, ADoubleClickOnExitAddsTheExitAtOnce)
{
    openProgram(2);
    choosePalette(" Electronic CAM");
    QWidget* chooser = named("frmProgMotCAM");
    ASSERT_NE(chooser, nullptr);
    QTest::mouseDClick(control<QRadioButton>(chooser, "optECAM(3)"), Qt::LeftButton);
    settle();
    EXPECT_EQ(named("frmProgMotCAM"), nullptr);
    EXPECT_GE(rows().indexOf("#Exit Electronic CAM Mode."), 0);
    const ProgStatement& added = Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1));
    EXPECT_EQ(added.CmdText, "%EB0\r\n");
    EXPECT_EQ(added.InstType, 203);
}

// Engage needs a master and slaves, and here they can only come from the rebuilt rows, since no
// definition form was opened. DONE with untouched boxes gives 0 for both slaves.
TEST_F(CamDialog, AfterARebuildEngageNamesTheDefinitionsSlavesAndMaster)
{
    openThreeAxes();
    setRows({Row::MainHeader, Title, Detail, "#Begin motion - X.", Row::MainEnd});
    choose(1);
    QWidget* d = named("frmProgMotCAM2");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "sAxis(0)"), "X");
    EXPECT_EQ(text(d, "sAxis(1)"), "Y");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(4), "#Electronic CAM - Engage Slave(s)XY (0,0) to Master Z.");
}

// View Code works from the rows and leaves no form open, whichever of the two rows is selected.
// Neither the list nor the stored code may change.
TEST_F(CamDialog, ViewCodeOfADefinitionShowsTheCodeOfItsRowsAndLeavesTheList)
{
    openThreeAxes();
    const QStringList program = {Row::MainHeader, Title, Detail, Row::MainEnd};
    setRows(program);
    // A table confirmed for other slaves does not stop View Code.
    Cam().CamTableText = "9\t";
    Cam().CamTableSlaves = "W";
    for (int row : {1, 2}) {
        viewCode(row);
        settle();
        EXPECT_EQ(named("frmProgMotCAM1"), nullptr);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(shownCode(), "EA Z\nEM 0,800,600\nEP 160,60\nET[0]=0,0\nET[1]=100,300\nET[2]=200,0\nET[3]=100,800\nEB 1");
        EXPECT_EQ(rows(), program);
        EXPECT_EQ(recordAt(1).CmdText, DefinitionCode);
    }
}

// The insert mode has to outlast the chooser, the definition form and the table window, since the
// rows are written only at the definition's DONE. Dropped earlier, it would no longer steer them
// to the chosen row. It is reset once the insert is finished.
TEST_F(CamDialog, AnInsertThroughTheChooserLandsBeforeTheChosenRow)
{
    openThreeAxes();
    setRows({Row::MainHeader, "#Begin motion - X.", Row::MainEnd});
    // Set by hand to stand for an insert before row 1, the Begin Motion row. The definition's two
    // rows then take positions 1 and 2 and push that row to 3.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    choose(0);
    QWidget* d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Prog().InsertMode, -1);
    defineSample(d);
    EXPECT_EQ(Prog().InsertMode, -1);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Title, Detail, "#Begin motion - X.", Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, DefinitionCode);
    EXPECT_EQ(Prog().InsertMode, 0);
}

// Adding a slave turns one row into two and removing it turns two back into one. The rows before
// and after must stay as they are, so the replacement has to remove exactly the rows the old form
// used.
TEST_F(CamDialog, ModifyTurnsOneFormIntoTheOtherAndKeepsACommentedDefinitionCommented)
{
    openThreeAxes();
    // The sample definition without Y. Y's place in EM stays empty, so Z's 600 is still the third
    // field.
    const QString oneSlave = "#Define Electronic CAM: Master Axis Z, Slave axis X, (EM 0,,600 EP 160,60 ET[0]=0 "
                             "ET[1]=100 ET[2]=200 ET[3]=100).";
    setRows({Row::MainHeader, "#Begin motion - X.", oneSlave, "#Begin motion - Y.", Row::MainEnd});
    reopen(2);
    QWidget* d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Cam().CamDefTwoRow, 0);
    click(d, "checkSlave(1)");
    click(d, "btnData");
    QWidget* table = named("frmProgCAMdat");
    ASSERT_NE(table, nullptr);
    // X's values are read back from the row, ET[1]=100 / 100 = 1, so only Y's column has to be
    // typed.
    EXPECT_EQ(cell(table, 2, 1), "1");
    const char* y[] = {"0", "1.5", "0", "4"};
    for (int point = 0; point < 4; ++point)
        typeCell(table, point + 1, 2, y[point]);
    click(table, "btnDone");
    settle();
    control<QLineEdit>(d, "txtCS(1)")->setText("4");
    click(d, "btnDone");
    settle();
    ASSERT_EQ(rows(), QStringList({Row::MainHeader, "#Begin motion - X.", Title, Detail, "#Begin motion - Y.",
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(2).CmdText, DefinitionCode);

    // Opened from its detail row this time, so the change has to take the title above it away too.
    reopen(3);
    d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    click(d, "checkSlave(1)");
    // The table still holds Y's column: it is confirmed for X alone first.
    messages.clear();
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"Reading electronic CAM row data error !!!"}));
    click(d, "btnData");
    table = named("frmProgCAMdat");
    ASSERT_NE(table, nullptr);
    // Confirming the table untouched is enough: it is now stored for X alone and DONE accepts it.
    click(table, "btnDone");
    settle();
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Begin motion - X.", oneSlave, "#Begin motion - Y.",
                                   Row::MainEnd}));

    // Turns "#Define" into "#/Define", the commented form. DONE without a change must keep the
    // mark, so that the definition doesn't start producing code.
    const QString commented = "#/" + oneSlave.mid(1);
    setRows({Row::MainHeader, "#Begin motion - X.", commented, "#Begin motion - Y.", Row::MainEnd});
    EXPECT_EQ(recordAt(2).CmdText, "");
    reopen(2);
    d = named("frmProgMotCAM1");
    ASSERT_NE(d, nullptr);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Begin motion - X.", commented, "#Begin motion - Y.",
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%BG X\r\n");
    EXPECT_EQ(recordAt(2).CmdText, "");
}
