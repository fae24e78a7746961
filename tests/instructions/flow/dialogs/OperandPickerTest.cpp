// The operand picker of the equation builder: the operand each row appends,
// its axis and thread needs, the list colours and the refusals.
#include "support/window/DialogTest.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "instructions/flow/dialogs/frmCntlrPara.h"
#include "instructions/flow/dialogs/frmProgMath.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Drives the real windows in the order a user would: a program, the equation builder, then the
// picker opened from the builder's button. Windows are looked up by name on every call because
// DONE closes the picker, and the next one is a new object.
class OperandPicker : public DialogTest {
protected:
    frmCntlrPara* picker() const { return FindWidget<frmCntlrPara>("frmCntlrPara"); }
    frmProgMath* builder() const { return FindWidget<frmProgMath>("frmProgMath"); }
    // Gives null when either window did not open, so a test has to assert on the result before it
    // uses picker() or builder(). MathCaller is set before the builder opens, since the builder is
    // opened on behalf of a caller.
    frmCntlrPara* openPicker(int axes)
    {
        openProgram(axes);
        Prog().MathCaller = 4;
        auto* math = qobject_cast<frmProgMath*>(OpenWindow("frmProgMath"));
        if (!math)
            return nullptr;
        click(math, "btnCntlrPara");
        return picker();
    }
    // The group's option, then its row and the axis or thread, and DONE.
    void pick(int group, int row, const QString& axis, const QString& thread)
    {
        // The order matters: a group's list is disabled until its option is chosen, and the chosen
        // row decides whether the axis list or the thread list can be used.
        click(picker(), QStringLiteral("optPara(%1)").arg(group));
        control<QListWidget>(picker(), QStringLiteral("paraList(%1)").arg(group))->setCurrentRow(row);
        // An empty axis or thread leaves that list untouched.
        if (!axis.isEmpty())
            control<QComboBox>(picker(), "axisList")->setCurrentText(axis);
        if (!thread.isEmpty())
            control<QComboBox>(picker(), "threadList")->setCurrentText(thread);
        click(picker(), "btnDone");
        settle();
    }
    QString equation() const { return control<QLineEdit>(builder(), "txtEQ")->text(); }
};

}  // namespace

TEST_F(OperandPicker, EachRowAppendsItsOperand)
{
    struct Case {
        int group;
        int row;
        const char* axis;
        const char* thread;
        const char* appended;
    };
    // Some operands take the axis or thread as a suffix and others stand alone. Row 8 of group 2
    // with Y gives _ZRY, while row 9 of the same group ignores the Y and gives _BN.
    const Case cases[] = {
        {1, 14, "Z", "", "_TVZ"},     {2, 9, "Y", "", "_BN"},     {2, 8, "Y", "", "_ZRY"},
        {3, 5, "", "3", "_HX3"},      {3, 17, "", "2", "_XQ2"},   {1, 8, "X", "", "_TPX"},
        {0, 12, "", "", "_VS"},       {4, 1, "", "", "_OP"},
    };
    ASSERT_NE(openPicker(4), nullptr);
    // Text already in the box shows that operands are added behind it and do not replace it: A=
    // becomes A=_TVZ, then A=_TVZ_BN.
    control<QLineEdit>(builder(), "txtEQ")->setText("A=");
    for (const Case& c : cases) {
        const QString before = equation();
        // The first case uses the picker opened above; DONE closes it, so later cases open it
        // again from the builder.
        if (!picker())
            click(builder(), "btnCntlrPara");
        pick(c.group, c.row, c.axis, c.thread);
        EXPECT_EQ(picker(), nullptr) << c.appended;
        EXPECT_TRUE(builder()->isEnabled()) << c.appended;
        EXPECT_EQ(equation(), before + c.appended);
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(OperandPicker, RefusalsAndListStates)
{
    ASSERT_NE(openPicker(2), nullptr);
    frmCntlrPara* p = picker();
    auto* axes = control<QComboBox>(p, "axisList");
    // The axis list follows the program's axis count, so two axes give two entries, ending with Y.
    ASSERT_EQ(axes->count(), 2);
    EXPECT_EQ(axes->itemText(1), "Y");
    EXPECT_FALSE(axes->isEnabled());
    // The base colour mirrors the enabled state: grey for a locked list and white for a usable
    // one.
    EXPECT_EQ(axes->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(control<QListWidget>(p, "paraList(0)")->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(control<QListWidget>(p, "paraList(3)")->isEnabled());
    // The doubled ampersand is how a button text shows a single one; alone it would mark a
    // shortcut key.
    EXPECT_EQ(text(p, "optPara(1)"), "Position, Velocity && Misc.");

    click(p, "btnDone");
    // Row 9 of this group can be selected but is no operand, so DONE answers as if nothing were
    // chosen. That is the second of the four messages compared below.
    control<QListWidget>(p, "paraList(0)")->setCurrentRow(9);
    click(p, "btnDone");
    // Changing the group selects its first row, which needs an axis. None is chosen yet, so the
    // next DONE asks for one.
    click(p, "optPara(3)");
    EXPECT_EQ(control<QListWidget>(p, "paraList(3)")->currentRow(), 0);
    EXPECT_TRUE(axes->isEnabled());
    EXPECT_EQ(axes->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(control<QListWidget>(p, "paraList(0)")->isEnabled());
    click(p, "btnDone");
    // Row 5 needs a thread and no axis, so the two lists swap their enabled states and DONE now
    // asks for the thread number.
    control<QListWidget>(p, "paraList(3)")->setCurrentRow(5);
    EXPECT_FALSE(axes->isEnabled());
    EXPECT_TRUE(control<QComboBox>(p, "threadList")->isEnabled());
    click(p, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList({"No selection. Please select from the list !!!",
                                             "No selection. Please select from the list !!!",
                                             "Please specify axis !!!", "Please specify thread number !!!"}));
    EXPECT_EQ(picker(), p);
    EXPECT_EQ(equation(), "");
    click(p, "btnCancel");
    settle();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(builder()->isEnabled());
}
