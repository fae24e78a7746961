// The Label and Jump dialogs on the program window: DONE's rows and code, the
// name rules, the name lists, reopening each layout and the builder's side.
#include "FlowDialogFixture.h"

#include "core/shell/WindowRegistry.h"
#include "instructions/common/ConditionCaller.h"
#include "program/model/ProgramModel.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace {

// The tests find the dialogs under these names, and FakeBuilder uses Jump to reach its caller.
const QString Label = QStringLiteral("frmProgFlowLabel");
const QString Jump = QStringLiteral("frmProgFlowJPBasic");

// Stands in for the equation builder: it reaches its caller by name, as the
// builder does, disables it while open and hands back a condition at DONE;
// any other close is its CANCEL, which empties the condition.
class FakeBuilder : public QWidget {
public:
    // The caller is looked up during construction, so the Jump dialog has to be loaded before the
    // builder is made. Without one the builder still opens and disables nothing.
    FakeBuilder()
    {
        setObjectName("frmProgMath");
        // An accepted close deletes the builder once the event loop runs, so a test must not use
        // its pointer after done() and has to call settle() before it checks that the window is
        // gone.
        setAttribute(Qt::WA_DeleteOnClose);
        if (ConditionCaller* c = caller())
            c->setCallerEnabled(false);
    }
    void done(const QString& condition)
    {
        // Set before close(), which runs closeEvent() at once. With the flag still false that
        // handler would count as a CANCEL and overwrite the condition just handed back with an
        // empty one.
        handedBack_ = true;
        if (ConditionCaller* c = caller()) {
            c->setCondition(condition);
            c->builderClosed();
        }
        close();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Reached with the flag false when the window is closed from outside, for instance along
        // with its dialog. The caller may already be gone by then, hence the null check.
        if (!handedBack_)
            if (ConditionCaller* c = caller()) {
                c->setCondition(QString());
                c->builderClosed();
            }
        event->accept();
    }

private:
    // Looked up afresh for every use and not stored, so a Jump dialog that has closed in the
    // meantime gives null and not a dangling pointer. The cast also gives null for a window that
    // does not implement ConditionCaller.
    static ConditionCaller* caller() { return dynamic_cast<ConditionCaller*>(FindLoadedWindow(Jump)); }
    bool handedBack_ = false;
};

}  // namespace

class LabelJumpDialog : public FlowDialogTest {};

TEST_F(LabelJumpDialog, LabelDoneWritesTheRowAndCode)
{
    chooseFlow(" Label");
    QWidget* d = dialogNamed(Label);
    ASSERT_NE(d, nullptr);
    // Typing turns the name to upper case in the box itself, before DONE, so the row and the code
    // both carry HOME.
    type(d, "txtName", "home");
    EXPECT_EQ(text(d, "txtName"), "HOME");
    done(d);
    EXPECT_EQ(dialogNamed(Label), nullptr);
    // The program had no rows before, so DONE also wrote the header and end rows of the main
    // section around the label.
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Label #HOME.", Row::MainEnd}));
    EXPECT_EQ(recordAt(1).InstType, 305);
    // The record keeps a leading % and a closing line break around the code; the shown code has
    // neither.
    EXPECT_EQ(recordAt(1).CmdText, "%#HOME\r\n");
    EXPECT_EQ(shownCode(), "#HOME");
}

TEST_F(LabelJumpDialog, LabelNamesAreWarnedCutAndChecked)
{
    chooseFlow(" Label");
    QWidget* d = dialogNamed(Label);
    ASSERT_NE(d, nullptr);
    type(d, "txtName", "ABCDEFGHIJ");
    const QString tooLong = "Maximum 7 characters for label name !!!";
    EXPECT_EQ(messages.texts(), QStringList({tooLong, tooLong, tooLong}));
    EXPECT_EQ(messages.shown().first().title, "Label - Message");
    done(d);
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Label #ABCDEFG.", Row::MainEnd}));

    messages.clear();
    chooseFlow(" Label");
    d = dialogNamed(Label);
    ASSERT_NE(d, nullptr);
    type(d, "txtName", "1A");
    EXPECT_EQ(messages.texts(), QStringList({"First character must be a letter (A-Z/a-z) !!!",
                                             "First character must be a letter (A-Z/a-z) !!!"}));
    // setText() sends no key events, so the space gets past the checks made while typing and the
    // one at DONE has to catch it. The messages are cleared after this step so that DONE's own
    // message is the one compared.
    control<QLineEdit>(d, "txtName")->setText("A B");
    messages.clear();
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Label name may hold letters and digits only !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Label - Message");
    // A refusal leaves the same dialog open for correction and the program as it was.
    EXPECT_EQ(dialogNamed(Label), d);
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Label #ABCDEFG.", Row::MainEnd}));
}

TEST_F(LabelJumpDialog, AConfigurationLabelIsWrittenBackInItsSection)
{
    const QStringList program{Row::ConfigHeader, "#Label #START configuration.", "", Row::MainHeader, Row::MainEnd};
    setRows(program);
    // A row under the configuration header has layer -1. Writing the label back must keep both
    // that layer and the word "configuration" in the row, although the code is the same as for a
    // label in the main section.
    EXPECT_EQ(recordAt(1).Layer, -1);
    reopen(1);
    QWidget* d = dialogNamed(Label);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtName"), "START");
    done(d);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(1).Layer, -1);
    EXPECT_EQ(recordAt(1).CmdText, "%#START\r\n");
}

TEST_F(LabelJumpDialog, JumpListsAndInputLayout)
{
    // Label B stands before A to show that the list follows the order of the rows and is not
    // sorted. The interrupt routine has its own kind of title row and still has to appear among
    // the subroutines.
    setRows({Row::MainHeader, "#Label #B.", "#Label #A.", Row::MainEnd, "", Row::SubHeader, "#Subroutine [S1].",
             "#End of Subroutine.", "", "#Subroutine interrupt [ININT].",
             "#End of Interrupt Subroutine and Restores Trippoint."});
    chooseFlow(" Jump");
    QWidget* d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(items(d, "CmbLabName"), QStringList({"B", "A"}));
    EXPECT_EQ(items(d, "CmbSbName"), QStringList({"S1", "ININT"}));
    EXPECT_EQ(comboText(d, "CmbLabName"), "B");
    EXPECT_TRUE(checked(d, "jumpConditionOpt(0)"));
    EXPECT_FALSE(enabled(d, "inList"));
    EXPECT_FALSE(control<QLineEdit>(d, "txtName(0)")->isVisible());

    // The second option switches to the input layout: the input list becomes usable and the typed
    // condition is locked, so the two kinds of condition exclude each other.
    click(d, "jumpConditionOpt(1)");
    EXPECT_TRUE(enabled(d, "inList"));
    EXPECT_FALSE(enabled(d, "txtCondition"));
    // An input without a state is half a condition, so DONE refuses it and writes no jump.
    // Choosing LOW further down completes it.
    choose(d, "inList", "#6");
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Please specify input state !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Jump - Message");
    ASSERT_EQ(dialogNamed(Jump), d);
    EXPECT_EQ(rows().filter("#Jump").size(), 0);

    // The box accepts a target that is not in its list, so a jump can be written before its label
    // exists. The name ends up in upper case in the row.
    control<QComboBox>(d, "CmbLabName")->setEditText("home");
    choose(d, "inStatus", "LOW");
    done(d);
    // New rows go in front of the main section's end row. With the labels at 1 and 2 the jump
    // lands at 3, and LOW becomes =0 in the code.
    EXPECT_EQ(rows().at(3), "#Jump to label #HOME, when input #6 goes LOW.");
    EXPECT_EQ(recordAt(3).CmdText, "%JP #HOME,@IN[6]=0\r\n");
}

TEST_F(LabelJumpDialog, CallsInBothLayouts)
{
    struct Case {
        bool input;
        const char* condition;
        const char* row;
        const char* code;
    };
    // The layouts spell the row differently, "Subroutine" for the input layout and "subroutine"
    // for the typed condition, even where the code is identical, as in the first two cases.
    const Case cases[] = {
        {true, "", "#Call Subroutine #INIT.", "%JS #INIT\r\n"},
        {false, "", "#Call subroutine #INIT.", "%JS #INIT\r\n"},
        {false, "A<>B", "#Call subroutine #INIT, if A<>B is true.", "%JS #INIT,A<>B\r\n"},
    };
    for (const Case& c : cases) {
        // Starting over for each case keeps the new call at row 1.
        setRows({Row::MainHeader, Row::MainEnd});
        chooseFlow(" Jump");
        QWidget* d = dialogNamed(Jump);
        ASSERT_NE(d, nullptr);
        click(d, "jumpOpt(1)");
        control<QComboBox>(d, "CmbSbName")->setEditText("INIT");
        if (c.input) {
            click(d, "jumpConditionOpt(1)");
            // "None" stands for no input, so the row and the code get no condition even though
            // HIGH is chosen as the state.
            choose(d, "inList", "None");
            choose(d, "inStatus", "HIGH");
        } else {
            type(d, "txtCondition", c.condition);
        }
        done(d);
        EXPECT_EQ(rows(), QStringList({Row::MainHeader, c.row, Row::MainEnd}));
        EXPECT_EQ(recordAt(1).CmdText, c.code) << c.row;
    }
}

TEST_F(LabelJumpDialog, TheConditionTakesNoRowMarks)
{
    chooseFlow(" Jump");
    QWidget* d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    type(d, "txtCondition", "a~b\\c");
    EXPECT_EQ(text(d, "txtCondition"), "ABC");
    auto* caller = dynamic_cast<ConditionCaller*>(FindLoadedWindow(Jump));
    ASSERT_NE(caller, nullptr);
    caller->setCondition("X>1");
    EXPECT_EQ(text(d, "txtCondition"), "X>1");
    // A condition handed over through the interface is taken whole or not at all: one with a ~ is
    // refused and the earlier X>1 stays, whereas typing drops just the single character.
    caller->setCondition("X~1");
    EXPECT_EQ(text(d, "txtCondition"), "X>1");
}

TEST_F(LabelJumpDialog, ReopeningKeepsTheLayout)
{
    setRows({Row::MainHeader, "#Jump to label #HOME.", "#Jump to Label #LP, if dist>5 is true.",
             "#Call Subroutine #INIT, when input #4 goes High.", Row::MainEnd});
    // A jump without a condition reopens in the typed-condition layout, even though this row has
    // the small "label" of the input layout. DONE then writes it back with that layout's capital
    // "Label".
    reopen(1);
    QWidget* d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(checked(d, "jumpConditionOpt(0)"));
    // Both layout options are locked for an existing row, so it cannot be switched to the other
    // layout.
    EXPECT_FALSE(enabled(d, "jumpConditionOpt(0)"));
    EXPECT_FALSE(enabled(d, "jumpConditionOpt(1)"));
    EXPECT_EQ(comboText(d, "CmbLabName"), "HOME");
    done(d);
    EXPECT_EQ(rows().at(1), "#Jump to Label #HOME.");
    EXPECT_EQ(recordAt(1).CmdText, "%JP #HOME\r\n");

    reopen(2);
    d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    // JumpCondModify is -1 while a row with a typed condition is being changed. CANCEL has to set
    // it back to 0, or the state would outlive the dialog.
    EXPECT_EQ(Prog().JumpCondModify, -1);
    // The condition is loaded as the row has it, in lower case; the change to upper case applies
    // to typed text.
    EXPECT_EQ(text(d, "txtCondition"), "dist>5");
    click(d, "btnCancel");
    settle();
    EXPECT_EQ(Prog().JumpCondModify, 0);

    // The row says "High", which has to match the list entry HIGH. DONE writes the entry's
    // spelling back, and HIGH becomes =1 in the code.
    reopen(3);
    d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(checked(d, "jumpConditionOpt(1)"));
    EXPECT_TRUE(checked(d, "jumpOpt(1)"));
    EXPECT_EQ(comboText(d, "inList"), "#4");
    EXPECT_EQ(comboText(d, "inStatus"), "HIGH");
    done(d);
    EXPECT_EQ(rows().at(3), "#Call Subroutine #INIT, when input #4 goes HIGH.");
    EXPECT_EQ(recordAt(3).CmdText, "%JS #INIT,@IN[4]=1\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(LabelJumpDialog, TheBuilderHandsBackTheConditionAndClosesWithTheDialog)
{
    // Puts the fake in place of the equation builder, so that the Func button opens a window whose
    // DONE and CANCEL the test controls.
    RegisterWindow("frmProgMath", [] {
        auto* builder = new FakeBuilder;
        builder->show();
        return builder;
    });
    chooseFlow(" Jump");
    QWidget* d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    click(d, "Func");
    auto* builder = dynamic_cast<FakeBuilder*>(FindLoadedWindow("frmProgMath"));
    ASSERT_NE(builder, nullptr);
    // The fake's constructor disabled the dialog through the caller interface, and done() ends
    // with builderClosed(), which enables it again.
    EXPECT_FALSE(d->isEnabled());
    builder->done("A>1");
    settle();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(text(d, "txtCondition"), "A>1");

    // This time the builder stays open while its dialog is closed. It has to go as well, since it
    // would otherwise be left without a caller, and with no DONE pressed the program stays empty.
    click(d, "Func");
    ASSERT_NE(FindLoadedWindow("frmProgMath"), nullptr);
    d->close();
    settle();
    EXPECT_EQ(FindLoadedWindow("frmProgMath"), nullptr);
    EXPECT_EQ(dialogNamed(Jump), nullptr);
    EXPECT_TRUE(rows().isEmpty());
    RegisterWindow("frmProgMath", nullptr);
}

TEST_F(LabelJumpDialog, AJumpTargetIsCutToSevenAndChecked)
{
    chooseFlow(" Jump");
    QWidget* d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    // The nine letters arrive in one step, so there is one warning and not one for each letter too
    // many. The name is cut to LONGLAB and the row is still written.
    control<QComboBox>(d, "CmbLabName")->setEditText("longlabel");
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Maximum 7 characters for label and subroutine names !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Jump - Message");
    EXPECT_EQ(rows().at(1), "#Jump to Label #LONGLAB.");

    messages.clear();
    chooseFlow(" Jump");
    d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    click(d, "jumpOpt(1)");
    // A wrong character is refused and not cut out: the dialog stays open and the program keeps
    // its three rows, the header, the first jump and the end.
    control<QComboBox>(d, "CmbSbName")->setEditText("S;1");
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Subroutine name may hold letters and digits only !!!"}));
    EXPECT_EQ(dialogNamed(Jump), d);
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(LabelJumpDialog, TheBuilderIsOpenedByNameForTheChosenTarget)
{
    chooseFlow(" Jump");
    QWidget* d = dialogNamed(Jump);
    ASSERT_NE(d, nullptr);
    click(d, "Func");
    // MathCaller tells the builder whom it serves: 1 for a jump to a label and 2 for a subroutine
    // call. It is set at the click on Func, so changing the target and clicking again updates it.
    EXPECT_EQ(Prog().MathCaller, 1);
    click(d, "jumpOpt(1)");
    click(d, "Func");
    EXPECT_EQ(Prog().MathCaller, 2);
    EXPECT_EQ(dialogNamed(Jump), d);
}
