// The equation builder on the program window: the keypad, ADD with its
// bracket check, REMOVE, DONE, CANCEL and the close box, reopening, and the
// condition mode in which it serves another dialog.
#include "support/window/DialogTest.h"

#include "core/state/AppState.h"
#include "core/shell/WindowRegistry.h"
#include "instructions/common/ConditionCaller.h"
#include "instructions/flow/dialogs/frmProgMath.h"
#include "program/editor/PaletteList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Drives the equation builder through its buttons and checks the program rows, the stored records
// and the shown code. In program mode ADD writes a row at once, DONE and the close box keep the
// rows and rebuild them, and CANCEL takes them back. In condition mode the builder writes no rows
// but hands its text to a caller, played here by a fake window. The caller number in the program
// state must be set before the builder opens. Rows are counted from 0, the main header being row
// 0.
const QString Title = QStringLiteral("#Mathematical Equation.");

// A window that asks the builder for a condition, as the jump dialog does.
class FakeCaller : public QWidget, public ConditionCaller {
public:
    // Starts disabled and holding an old text, so the test can tell that the builder really
    // enabled the window and replaced the condition.
    explicit FakeCaller(const QString& name)
    {
        setObjectName(name);
        condition = new QLineEdit(this);
        condition->setObjectName("txtCondition");
        condition->setText("OLD");
        setEnabled(false);
        show();
    }
    void setCondition(const QString& text) override { condition->setText(text); }
    void setCallerEnabled(bool enabled) override { setEnabled(enabled); }
    // Only counts the call, so a test can demand exactly one.
    void bringCallerToFront() override { ++fronts; }
    void builderClosed() override { ++closes; }

    QLineEdit* condition = nullptr;
    int fronts = 0;
    int closes = 0;
};

// Opens the builder the way a user does and adds equations through its own controls. The program
// it starts from has one label, so a new equation's title lands on row 2, which is also the row
// passed to recordAt.
class EquationDialog : public DialogTest {
protected:
    frmProgMath* dialog() const { return FindWidget<frmProgMath>("frmProgMath"); }
    // Palette group 7, as a person clicks it.
    frmProgMath* openFromPalette()
    {
        auto* groups = window->findChild<PaletteList*>("group");
        // The click goes to the viewport because item views take mouse events there, and
        // visualItemRect uses the viewport's coordinates.
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          groups->visualItemRect(groups->item(7)).center());
        return dialog();
    }
    void add(const QString& equation)
    {
        auto* box = control<QLineEdit>(dialog(), "txtEQ");
        // Emptied first so that nothing left by an earlier or refused ADD runs into the new
        // equation.
        box->clear();
        type(dialog(), "txtEQ", equation);
        click(dialog(), "btnAdd");
    }
    const QStringList program{Row::MainHeader, "#Label A", Row::MainEnd};
};

}  // namespace

TEST_F(EquationDialog, KeypadAndFunctionButtons)
{
    openProgram(4);
    frmProgMath* d = openFromPalette();
    ASSERT_NE(d, nullptr);
    auto* box = control<QLineEdit>(d, "txtEQ");
    click(d, "btnFunc(0)");
    EXPECT_EQ(box->text(), "@SIN[]");
    // Position 5 is just behind "@SIN[", so the argument can be typed straight between the
    // brackets.
    EXPECT_EQ(box->cursorPosition(), 5);
    struct Press {
        const char* button;
        const char* text;
    };
    // The presses build on one another, starting from the box that button 7 empties. After @IN[]
    // the caret stands behind the closing bracket, so the underscore lands outside, unlike the
    // caret after @SIN[].
    const Press presses[] = {
        {"btnFunc(7)", ""},      {"btnNum(1)", "1"},       {"btnNum(14)", "1*"},     {"btnNum(10)", "1*."},
        {"btnNum(20)", "1*.>="}, {"btnFunc(8)", "1*.>= & "}, {"btnFunc(9)", "1*.>= &  | "},
        {"btnFunc(10)", "1*.>= &  | @IN[]"}, {"btnNum(23)", "1*.>= &  | @IN[]_"},
    };
    for (const Press& press : presses) {
        click(d, press.button);
        EXPECT_EQ(box->text(), press.text) << press.button;
    }
    box->clear();
    type(d, "txtEQ", "a~b\\c");
    EXPECT_EQ(box->text(), "ABC");
    // insert() sends no key events, so this shows that inserted text is filtered too: the tab goes
    // and the letters become capitals.
    box->insert("x\ty");
    EXPECT_EQ(box->text(), "ABCXY");
}

TEST_F(EquationDialog, AddPlacesRowsAndDoneRebuilds)
{
    openProgram(4);
    setRows(program);
    frmProgMath* d = openFromPalette();
    ASSERT_NE(d, nullptr);
    add("[[A]");
    add("A]]");
    // The message gives the difference between the two bracket counts: [[A] has two against one,
    // A]] none against two. Refused equations leave no title row behind either.
    EXPECT_EQ(messages.texts(), QStringList({"1 extra '[' bracket(s) !!!", "2 extra ']' bracket(s) !!!"}));
    EXPECT_EQ(rows(), program);
    add("c=c*2");
    add("d=1.5");
    // The first accepted equation brings the title with it, the second only its own row. The
    // closing dot is added even after a decimal number, so 1.5 is listed as 1.5. with two dots.
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Label A", Title, "   ~C=C*2.", "   ~D=1.5.", Row::MainEnd}));
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(shownCode(), "C=C*2\nD=1.5");
    // The stored text drops the indents and the dots between equations and keeps only the last
    // dot.
    EXPECT_EQ(recordAt(2).StmtText, "#Mathematical Equation.~C=C*2~D=1.5.");
    EXPECT_EQ(recordAt(2).CmdText, "%\\C=C*2\r\n\\D=1.5\r\n");
    EXPECT_EQ(recordAt(2).NumLines, 3);
}

TEST_F(EquationDialog, RemoveCancelAndCloseBox)
{
    openProgram(4);
    setRows(program);
    // Remembered to show that CANCEL leaves the records as they were, not just the visible rows.
    const qint16 count = Prog().StatementCount;
    const QString label = recordAt(1).StmtText;

    frmProgMath* d = openFromPalette();
    add("A=1");
    add("B=2");
    auto* listing = control<QListWidget>(d, "myList");
    click(d, "btnRemove");
    EXPECT_EQ(messages.texts(), QStringList({"Please make selection first !!!"}));
    // The builder's list holds the equations without the title, so its row 1 is B=2.
    listing->setCurrentRow(1);
    click(d, "btnRemove");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Label A", Title, "   ~A=1.", Row::MainEnd}));
    listing->setCurrentRow(0);
    click(d, "btnRemove");
    // Removing the last equation takes the title out as well, since no equation is left under it.
    EXPECT_EQ(rows(), program);

    add("A=1");
    add("B=2");
    click(d, "btnCancel");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(Prog().StatementCount, count);
    EXPECT_EQ(recordAt(1).StmtText, label);

    d = openFromPalette();
    add("A=1");
    add("B=2");
    // The close box keeps what ADD placed and gives it a record with code, the opposite of CANCEL
    // above.
    d->close();
    settle();
    const QStringList kept{Row::MainHeader, "#Label A", Title, "   ~A=1.", "   ~B=2.", Row::MainEnd};
    EXPECT_EQ(rows(), kept);
    EXPECT_EQ(recordAt(2).CmdText, "%\\A=1\r\n\\B=2\r\n");
}

TEST_F(EquationDialog, ListsOfDeclaredNames)
{
    openProgram(4);
    // Deallocation takes a name off the lists: B goes from the variables, and P goes from the
    // arrays although its row names it without the size. What remains keeps its size, as in Q[5].
    setRows({"---------- Configuration ----------", "#Variable And Array.", "   ~ Declare variable(s) - A,B,C.",
             "   ~ Deallocate variable(s) - B.", "   ~ Declare array(s) - P[10],Q[5].",
             "   ~ Deallocate array(s)- P.", Row::MainHeader, Row::MainEnd});
    frmProgMath* d = openFromPalette();
    ASSERT_NE(d, nullptr);
    auto* variables = control<QComboBox>(d, "varList");
    auto* arrays = control<QComboBox>(d, "arrList");
    ASSERT_EQ(variables->count(), 2);
    EXPECT_EQ(variables->itemText(0), "A");
    EXPECT_EQ(variables->itemText(1), "C");
    ASSERT_EQ(arrays->count(), 1);
    EXPECT_EQ(arrays->currentText(), "Q[5]");
    // Emitted by hand because Qt sends activated only for a user's choice, not for an index set
    // from code.
    emit arrays->activated(0);
    EXPECT_EQ(control<QLineEdit>(d, "txtEQ")->text(), "Q[5]");
}

TEST_F(EquationDialog, ReopenedRowIsReplacedAndTheTitleOpensNothing)
{
    openProgram(4);
    // The second equation lacks its closing dot on purpose: its own decimal point must survive
    // reopening, and DONE then writes the row with the dot.
    const QStringList equation{Row::MainHeader, Title, "   ~C=C*2.", "   ~D=1.5", Row::MainEnd};
    setRows(equation);
    reopen(1);
    EXPECT_EQ(dialog(), nullptr);
    messages.clear();

    reopen(3);
    frmProgMath* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Mathematical Equation - Modify");
    EXPECT_EQ(control<QLineEdit>(d, "txtEQ")->text(), "D=1.5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Title, "   ~C=C*2.", "   ~D=1.5.", Row::MainEnd}));

    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Title, "   ~C=C*2.", "   ~D=1.5.", Row::MainEnd}));
    // View Code answers for the chosen row only, so the second equation of the same statement does
    // not appear.
    EXPECT_EQ(shownCode(), "C=C*2");

    // A stored row the builder would refuse still shows its code.
    const QStringList unbalanced{Row::MainHeader, Title, "   ~A=[B.", Row::MainEnd};
    setRows(unbalanced);
    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), unbalanced);
    EXPECT_EQ(shownCode(), "A=[B");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(EquationDialog, ConditionModeHandsTheTextBackAndLeavesTheProgram)
{
    openProgram(4);
    setRows(program);
    const qint16 count = Prog().StatementCount;
    // Insert mode is switched on beforehand and checked at the end: a condition must neither use
    // it up nor put a row into the program.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    FakeCaller jump("frmProgFlowJPBasic");
    // Set before the window opens, so the builder starts in condition mode; 2 goes with the jump
    // dialog's window name given to the fake.
    Prog().MathCaller = 2;
    auto* d = qobject_cast<frmProgMath*>(OpenWindow("frmProgMath"));
    ASSERT_NE(d, nullptr);
    // ADD would write a program row, which condition mode must not do.
    EXPECT_FALSE(control<QWidget>(d, "btnAdd")->isEnabled());
    type(d, "txtEQ", "@IN[2]=0 | B>1");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(jump.condition->text(), "@IN[2]=0 | B>1");
    EXPECT_TRUE(jump.isEnabled());
    EXPECT_EQ(jump.fronts, 1);
    EXPECT_EQ(jump.closes, 1);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(Prog().StatementCount, count);
    EXPECT_EQ(Prog().InsertMode, -1);
    EXPECT_EQ(Prog().InsertPointSet, -1);

    jump.setEnabled(false);
    // The caller number still stands from the first opening. CANCEL hands back an empty text, so
    // the caller loses its earlier condition and does not keep it.
    d = qobject_cast<frmProgMath*>(OpenWindow("frmProgMath"));
    click(d, "btnCancel");
    settle();
    EXPECT_EQ(jump.condition->text(), "");
    EXPECT_TRUE(jump.isEnabled());
}

TEST_F(EquationDialog, ClosingTheCallerClosesBuilderAndPicker)
{
    openProgram(4);
    Prog().MathCaller = 3;
    // Allocated on the heap because WA_DeleteOnClose makes Qt delete the window once it closes.
    auto* output = new FakeCaller("frmProgCfgOP");
    output->setAttribute(Qt::WA_DeleteOnClose);
    auto* d = qobject_cast<frmProgMath*>(OpenWindow("frmProgMath"));
    ASSERT_NE(d, nullptr);
    click(d, "btnCntlrPara");
    ASSERT_NE(FindWidget<QWidget>("frmCntlrPara"), nullptr);
    // Three windows now depend on one another: the picker blocks the builder, and the builder
    // serves the caller. Closing the caller must take down both.
    EXPECT_FALSE(d->isEnabled());
    output->close();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(FindWidget<QWidget>("frmCntlrPara"), nullptr);
}

TEST_F(EquationDialog, ModifiedEquationWithUnbalancedBracketsLeavesTheRow)
{
    openProgram(4);
    const QStringList equation{Row::MainHeader, Title, "   ~C=C*2.", Row::MainEnd};
    setRows(equation);
    reopen(2);
    ASSERT_NE(dialog(), nullptr);
    control<QLineEdit>(dialog(), "txtEQ")->setText("C=[C*2");
    // The answer is queued before the click because the question comes up while DONE is still
    // running.
    messages.answer(MsgResult::Yes);
    click(dialog(), "btnDone");
    settle();
    // The refused equation counts as none, which leads to the second question. Yes then closes the
    // builder and the row keeps its former text.
    EXPECT_EQ(messages.texts(), QStringList({"1 extra '[' bracket(s) !!!", "No equation is defined! Are you sure?"}));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), equation);
}

TEST_F(EquationDialog, CancelInInsertModeTakesBackWhatItInserted)
{
    openProgram(4);
    // Two labels here, hiding the fixture's program of the same name, so that rows inserted in the
    // middle can be told from rows put at the end.
    const QStringList program{Row::MainHeader, "#Label A", "#Label B", Row::MainEnd};
    setRows(program);
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    // Row 2 is "#Label B"; the title and equations go in before it and push it down.
    Prog().InsertRow = 2;
    frmProgMath* d = openFromPalette();
    ASSERT_NE(d, nullptr);
    add("A=1");
    add("B=2");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Label A", Title, "   ~A=1.", "   ~B=2.", "#Label B",
                                   Row::MainEnd}));
    click(d, "btnCancel");
    settle();
    EXPECT_EQ(rows(), program);
}
