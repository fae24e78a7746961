// The teach data editor over the mouse window: what it shows, typing into
// the grid, the menu's commands, and what DONE, CANCEL and the close box
// leave in the table and the mouse window.
#include "teach/fixture/TeachFixture.h"

#include "support/FindWidget.h"
#include "support/LayoutCheck.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByMouse.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace {

// The table starts with one step of each of three kinds: a motion, an input wait and a byte
// output. In the grid, step i stands in row i + 2, below the heading row and the unit row.
class TeachEditorTest : public TeachTest {
protected:
    void SetUp() override
    {
        TeachTest::SetUp();
        ASSERT_TRUE(openTeach());
        TeachState& table = Teach();
        table.TeachSteps[0].Pos = {4, -2.5f, 0, 0};
        table.TeachSteps[0].Speed = 8;
        table.TeachSteps[0].Accel = 30;
        table.TeachSteps[0].Decel = 20;
        table.TeachSteps[1] = TeachStep();
        table.TeachSteps[1].WaitInput = -3;
        table.TeachSteps[2] = TeachStep();
        // 1000 plus the byte 10, which the grid shows as 0xA.
        table.TeachSteps[2].Output = 1010;
        table.TeachStepCount = 3;
        // A replay position other than 0 makes it visible whether closing the editor resets it
        // (DONE) or leaves it alone (CANCEL and the close box).
        table.ReplayIndex = 2;
    }
    static QTableWidget* grid() { return FindWidget<QTableWidget>("gridModify"); }
    static QWidget* editor() { return FindWidget("editTeach"); }
    // Triggers the action itself, so no menu has to be opened. A disabled action would ignore
    // this.
    static void openEditor() { teach()->findChild<QAction*>("btnPos")->trigger(); }
    static void menu(const QString& item) { editor()->findChild<QAction*>(item)->trigger(); }
    static void choose(int row, int col)
    {
        grid()->setCurrentCell(row, col);
    }
    // A block dragged from (r1, c1) to (r2, c2).
    static void block(int r1, int c1, int r2, int c2)
    {
        // The order matters: setting the current cell also selects it, and the select call then
        // replaces that selection with the block while the current cell stays at its first corner.
        grid()->setCurrentCell(r1, c1);
        QAbstractItemModel* cells = grid()->model();
        grid()->selectionModel()->select(QItemSelection(cells->index(r1, c1), cells->index(r2, c2)),
                                         QItemSelectionModel::ClearAndSelect);
    }
    static QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < grid()->columnCount(); ++c)
            texts << grid()->item(r, c)->text();
        return texts;
    }
};

TEST_F(TeachEditorTest, OpensOverTheDisabledMouseWindow)
{
    openEditor();
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->windowTitle(), "Edit Teach Data");
    EXPECT_FALSE(teach()->isEnabled());
    EXPECT_EQ(grid()->columnCount(), 12);
    // Two heading rows, three steps and one more row after the last step.
    EXPECT_EQ(grid()->rowCount(), 6);
    EXPECT_EQ(row(1), QStringList({"Unit", "in", "in", "in", "degree", "degree", "in/s", "in/s^2", "in/s^2", "-",
                                   "ms", "-"}));
    // An x marks a value the step does not use: a straight move has no arc, wait or output values.
    EXPECT_EQ(row(2), QStringList({"1", "4", "-2.5", "x", "x", "x", "8", "30", "20", "x", "x", "x"}));
    EXPECT_EQ(row(4).last(), "0xA");
    EXPECT_FALSE(grid()->item(0, 1)->flags() & Qt::ItemIsSelectable);
    // The table widget's own cell editors never open, so keys sent to the grid must be handled by
    // the window's own code.
    EXPECT_EQ(grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(LayoutProblems(editor()).join('\n').toStdString(), "");
}

TEST_F(TeachEditorTest, TypedKeysAndDoneReachTheTableAndTheMouseWindow)
{
    openEditor();
    choose(4, 11);
    // Typing replaces the old 0xA instead of adding to it. On DONE, 0x1f is 31 and is stored as
    // 1000 + 31 = 1031.
    QTest::keyClicks(grid(), "0x1f");
    EXPECT_EQ(grid()->item(4, 11)->text(), "0x1f");
    choose(2, 1);
    QTest::keyClick(grid(), Qt::Key_Backspace);
    QTest::keyClicks(grid(), "7");
    FindWidget<QAbstractButton>("btnDone")->click();
    // Lets the closing finish before the editor is looked up.
    QApplication::processEvents();
    EXPECT_FALSE(editor());
    EXPECT_TRUE(teach()->isEnabled());
    EXPECT_EQ(Teach().TeachSteps[2].Output, 1031);
    EXPECT_FLOAT_EQ(Teach().TeachSteps[0].Pos[0], 7);
    EXPECT_EQ(Teach().ReplayIndex, 0);
    EXPECT_EQ(text("recPT"), "3");
    EXPECT_EQ(text("replayPT"), "0");
}

TEST_F(TeachEditorTest, MenuCommandsWorkOnTheSelection)
{
    openEditor();
    choose(3, 1);
    // The answer is set before the command because the question is asked while the action runs.
    messages.answer(MsgResult::Yes);
    menu("btnWtTime");
    EXPECT_EQ(messages.texts(), QStringList({"Are you sure to insert a <wait for time> command before data #2 ?"}));
    EXPECT_EQ(grid()->rowCount(), 7);
    // The cursor lands in the ms column, where the new wait still needs its value.
    EXPECT_EQ(grid()->currentColumn(), 10);

    messages.clear();
    // The inserted wait is still blank, so DONE is refused: the editor stays open and the real
    // table keeps its three steps.
    FindWidget<QAbstractButton>("btnDone")->click();
    EXPECT_EQ(messages.texts(), QStringList({"Please specify wait or output value for data #2 !!!"}));
    EXPECT_EQ(messages.shown().last().title, "Edit Teach Mode Motion Parameters");
    ASSERT_TRUE(editor());
    EXPECT_EQ(Teach().TeachStepCount, 3);

    // The block covers each cell of data #1 except its number. Once it is deleted, the blank wait
    // moves up and is renumbered 1, with x in its first axis column.
    block(2, 1, 2, 11);
    messages.answer(MsgResult::Yes);
    menu("btnDelete");
    EXPECT_EQ(messages.texts().last(), "Are you sure to delete selected data ?");
    EXPECT_EQ(grid()->rowCount(), 6);
    EXPECT_EQ(row(2).mid(0, 2), QStringList({"1", "x"}));
}

TEST_F(TeachEditorTest, CancelAndTheCloseBoxLeaveTheTable)
{
    // The second round reuses the table of the first, so it also relies on the first having left
    // position 4 and replay index 2 untouched.
    for (const bool closeBox : {false, true}) {
        openEditor();
        choose(2, 1);
        QTest::keyClicks(grid(), "9");
        if (closeBox)
            editor()->close();
        else
            FindWidget<QAbstractButton>("btnCANCEL")->click();
        QApplication::processEvents();
        EXPECT_FALSE(editor()) << closeBox;
        EXPECT_TRUE(teach()->isEnabled()) << closeBox;
        EXPECT_FLOAT_EQ(Teach().TeachSteps[0].Pos[0], 4) << closeBox;
        EXPECT_EQ(Teach().ReplayIndex, 2) << closeBox;
    }
}

TEST_F(TeachEditorTest, OneAxisHasNoArcMove)
{
    // SetUp has already opened a window for two axes. It must be gone before the axis count
    // changes, so that the next one is built for a single axis.
    teach()->close();
    QApplication::processEvents();
    setAxes(1);
    ASSERT_TRUE(openTeach());
    openEditor();
    // Four fewer than the 12 for two axes: one axis column and the three arc columns are gone.
    EXPECT_EQ(grid()->columnCount(), 8);
    EXPECT_FALSE(editor()->findChild<QAction*>("btnInsArc")->isEnabled());
    EXPECT_TRUE(editor()->findChild<QAction*>("btnInsLnr")->isEnabled());
}

} // namespace
