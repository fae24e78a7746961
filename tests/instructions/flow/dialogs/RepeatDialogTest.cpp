// The Repeat dialog: a new loop's two rows and the code the rebuild gives
// them, the numbering, a changed loop, the checks, and View Code.
#include "FlowDialogFixture.h"

#include "program/model/ProgramModel.h"

#include <QLineEdit>

namespace {

const QString Repeat = QStringLiteral("frmProgFlowRP");

}  // namespace

class RepeatDialog : public FlowDialogTest {};

TEST_F(RepeatDialog, ANewLoopTakesTheNextNumberAndTheRebuildGivesItsCode)
{
    // The loops are numbered 2 and 5, so the next is 6: one more than the highest number, with the
    // gaps left unused.
    setRows({Row::MainHeader, "#Repeat(2) 1 times.", "#End Repeat(2).", "#Repeat(5) 1 times.", "#End Repeat(5).",
             Row::MainEnd});
    EXPECT_EQ(Prog().NextRepeatNo, 6);
    chooseFlow(" Repeat");
    QWidget* d = dialogNamed(Repeat);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtLoop"), "1");
    EXPECT_FALSE(enabled(d, "inList"));
    control<QLineEdit>(d, "txtLoop")->setText("3");
    done(d);
    EXPECT_EQ(dialogNamed(Repeat), nullptr);
    // The head and end rows are inserted as a pair in front of the main section's end row, at 5
    // and 6.
    EXPECT_EQ(rows().mid(5, 2), QStringList({"#Repeat(6) 3 times.", "#End Repeat(6)."}));
    EXPECT_EQ(shownCode(), "");
    // The counter is cleared ahead of the label, so the jump back to #REPEAT6 does not reset it.
    EXPECT_EQ(recordAt(5).CmdText, "%\\RPTIDX6=0\r\n#REPEAT6\r\n");
    // The counter is raised before the test. It reaches 1 and 2, both below 3, and jumps back; at
    // 3 it goes on, so the body runs three times.
    EXPECT_EQ(recordAt(6).CmdText, "%RPTIDX6=RPTIDX6+1\r\nJP #REPEAT6,RPTIDX6<3\r\n");
    EXPECT_EQ(Prog().RepeatOpen, -1);

    // Changed to an input loop it keeps its number and end row.
    reopen(5);
    d = dialogNamed(Repeat);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtLoop"), "3");
    click(d, "Option1(1)");
    choose(d, "inList", "#2");
    choose(d, "inStatus", "HIGH");
    done(d);
    // The end row's text stays the same, but its code depends on the head: the count test gives
    // way to the input test.
    EXPECT_EQ(rows().mid(5, 2), QStringList({"#Repeat(6) when input #2 is HIGH.", "#End Repeat(6)."}));
    EXPECT_EQ(recordAt(6).CmdText, "%RPTIDX6=RPTIDX6+1\r\nJP #REPEAT6,@IN[2]=1\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RepeatDialog, CountsAndInputsAreChecked)
{
    chooseFlow(" Repeat");
    QWidget* d = dialogNamed(Repeat);
    ASSERT_NE(d, nullptr);
    auto* loops = control<QLineEdit>(d, "txtLoop");
    loops->clear();
    type(d, "txtLoop", "-1");
    EXPECT_EQ(messages.texts(), QStringList({"Please specify repeat loops greater than zero !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Repeat - Message");
    EXPECT_EQ(loops->text(), "");

    messages.clear();
    // Set without key events, so the fraction reaches DONE, which accepts whole numbers above
    // zero.
    loops->setText("1.5");
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Please specify repeat loops greater than zero !!!"}));
    ASSERT_EQ(dialogNamed(Repeat), d);

    messages.clear();
    click(d, "Option1(1)");
    // An input without its level is refused, and no half of the row pair may be left behind.
    choose(d, "inList", "#3");
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Please select input and its logic level !!!"}));
    ASSERT_EQ(dialogNamed(Repeat), d);
    EXPECT_EQ(rows().filter("Repeat").size(), 0);

    click(d, "Option1(0)");
    // The leading zero is lost because the count is written as a number. No refused attempt used
    // up a loop number, so this first loop gets 0.
    loops->setText("05");
    done(d);
    EXPECT_EQ(rows().mid(1, 2), QStringList({"#Repeat(0) 5 times.", "#End Repeat(0)."}));
}

TEST_F(RepeatDialog, ViewCodeOnAHeadChangesNoRowAndOpensNoLoop)
{
    const QStringList program{Row::MainHeader, "#Repeat(4) 2 times.", "#Wait 1 ms.", "#End Repeat(4).", Row::MainEnd};
    setRows(program);
    // Viewing a head runs through the same row as a change would, yet it must not add an end row
    // or mark a loop as open.
    viewCode(1);
    settle();
    EXPECT_EQ(dialogNamed(Repeat), nullptr);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(shownCode(), "RPTIDX4=0\n#REPEAT4");
    EXPECT_EQ(Prog().RepeatOpen, 0);

    chooseFlow(" Wait");
    // RepeatOpen shows its effect on the next row: with no loop open, the wait goes in behind the
    // loop at index 4 without a message.
    QWidget* wait = dialogNamed("frmProgFlowWT");
    ASSERT_NE(wait, nullptr);
    done(wait);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(rows().at(4), "#Wait 0 ms.");
}

TEST_F(RepeatDialog, AnEndRowCannotBeModified)
{
    setRows({Row::MainHeader, "#Repeat(4) 2 times.", "#End Repeat(4).", Row::MainEnd});
    // An end row belongs to its head, and changes are made there.
    reopen(2);
    EXPECT_EQ(messages.texts(), QStringList({"The selected program statement cannot be modified!"}));
    EXPECT_EQ(dialogNamed(Repeat), nullptr);
}
