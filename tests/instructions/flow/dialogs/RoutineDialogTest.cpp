// The Subroutine, End and communication-interrupt End dialogs: the routine
// each end serves, the stack the rows give, placement and its refusals.
#include "FlowDialogFixture.h"

#include "program/model/ProgramModel.h"

#include <QLineEdit>

namespace {

const QString Sub = QStringLiteral("frmProgFlowSub");
const QString End = QStringLiteral("frmProgFlowEN");
const QString Comint = QStringLiteral("frmProgFlowENIT");
const QString CannotBeModified = QStringLiteral("The selected program statement cannot be modified!");

}  // namespace

class RoutineDialog : public FlowDialogTest {
protected:
    // A program whose list ends inside the routine of that title row.
    void endInside(const QString& routine)
    {
        // The routine has a title row but no end row, so it counts as open: SubStack holds its
        // code and an End dialog has something to close.
        setRows({Row::MainHeader, "#Wait 1 ms.", Row::MainEnd, "", Row::SubHeader, routine});
    }
    // The indexes come out in ascending order, so they can be compared directly with the lists in
    // the tests.
    std::vector<int> enabledOptions(QWidget* d, int count)
    {
        std::vector<int> found;
        for (int i = 0; i < count; ++i)
            if (enabled(d, QStringLiteral("endOpt(%1)").arg(i)))
                found.push_back(i);
        return found;
    }
};

TEST_F(RoutineDialog, EachRoutineIsOfferedItsEnds)
{
    struct Case {
        const char* routine;
        const char* stack;
        std::vector<int> enabled;
        int selected;
        int chosen;
        const char* row;
        const char* code;
        const char* rebuilt;
    };
    // Each routine puts its own digit on the stack, and the digit decides which ends are offered
    // and which is selected first. The last two columns are the code after DONE and after a
    // rebuild; they differ for the interrupt routine, where "RI 0" becomes a plain "RI".
    const Case cases[] = {
        {"#Subroutine in_position [MCTIME].", "3", {1, 5}, 5, 1, "#End of In_Position Subroutine.", "%RE\r\n",
         "%RE\r\n"},
        {"#Subroutine limit switch [LIMSWI].", "5", {1, 5}, 5, 5,
         "#End of Limit Switch Subroutine and Restores Trippoint.", "%RE 1\r\n", "%RE 1\r\n"},
        {"#Subroutine interrupt [ININT].", "2", {2, 4}, 4, 2,
         "#End of Interrupt Subroutine and Clear Interrupt Trippoint.", "%RI 0\r\n", "%RI\r\n"},
        {"#Subroutine [S1].", "1", {0}, 0, 0, "#End of Subroutine.", "%EN\r\n", "%EN\r\n"},
    };
    for (const Case& c : cases) {
        endInside(c.routine);
        EXPECT_EQ(Prog().SubStack, c.stack);
        chooseFlow(" End");
        QWidget* d = dialogNamed(End);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(enabledOptions(d, 6), c.enabled) << c.routine;
        EXPECT_TRUE(checked(d, QStringLiteral("endOpt(%1)").arg(c.selected))) << c.routine;
        // Two cases choose an end other than the selected one, which shows that DONE follows the
        // click and not the default.
        click(d, QStringLiteral("endOpt(%1)").arg(c.chosen));
        done(d);
        EXPECT_EQ(dialogNamed(End), nullptr);
        EXPECT_EQ(rows().last(), c.row);
        EXPECT_EQ(lastRecord().CmdText, c.code) << c.row;
        // The end closes the routine, so nothing is left on the stack.
        EXPECT_EQ(Prog().SubStack, "");
        // Makes the code again from the row's text alone, as for a loaded program.
        window->model().seleEdit();
        EXPECT_EQ(recordAt(int(rows().size()) - 1).CmdText, c.rebuilt) << c.row;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RoutineDialog, TheCommunicationInterruptEndsInItsOwnDialog)
{
    endInside("#Subroutine communication interrupt [COMINT].");
    chooseFlow(" End");
    QWidget* d = dialogNamed(End);
    ASSERT_NE(d, nullptr);
    // For this routine the End dialog is a mere step: its single enabled option leads to a second
    // dialog, and DONE there writes the row.
    EXPECT_EQ(enabledOptions(d, 6), std::vector<int>{3});
    done(d);
    EXPECT_EQ(dialogNamed(End), nullptr);
    QWidget* c = dialogNamed(Comint);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(checked(c, "endOpt(0)"));
    EXPECT_EQ(text(c, "endOpt(2)"), "Return from #COMINTand restore trippoint without restoring interrupt");
    // The fourth option restores both the trippoint and the interrupt, which gives EN1,1.
    click(c, "endOpt(3)");
    done(c);
    EXPECT_EQ(dialogNamed(Comint), nullptr);
    EXPECT_EQ(rows().last(), "#End of Interrupt Subroutine restoring trippoint and interrupt.");
    EXPECT_EQ(lastRecord().CmdText, "%EN1,1\r\n");
    EXPECT_EQ(Prog().SubStack, "");
}

TEST_F(RoutineDialog, AnEndNeedsAnOpenRoutine)
{
    setRows({Row::MainHeader, "#Wait 1 ms.", Row::MainEnd});
    chooseFlow(" End");
    QWidget* d = dialogNamed(End);
    ASSERT_NE(d, nullptr);
    // The dialog opens even without an open routine; it is DONE that looks at the stack and
    // refuses, leaving the dialog and the three rows alone.
    done(d);
    EXPECT_EQ(messages.texts(),
              QStringList({"You have to add a subroutine statement first then add subroutine END statement !!!"}));
    EXPECT_EQ(messages.shown().first().title, "");
    EXPECT_EQ(dialogNamed(End), d);
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(RoutineDialog, ReopenedEndsServeTheirOwnRoutine)
{
    // The last routine is a limit switch closed by a position error's end. The two do not belong
    // together, which is what the refusal at the end of this test is about.
    const QStringList program{Row::MainHeader, Row::MainEnd, "", Row::SubHeader, "#Subroutine position error [POSERR].",
                              "#End of Position Error Subroutine.", "",
                              "#Subroutine communication interrupt [COMINT].",
                              "#End of Interrupt Subroutine and restore interrupt without restoring trippoint.", "",
                              "#Subroutine limit switch [LIMSWI].",
                              "#End of Position Error Subroutine and Restores Trippoint."};
    setRows(program);
    // Every routine here has an end row, so loading the program leaves no routine open.
    EXPECT_EQ(Prog().SubStack, "");
    reopen(5);
    QWidget* d = dialogNamed(End);
    ASSERT_NE(d, nullptr);
    // The offer comes from the title row above the end, and the selected option from the end row's
    // own text.
    EXPECT_EQ(enabledOptions(d, 6), (std::vector<int>{1, 5}));
    EXPECT_TRUE(checked(d, "endOpt(1)"));
    done(d);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(5).CmdText, "%RE\r\n");

    reopen(8);
    d = dialogNamed(End);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(checked(d, "endOpt(3)"));
    // Reopening prepares the second dialog right away with the row's option selected, but keeps it
    // hidden. DONE in the End dialog brings it forward, and its own DONE writes the row back.
    QWidget* c = dialogNamed(Comint);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(checked(c, "endOpt(1)"));
    EXPECT_EQ(dialogNamed(Sub), nullptr);
    done(d);
    ASSERT_NE(dialogNamed(Comint), nullptr);
    done(dialogNamed(Comint));
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(8).CmdText, "%EN0,1\r\n");

    // A waiting communication-interrupt end goes with a cancelled End dialog.
    reopen(8);
    ASSERT_NE(dialogNamed(End), nullptr);
    click(dialogNamed(End), "btnCancel");
    settle();
    EXPECT_EQ(dialogNamed(Comint), nullptr);

    messages.clear();
    // The refusal concerns the change alone: the row still has its code, made from its text.
    reopen(11);
    EXPECT_EQ(messages.texts(), QStringList{CannotBeModified});
    EXPECT_EQ(dialogNamed(End), nullptr);
    EXPECT_EQ(recordAt(11).CmdText, "%RE 1\r\n");
}

TEST_F(RoutineDialog, TheStackFollowsTheRows)
{
    const QString limits = "#Subroutine limit switch [LIMSWI].";
    setRows({Row::ConfigHeader, "#Automatically execute program in EEPROM after recycling power.", "",
             Row::MainHeader, Row::MainEnd, "", Row::SubHeader, limits, "#Wait 250 ms."});
    EXPECT_EQ(Prog().SubStack, "5");
    // Changing a row inside the open routine must not close it or add it to the stack a second
    // time.
    reopen(8);
    QWidget* wait = dialogNamed("frmProgFlowWT");
    ASSERT_NE(wait, nullptr);
    done(wait);
    EXPECT_EQ(Prog().SubStack, "5");

    // An end inserted into the configuration section is refused and keeps the routine open.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    chooseFlow(" End");
    QWidget* d = dialogNamed(End);
    ASSERT_NE(d, nullptr);
    // Repeated so that the insert state holds at the moment of DONE, whatever opening the dialog
    // did to it.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"This module can be inserted to main program only!"}));
    EXPECT_EQ(Prog().SubStack, "5");
    // The program has no routine end, so the single match is one of the section rows, and a second
    // would mean that the refused end was written.
    EXPECT_EQ(rows().filter("#End of").size(), 1);

    chooseFlow(" Execute");
    QWidget* xq = dialogNamed("frmProgFlowXQ");
    ASSERT_NE(xq, nullptr);
    type(xq, "txtName", "INIT");
    done(xq);
    // The Execute row leaves no routine open, so the Subroutine dialog then opens without asking
    // whether to end the current one.
    EXPECT_EQ(Prog().SubStack, "");
    messages.clear();
    chooseFlow(" Subroutine");
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_NE(dialogNamed(Sub), nullptr);
    click(dialogNamed(Sub), "btnCancel");
    settle();

    // Loading rows sets the stack from them: the open routine gives 5, and a program without one
    // clears what the earlier program left.
    setRows({Row::MainHeader, Row::MainEnd, "", Row::SubHeader, limits});
    EXPECT_EQ(Prog().SubStack, "5");
    setRows({Row::MainHeader, Row::MainEnd});
    EXPECT_EQ(Prog().SubStack, "");
}

TEST_F(RoutineDialog, ReopeningAnEndWithAnEmptyStackGivesItBack)
{
    const QStringList program{Row::MainHeader, Row::MainEnd, "", Row::SubHeader, "#Subroutine position error [POSERR].",
                              "#End of Position Error Subroutine."};
    setRows(program);
    // The end must find its routine from the rows above it, so it can be changed and written back
    // even when the stack has nothing to offer.
    Prog().SubStack.clear();
    reopen(5);
    ASSERT_NE(dialogNamed(End), nullptr);
    done(dialogNamed(End));
    EXPECT_EQ(rows(), program);
}

TEST_F(RoutineDialog, ASubroutineOpensItsRoutine)
{
    setRows({Row::MainHeader, "#Wait 1 ms.", Row::MainEnd});
    chooseFlow(" Subroutine");
    QWidget* d = dialogNamed(Sub);
    ASSERT_NE(d, nullptr);
    // Eight letters against a limit of seven: the H brings one warning and is dropped.
    type(d, "txtName", "ABCDEFGH");
    EXPECT_EQ(messages.texts(), QStringList({"Maximum 7 characters for subroutine name !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Subroutine - Message");
    done(d);
    // The first subroutine also creates its section, a blank row and the header behind the main
    // section, before its own title row.
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Wait 1 ms.", Row::MainEnd, "", Row::SubHeader,
                                   "#Subroutine [ABCDEFG]."}));
    EXPECT_EQ(Prog().SubStack, "1");
    EXPECT_EQ(Prog().SubroutineCreated, -1);

    messages.clear();
    chooseFlow(" Subroutine");
    // The question comes up while a routine is open, and the dialog still follows.
    EXPECT_EQ(messages.texts(),
              QStringList({"Currently in a subroutine. End the subroutine before creating a new one?"}));
    d = dialogNamed(Sub);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(items(d, "CmbSbName"), QStringList({"ABCDEFG"}));
    control<QLineEdit>(d, "txtName")->setText("A.B");
    messages.clear();
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Subroutine name may hold letters and digits only !!!"}));
    EXPECT_EQ(dialogNamed(Sub), d);
    // Switches from a typed name to the interrupt routine. DONE first closes the open routine with
    // an end row and a blank row, then writes the new title, so the stack holds 2 in place of 1
    // and not both.
    click(d, "subName(1)");
    done(d);
    EXPECT_EQ(rows().mid(5), QStringList({"#Subroutine [ABCDEFG].", "#End Of subroutine.", "",
                                          "#Subroutine interrupt [ININT]."}));
    EXPECT_EQ(Prog().SubStack, "2");
}

TEST_F(RoutineDialog, ARefusedSubroutineOpensNoRoutine)
{
    const QStringList program{Row::ConfigHeader, "#Automatically execute program in EEPROM after recycling power.", "",
                              Row::MainHeader, "#Wait 1 ms.", Row::MainEnd};
    setRows(program);
    // Taken before the dialog opens, to show that a refused DONE leaves the current layer alone
    // too.
    const qint16 layer = Prog().CurLayer;
    chooseFlow(" Subroutine");
    QWidget* d = dialogNamed(Sub);
    ASSERT_NE(d, nullptr);
    type(d, "txtName", "S1");
    // Set after the dialog has opened, so the insertion point in the configuration section is met
    // at DONE. The refusal has to come before any change: no title row, no open routine and no new
    // layer.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"This module cannot be inserted to Configuration!"}));
    EXPECT_EQ(dialogNamed(Sub), d);
    EXPECT_EQ(Prog().SubStack, "");
    EXPECT_EQ(Prog().CurLayer, layer);
    EXPECT_EQ(rows(), program);
}
