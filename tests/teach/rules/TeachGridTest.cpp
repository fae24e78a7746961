// The teach step grid's cells: what it shows of each kind of step, the
// typing rules, the inserts, the block commands and what DONE stores.
#include "support/ScriptedMessages.h"
#include "teach/TeachGrid.h"

#include <gtest/gtest.h>

namespace {

// Units of speed, acceleration and deceleration, in that order, for the grid's second heading row.
const TeachGridUnits Inches{"in/s", "in/s^2", "in/s^2"};

// Sets the first two axes and the speeds. The arc, wait and output fields keep their defaults,
// which makes the step a plain line until a caller changes them.
TeachStep Motion(float x, float y, float speed, float accel, float decel)
{
    TeachStep s;
    s.Pos = {x, y, 0, 0};
    s.Speed = speed;
    s.Accel = accel;
    s.Decel = decel;
    return s;
}

class TeachGridTest : public ::testing::Test {
protected:
    // Linear (4, -2.5), an arc of radius 2 from 0 through 90, a wait for
    // input 3 low and the output byte 0x0A.
    void mixedTable()
    {
        // Starts from a fresh state so that steps of an earlier fill can't remain behind the new
        // ones.
        table = TeachState();
        table.TeachSteps[0] = Motion(4, -2.5f, 8, 30, 20);
        // The position (6, 2) is there to show what becomes of it: the multi-axis layout puts DBRA
        // in its place, the others show it.
        table.TeachSteps[1] = Motion(6, 2, 8, 30, 20);
        table.TeachSteps[1].ArcRadius = 2;
        table.TeachSteps[1].ArcSweep = 90;
        table.TeachSteps[2].WaitInput = -3;
        // An output byte is stored as 1000 plus its value, so 1010 is the byte 10. Smaller values
        // are channel numbers.
        table.TeachSteps[3].Output = 1010;
        table.TeachStepCount = 4;
    }
    // Step i gets X = i + 1, so the X cell tells which step a row came from after inserts and
    // deletes have renumbered the rows.
    void motionTable(int steps)
    {
        table = TeachState();
        for (int i = 0; i < steps; ++i)
            table.TeachSteps[i] = Motion(static_cast<float>(i + 1), 0, 5, 50, 50);
        table.TeachStepCount = static_cast<int16_t>(steps);
    }
    // Fills a new grid from the table as it is now. Later changes to the table don't show in it,
    // so tests that change the table open another grid. The title given here is the one its
    // messages carry.
    TeachGrid open(TeachGridLayout layout, int maxAxisIndex = 1)
    {
        TeachGrid grid(layout, maxAxisIndex,
                       layout == TeachGridLayout::Joystick ? "Teach Motion Message" : "Edit Teach Mode Motion Parameters");
        grid.fill(table, Inches);
        return grid;
    }
    // Selecting the cell first matters: the first key after a selection replaces the old text, and
    // the following ones append to it.
    static void typeText(TeachGrid& grid, int row, int col, const QString& keys)
    {
        grid.select(row, col, row, col);
        for (QChar key : keys)
            grid.type(key);
    }
    static QStringList rowOf(const TeachGrid& grid, int row)
    {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << grid.cell(row, c);
        return texts;
    }

    TeachState table;
    // Keeps the messages the grid shows and gives the answers queued by answer(), which must be
    // queued before the call that asks.
    ScriptedMessages messages;
};

TEST_F(TeachGridTest, FillsEachKindOfStepInTheTwoAxisLayout)
{
    mixedTable();
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    ASSERT_EQ(grid.columnCount(), 12);
    // Two heading rows, four steps and an empty end row. Data #n therefore stands in row n + 1,
    // which the row numbers in these tests rely on.
    ASSERT_EQ(grid.rowCount(), 7);
    // An x marks a field that the step's kind doesn't use, and DBRA fills the first two position
    // cells of an arc.
    const QStringList expected[] = {
        {"Data", "Pos X", "Pos Y", "Radius", "Start Ang.", "Sweep Ang.", "Speed", "Accel", "Decel", "Wait Input",
         "Wait Time", "Output"},
        {"Unit", "in", "in", "in", "degree", "degree", "in/s", "in/s^2", "in/s^2", "-", "ms", "-"},
        {"1", "4", "-2.5", "x", "x", "x", "8", "30", "20", "x", "x", "x"},
        {"2", "DBRA", "DBRA", "2", "0", "90", "8", "30", "20", "x", "x", "x"},
        {"3", "x", "x", "x", "x", "x", "x", "x", "x", "-3", "x", "x"},
        {"4", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "0xA"},
        {"", "", "", "", "", "", "", "", "", "", "", ""},
    };
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(rowOf(grid, r), expected[r]) << "row " << r;
}

TEST_F(TeachGridTest, TheLayoutsDifferInTheirColumns)
{
    mixedTable();
    EXPECT_EQ(rowOf(open(TeachGridLayout::OneAxis, 0), 0),
              QStringList({"Data", "Pos X", "Speed", "Accel", "Decel", "Wait Input", "Wait Time", "Output"}));
    // With one axis the arc fields don't count, so the arc step is shown as a plain move to its
    // stored X of 6.
    EXPECT_EQ(rowOf(open(TeachGridLayout::OneAxis, 0), 3),
              QStringList({"2", "6", "8", "30", "20", "x", "x", "x"}));
    // The joystick layout keeps to Pos X and Pos Y even with four axes, and it has no arc columns:
    // the arc step appears with its stored position.
    EXPECT_EQ(rowOf(open(TeachGridLayout::Joystick, 3), 3),
              QStringList({"2", "6", "2", "8", "30", "20", "x", "x", "x"}));
    // Four axes add two position columns, which push the later ones two to the right. An arc has
    // DBRA in the first two and x in the added ones.
    EXPECT_EQ(rowOf(open(TeachGridLayout::MultiAxis, 3), 3),
              QStringList({"2", "DBRA", "DBRA", "x", "x", "2", "0", "90", "8", "30", "20", "x", "x", "x"}));
}

TEST_F(TeachGridTest, DoneWithoutChangesKeepsTheStepsButTheArcPositions)
{
    mixedTable();
    const TeachState before = table;
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    ASSERT_TRUE(grid.writeBack(table));
    EXPECT_EQ(table.TeachStepCount, 4);
    EXPECT_EQ(table.TeachSteps[0].Pos, before.TeachSteps[0].Pos);
    EXPECT_FLOAT_EQ(table.TeachSteps[0].Decel, 20);
    // DBRA isn't a number, so the arc's stored position (6, 2) comes back as 0, 0. The radius and
    // angles do survive.
    EXPECT_FLOAT_EQ(table.TeachSteps[1].Pos[0], 0);
    EXPECT_FLOAT_EQ(table.TeachSteps[1].Pos[1], 0);
    EXPECT_FLOAT_EQ(table.TeachSteps[1].ArcRadius, 2);
    EXPECT_FLOAT_EQ(table.TeachSteps[1].ArcSweep, 90);
    EXPECT_EQ(table.TeachSteps[2].WaitInput, -3);
    EXPECT_EQ(table.TeachSteps[3].Output, 1010);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TeachGridTest, AnEmptyTableOpensAsThreeRowsAndStaysEmpty)
{
    // A value in an entry beyond the step count, which is 0 here, to show that storing an empty
    // grid leaves it alone.
    table.TeachSteps[0].Speed = 7;
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    // The two heading rows and the end row.
    EXPECT_EQ(grid.rowCount(), 3);
    ASSERT_TRUE(grid.writeBack(table));
    EXPECT_EQ(table.TeachStepCount, 0);
    EXPECT_FLOAT_EQ(table.TeachSteps[0].Speed, 7);
}

// Each case types into a grid of its own, since a cell's earlier content decides what a key does.
// Row 2 is the line, 3 the arc, 4 the input wait and 5 the output step; column 11 is Output.
TEST_F(TeachGridTest, TypingFollowsTheKeyRules)
{
    struct Case {
        const char* name;
        int row;
        int col;
        QString keys;
        QString shown;
    };
    mixedTable();
    // The key that is refused may still have an effect: g empties the cell although it isn't
    // entered. With 0X1 in the Speed column the X is dropped and the 1 still appended, which
    // leaves 01.
    const Case cases[] = {
        {"a first Backspace empties the cell", 2, 1, "\b", ""},
        {"a refused first key still empties it", 2, 1, "g", ""},
        {"digits, sign and point append", 2, 6, "-1.5.", "-1.5."},
        {"x cells refuse every key", 4, 1, "5", "x"},
        {"DBRA cells refuse every key", 3, 1, "5", "DBRA"},
        {"hex digits after 0x in the last column", 5, 11, "0x1f", "0x1f"},
        {"0X only opens hex digits in the last column", 2, 6, "0X1", "01"},
        {"x outside the last column is ignored", 2, 7, "0x", "0"},
        {"x not after a 0 is ignored", 5, 11, "1x", "1"},
        {"hex letters without a prefix are ignored", 5, 11, "1f", "1"},
    };
    for (const Case& c : cases) {
        TeachGrid grid = open(TeachGridLayout::MultiAxis);
        typeText(grid, c.row, c.col, c.keys);
        EXPECT_EQ(grid.cell(c.row, c.col), c.shown) << c.name;
    }
}

TEST_F(TeachGridTest, TypedNumbersAreStoredAsTheTableHoldsThem)
{
    mixedTable();
    // Turns the input wait into a time wait, because the x in Wait Time would refuse the keys
    // typed below.
    table.TeachSteps[2] = TeachStep();
    table.TeachSteps[2].WaitTime = 5;
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    typeText(grid, 5, 11, "0x1f");
    typeText(grid, 4, 10, "12.5");
    ASSERT_TRUE(grid.writeBack(table));
    // 0x1f is 31, stored with the 1000 that marks a byte. Shown again, the hex digits come out in
    // capitals.
    EXPECT_EQ(table.TeachSteps[3].Output, 1031);
    EXPECT_EQ(table.TeachSteps[2].WaitTime, 12);
    EXPECT_EQ(open(TeachGridLayout::MultiAxis).cell(5, 11), "0x1F");

    typeText(grid, 4, 10, "13.5");
    ASSERT_TRUE(grid.writeBack(table));
    // Halves go to the even neighbour: 12.5 was stored as 12, while 13.5 becomes 14. Rounding
    // halves up or cutting them off would fail one of the two.
    EXPECT_EQ(table.TeachSteps[2].WaitTime, 14);
}

TEST_F(TeachGridTest, AMarkerTakesKeysOnlyAfterAPartialDelete)
{
    mixedTable();
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    // Two cells are just a part of the step, so the row stays and its cells are emptied. An
    // emptied cell no longer holds DBRA and takes digits like a number cell.
    grid.select(3, 1, 3, 2);
    grid.deleteCells();
    EXPECT_EQ(grid.cell(3, 2), "");
    typeText(grid, 3, 1, "7");
    EXPECT_EQ(grid.cell(3, 1), "7");
}

TEST_F(TeachGridTest, InsertsAskBeforeTheSelectedStep)
{
    motionTable(5);
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    // With five steps in rows 2 to 6, row 7 is the end row: inserting there appends, and the
    // question names the number the new step will get, 6.
    grid.select(7, 3, 7, 3);
    messages.answer(MsgResult::Yes);
    grid.insertLinear();
    EXPECT_EQ(messages.texts(), QStringList({"Are you sure to insert teach data before data #6 ?"}));
    EXPECT_EQ(messages.shown().last().title, "Edit Teach Mode Motion Parameters");
    ASSERT_EQ(grid.rowCount(), 9);
    // The cells still to be typed are empty, the ones a line doesn't use hold x. That pattern is
    // how the row carries its kind before it has values.
    EXPECT_EQ(rowOf(grid, 7), QStringList({"6", "", "", "x", "x", "x", "", "", "", "x", "x", "x"}));
    EXPECT_EQ(grid.row(), 7);
    // The two ends of the selection part after an insert: row() is on the new row, rowSel() on the
    // first data row.
    EXPECT_EQ(grid.rowSel(), 2);

    messages.clear();
    grid.select(3, 1, 3, 1);
    messages.answer(MsgResult::Yes);
    grid.insertWaitTime();
    EXPECT_EQ(messages.texts(), QStringList({"Are you sure to insert a <wait for time> command before data #2 ?"}));
    // Wait Time is the one empty cell, and the cursor is placed there, in column 10, ready for
    // typing.
    EXPECT_EQ(rowOf(grid, 3), QStringList({"2", "x", "x", "x", "x", "x", "x", "x", "x", "x", "", "x"}));
    EXPECT_EQ(rowOf(grid, 4), QStringList({"3", "2", "0", "x", "x", "x", "5", "50", "50", "x", "x", "x"}));
    // The later rows are renumbered: the old sixth step now stands in row 8 as data #7.
    EXPECT_EQ(grid.cell(8, 0), "7");
    EXPECT_EQ(grid.rowCount(), 10);
    EXPECT_EQ(grid.col(), 10);

    messages.clear();
    grid.select(3, 1, 3, 1);
    messages.answer(MsgResult::Yes);
    grid.insertArc();
    EXPECT_EQ(rowOf(grid, 3), QStringList({"2", "DBRA", "DBRA", "", "", "", "", "", "", "x", "x", "x"}));

    messages.clear();
    grid.select(4, 1, 4, 1);
    // After a No the grid stays as it was, at the 11 rows that the three accepted inserts made of
    // the first 8.
    messages.answer(MsgResult::No);
    grid.insertOutput();
    EXPECT_EQ(messages.texts(), QStringList({"Are you sure to insert a <output> command before data #3 ?"}));
    EXPECT_EQ(grid.rowCount(), 11);
}

TEST_F(TeachGridTest, AWholeStepDeleteMovesTheLaterStepsUp)
{
    motionTable(5);
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    // Columns 1 to 11 cover whole steps, so the rows themselves are removed, after a question,
    // instead of being emptied.
    grid.select(3, 1, 4, 11);
    messages.answer(MsgResult::Yes);
    grid.deleteCells();
    EXPECT_EQ(messages.texts(), QStringList({"Are you sure to delete selected data ?"}));
    ASSERT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(rowOf(grid, 2).mid(0, 2), QStringList({"1", "1"}));
    // Steps 2 and 3 are gone, and the step with X 4 has moved up and become data #2.
    EXPECT_EQ(rowOf(grid, 3).mid(0, 2), QStringList({"2", "4"}));
    EXPECT_EQ(rowOf(grid, 4).mid(0, 2), QStringList({"3", "5"}));
    EXPECT_EQ(rowOf(grid, 5), QStringList(12, QString()));
    // The cursor ends on the unit row, where no step stands. An insert right after the delete is
    // therefore refused until a row is selected.
    EXPECT_EQ(grid.row(), 1);

    messages.clear();
    grid.insertOutput();
    EXPECT_EQ(messages.texts(), QStringList({"Please specify location to insert output command."}));
    EXPECT_EQ(grid.rowCount(), 6);

    ASSERT_TRUE(grid.writeBack(table));
    EXPECT_EQ(table.TeachStepCount, 3);
    EXPECT_FLOAT_EQ(table.TeachSteps[1].Pos[0], 4);
    // Storing writes as many entries as the grid has steps. The old fifth entry stays in the
    // table, beyond the count of 3.
    EXPECT_FLOAT_EQ(table.TeachSteps[4].Pos[0], 5);
}

TEST_F(TeachGridTest, ABlockDraggedIntoTheEndRowEndsAtTheLastStep)
{
    motionTable(3);
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    // Rows 2 to 4 hold the steps and row 5 is the end row. A block that starts on a step is cut
    // back to the last step, but one that lies in the end row stays there, so that appending by
    // insert still works.
    grid.select(3, 1, 5, 2);
    EXPECT_EQ(grid.lastRow(), 4);
    grid.select(5, 1, 5, 2);
    EXPECT_EQ(grid.lastRow(), 5);
}

TEST_F(TeachGridTest, CopyCutAndPasteMoveBlocksRowByRow)
{
    mixedTable();
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    // Nothing has been copied yet, so the paste leaves the grid as it is.
    grid.paste();
    EXPECT_EQ(rowOf(grid, 2), QStringList({"1", "4", "-2.5", "x", "x", "x", "8", "30", "20", "x", "x", "x"}));

    grid.select(2, 2, 3, 4);
    grid.copy();
    // The copied block is two rows by three columns and this one a single row, so the paste is
    // refused.
    grid.select(4, 1, 4, 3);
    grid.paste();
    EXPECT_EQ(messages.texts(), QStringList({"Copy and paste are different shapes."}));
    EXPECT_EQ(messages.shown().last().title, "Edit Teach Mode Motion Parameters");

    // Makes plain moves of the last two steps, so that the target has number cells. The grid must
    // be opened again to show them.
    table.TeachSteps[2] = Motion(9, 9, 1, 1, 1);
    table.TeachSteps[3] = Motion(7, 7, 1, 1, 1);
    grid = open(TeachGridLayout::MultiAxis);
    grid.select(2, 2, 3, 4);
    grid.copy();
    grid.select(4, 1, 5, 3);
    grid.paste();
    // The block's first row is -2.5, x, x. An x pasted onto a number becomes 0, while the Radius
    // cell keeps its own x.
    EXPECT_EQ(rowOf(grid, 4).mid(1, 3), QStringList({"-2.5", "0", "x"}));
    // The second row is DBRA, 2, 0. DBRA is taken over as it is, and the 0 is lost because the
    // cell it falls on holds x.
    EXPECT_EQ(rowOf(grid, 5).mid(1, 3), QStringList({"DBRA", "2", "x"}));

    grid.select(3, 1, 3, 4);
    grid.cut();
    EXPECT_EQ(rowOf(grid, 3).mid(1, 4), QStringList({"", "", "", ""}));
    grid.select(2, 6, 2, 9);
    // The target has the same shape, one row by four columns, though its columns mean other
    // things: DBRA lands in Speed and Accel, and the x in Wait Input stays.
    grid.paste();
    EXPECT_EQ(rowOf(grid, 2).mid(6, 4), QStringList({"DBRA", "DBRA", "2", "x"}));
}

TEST_F(TeachGridTest, DoneRefusesRowsTheTableCannotHold)
{
    struct Case {
        const char* name;
        int col;
        QString keys;
        QString message;
        // The column where the cursor should stand after the refusal, so that the operator sees
        // the cell to correct.
        int currentCol;
    };
    const Case cases[] = {
        {"an input beyond 8", 9, "9", "Value out of range in data #2, Wait Input !!!", 9},
        {"a negative time", 10, "-1", "Value out of range in data #2, Wait Time !!!", 10},
        {"a byte beyond 0xFF", 11, "0x100", "Value out of range in data #2, Output !!!", 11},
        {"an output channel beyond 8", 11, "9", "Value out of range in data #2, Output !!!", 11},
        {"a wait row left empty", 10, "\b", "Please specify wait or output value for data #2 !!!", 10},
    };
    for (const Case& c : cases) {
        motionTable(3);
        table.TeachSteps[1] = TeachStep();
        table.TeachSteps[1].WaitTime = 100;
        const TeachState before = table;
        TeachGrid grid = open(TeachGridLayout::MultiAxis);
        // The row is a time wait, so Wait Input and Output hold x and would refuse the keys.
        // Deleting them one at a time empties them without removing the step.
        if (c.col != 10) {
            for (int col : {9, 11}) {
                grid.select(3, col, 3, col);
                grid.deleteCells();
            }
        }
        typeText(grid, 3, c.col, c.keys);
        messages.clear();
        // A valid change in the row before the bad one. It must not reach the table, which shows
        // that a refusal stores nothing and not just the rows after the fault.
        typeText(grid, 2, 1, "8");
        EXPECT_FALSE(grid.writeBack(table)) << c.name;
        EXPECT_EQ(messages.texts(), QStringList({c.message})) << c.name;
        EXPECT_EQ(messages.shown().last().title, "Edit Teach Mode Motion Parameters") << c.name;
        EXPECT_EQ(grid.row(), 3) << c.name;
        EXPECT_EQ(grid.col(), c.currentCol) << c.name;
        EXPECT_FLOAT_EQ(table.TeachSteps[0].Pos[0], before.TeachSteps[0].Pos[0]) << c.name;
    }
}

TEST_F(TeachGridTest, DoneRefusesAnEmptyArcRow)
{
    motionTable(2);
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    grid.select(3, 1, 3, 1);
    messages.answer(MsgResult::Yes);
    // The new arc row has empty cells for radius and angles. Storing is refused and puts the
    // cursor on Radius, column 3; the table keeps its two steps.
    grid.insertArc();
    messages.clear();
    EXPECT_FALSE(grid.writeBack(table));
    EXPECT_EQ(messages.texts(), QStringList({"Please specify radius and angles for data #2 !!!"}));
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(table.TeachStepCount, 2);
}

TEST_F(TeachGridTest, AFullTableRefusesEveryInsert)
{
    motionTable(TeachTableSize);
    TeachGrid grid = open(TeachGridLayout::MultiAxis);
    grid.select(3, 1, 3, 1);
    // No answer is queued, since a full table is reported before the question is asked. The five
    // inserts and the joystick's own check give one message each, six in all.
    grid.insertLinear();
    grid.insertArc();
    grid.insertWaitInput();
    grid.insertWaitTime();
    grid.insertOutput();
    EXPECT_FALSE(grid.joystickInsertAllowed());
    EXPECT_EQ(messages.texts(), QStringList(6, "Teach data table is full (257 steps) !!!"));
    EXPECT_EQ(grid.rowCount(), TeachTableSize + 3);
}

TEST_F(TeachGridTest, TheJoystickGridHasItsOwnDeleteAndPointInsert)
{
    motionTable(3);
    table.TeachSteps[1].Speed = 4;
    TeachGrid grid = open(TeachGridLayout::Joystick);
    grid.select(3, 1, 3, 1);
    // Row 3 holds data #2 with speed 4. The new step takes 4, 50, 50 from it, and the three texts
    // passed in go unused.
    grid.insertTeachStep(2.5, -1.5f, true, {"9", "9", "9"});
    EXPECT_EQ(rowOf(grid, 3), QStringList({"2", "2.5", "-1.5", "4", "50", "50", "x", "x", "x"}));
    // Row 6 is now the end row. No step stands there to take speeds from, so the passed 6, 60, 70
    // are entered.
    grid.select(6, 1, 6, 1);
    grid.insertTeachStep(1, 1, true, {"6", "60", "70"});
    EXPECT_EQ(rowOf(grid, 6), QStringList({"5", "1", "1", "6", "60", "70", "x", "x", "x"}));
    grid.select(2, 1, 2, 1);
    // With false the coordinates and the speeds are both left out, and the row opens with empty
    // cells for typing.
    grid.insertTeachStep(0, 0, false, {"6", "60", "70"});
    EXPECT_EQ(rowOf(grid, 2), QStringList({"1", "", "", "", "", "", "x", "x", "x"}));

    // After three inserts there are six steps in rows 2 to 7, and row 8 is the end row, where
    // there is nothing to delete.
    grid.select(8, 1, 8, 3);
    grid.deleteCells();
    EXPECT_EQ(messages.texts(), QStringList({"No data to delete?"}));
    grid.select(2, 1, 2, 8);
    messages.answer(MsgResult::Yes);
    grid.deleteCells();
    EXPECT_EQ(messages.texts().last(), "Are you sure to delete selected data and associated motion parameters?");
    EXPECT_EQ(grid.rowCount(), 8);
}

TEST_F(TeachGridTest, TheOneAxisJoystickGridTakesNoKeysInPosY)
{
    motionTable(1);
    TeachGrid grid = open(TeachGridLayout::Joystick, 0);
    // The Pos Y column is still there with one axis. It shows 0 and refuses keys, while Pos X
    // takes them.
    typeText(grid, 2, 2, "5");
    EXPECT_EQ(grid.cell(2, 2), "0");
    typeText(grid, 2, 1, "5");
    EXPECT_EQ(grid.cell(2, 1), "5");
}

} // namespace
