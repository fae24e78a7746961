// The output dialogs: set, clear and define rows, the points the extended
// banks add, the send-data dialog's checks and its completion of the
// statement, and the older set-or-clear dialog.
#include "ConfigDialogFixture.h"

#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "instructions/state/ExtendedIo.h"
#include "support/SourceHelpFile.h"

#include <QComboBox>
#include <QTest>

namespace {

// The middle bank, 33 to 40, is the one set as output, so a program with this row offers eight
// more points. The capital in the last "Input" is part of the row text.
const QString ExtendedBanks =
    QStringLiteral("#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as Input.");

class OutputDialogTest : public ConfigDialogTest {
protected:
    QWidget* openOutput()
    {
        WindowTest::choosePalette(2, " Output");
        return loaded("frmProgCfgOP");
    }
    // The send-data choice of the Output dialog, and the dialog it opens.
    QWidget* chooseSendData(QWidget* output)
    {
        // The Output dialog stays loaded behind the new one, so tests can go on using both
        // pointers.
        click(output, "btnOpt(2)");
        return loaded("frmProgCfgSDOP");
    }
    // Drops the point box down, as its list is filled only then.
    static QStringList dropDown(QWidget* dialog, const QString& box)
    {
        auto* combo = control<QComboBox>(dialog, box);
        combo->showPopup();
        combo->hidePopup();
        return items(dialog, box);
    }
    // Sends a real key event, since the send-data box takes over its number on Enter.
    static void pressEnter(QWidget* dialog, const QString& box)
    {
        QTest::keyClick(control<QLineEdit>(dialog, box), Qt::Key_Return);
    }
};

}  // namespace

// The stored bank row widens the choice from the eight standard points to sixteen; the input banks
// 25 to 32 and 41 to 48 must not appear.
TEST_F(OutputDialogTest, PointsOfTheBanksSetAsOutputsAreOffered)
{
    openProgram(2);
    setRows({Row::ConfigHeader, ExtendedBanks, QString(), Row::MainHeader, Row::MainEnd});
    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    click(d, "btnOpt(0)");
    EXPECT_EQ(dropDown(d, "inList"), (QStringList{"#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8", "#33", "#34", "#35",
                                                  "#36", "#37", "#38", "#39", "#40"}));
    choose(d, "inList", "#3");
    click(d, "btnDone");
    settle();
    // The configuration header, the bank row, the blank row and the main header fill rows 0 to 3,
    // so the new statement lands at row 4. Layer 0 marks the main section.
    EXPECT_EQ(rows().value(4), "#Set Output bit #3.");
    window->model().seleEdit();
    EXPECT_EQ(recordAt(4).CmdText, "%SB 3\r\n");
    EXPECT_EQ(recordAt(4).Layer, 0);
}

// Covers three incomplete states in one dialog: no option chosen, an option without a point, and
// send data not confirmed. DONE must leave the dialog open in each, without a row or a message.
TEST_F(OutputDialogTest, DoneWithoutAChoiceOrAPointDoesNothing)
{
    openProgram(2);
    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    click(d, "btnDone");
    settle();
    ASSERT_EQ(loaded("frmProgCfgOP"), d);
    click(d, "btnOpt(0)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgOP"), d);
    // Send data chosen but not confirmed in its dialog.
    click(d, "btnOpt(2)");
    ASSERT_NE(loaded("frmProgCfgSDOP"), nullptr);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgOP"), d);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The condition is turned to capitals as it is entered, and that form goes into the row and the
// code. Reopening must recover it from the row text with its decimal point, not stop at the dot in
// 2.5.
TEST_F(OutputDialogTest, APointDefinedByAConditionReopensWithTheWholeCondition)
{
    openProgram(2);
    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    click(d, "btnOpt(1)");
    dropDown(d, "bitList");
    choose(d, "bitList", "#5");
    type(d, "txtCondition", "pos>2.5");
    EXPECT_EQ(text(d, "txtCondition"), "POS>2.5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Define Output Bit #5 by logical expression POS>2.5.",
                                   Row::MainEnd}));
    window->model().seleEdit();
    EXPECT_EQ(recordAt(1).CmdText, "%OB 5,POS>2.5\r\n");

    reopen(1);
    d = loaded("frmProgCfgOP");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtCondition"), "POS>2.5");
    // The point shows here without dropping the list down first, which a new statement needs.
    EXPECT_EQ(control<QComboBox>(d, "bitList")->currentText(), "#5");
}

TEST_F(OutputDialogTest, AConditionThatIsNotOneExpressionIsRefused)
{
    openProgram(2);
    // A semicolon, an empty text and a backslash are the three refused cases.
    for (const QString& condition : {QStringLiteral("pos>1;mo"), QString(), QStringLiteral("A\\B")}) {
        SCOPED_TRACE(condition.toStdString());
        QWidget* d = openOutput();
        ASSERT_NE(d, nullptr);
        click(d, "btnOpt(1)");
        dropDown(d, "bitList");
        choose(d, "bitList", "#5");
        type(d, "txtCondition", condition);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(messages.texts(), QStringList{"Illegal logical expression !!!"});
        EXPECT_EQ(messages.shown().last().title, "Output - Message");
        EXPECT_EQ(loaded("frmProgCfgOP"), d);
        // Each pass needs a new dialog and an empty message list, because the check above expects
        // exactly one message.
        click(d, "btnCancel");
        settle();
        messages.clear();
    }
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(OutputDialogTest, TypedDataSetsTheBitsOnEnter)
{
    openProgram(2);
    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    QWidget* data = chooseSendData(d);
    ASSERT_NE(data, nullptr);
    // The fraction is cut off, not rounded: 12.7 becomes 12. That is 4 + 8, so bits 2 and 3 are
    // set and the other six stay clear.
    retype(data, "txtData", "12.7");
    pressEnter(data, "txtData");
    EXPECT_EQ(text(data, "txtData"), "12");
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(control<QAbstractButton>(data, QStringLiteral("oPort(%1)").arg(bit))->isChecked(),
                  bit == 2 || bit == 3)
            << bit;

    retype(data, "txtData", "300");
    pressEnter(data, "txtData");
    EXPECT_EQ(messages.texts(), QStringList{"Data out of range [0-255] !!!"});
    // This range message has an empty title, unlike the "Output - Message" of the condition check.
    EXPECT_EQ(messages.shown().last().title, "");
    EXPECT_EQ(text(data, "txtData"), "");

    // The same value without Enter: DONE must check it too, which brings the count to two messages
    // and keeps the dialog open.
    retype(data, "txtData", "300");
    click(data, "btnDone");
    settle();
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(loaded("frmProgCfgSDOP"), data);
    EXPECT_TRUE(rows().isEmpty());
}

// With an extended bank configured the statement carries a second number. It is left untouched
// here and must be written as 0, not dropped.
TEST_F(OutputDialogTest, SentDataWithExtendedIoKeepsTheExtendedField)
{
    openProgram(2);
    setRows({Row::ConfigHeader, ExtendedBanks, QString(), Row::MainHeader, Row::MainEnd});
    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    QWidget* data = chooseSendData(d);
    ASSERT_NE(data, nullptr);
    retype(data, "txtData", "5");
    // One DONE finishes the statement and closes both dialogs, the Output dialog included.
    click(data, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgSDOP"), nullptr);
    EXPECT_EQ(loaded("frmProgCfgOP"), nullptr);
    EXPECT_EQ(rows().value(4), "#Send Data 5 and Extended I/O data 0 to Output Port.");
    window->model().seleEdit();
    EXPECT_EQ(recordAt(4).CmdText, "%OP 5,0\r\n");

    // Asking for the code must not leave either dialog loaded. The shown text lacks the leading %
    // and the line end that the record stores.
    viewCode(4);
    settle();
    EXPECT_EQ(shownCode(), "OP 5,0");
    EXPECT_EQ(loaded("frmProgCfgSDOP"), nullptr);
    EXPECT_EQ(loaded("frmProgCfgOP"), nullptr);
}

// Cancelling the Output dialog must not take the send-data dialog with it: that one stays usable
// and writes the row itself.
TEST_F(OutputDialogTest, SendDataCompletesAfterTheOutputDialogClosed)
{
    openProgram(2);
    setRows({Row::ConfigHeader, ExtendedBanks, QString(), Row::MainHeader, Row::MainEnd});
    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    QWidget* data = chooseSendData(d);
    ASSERT_NE(data, nullptr);
    click(d, "btnCancel");
    settle();
    ASSERT_EQ(loaded("frmProgCfgSDOP"), data);
    retype(data, "txtData", "5");
    // 16777216 is 2 to the power of 24, one above the limit. DONE refuses it and empties this box
    // alone, so the 5 in the other box is still there for the second attempt.
    retype(data, "txtDataExtend", "16777216");
    click(data, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList{"Extended data out of range [0-16777215] !!!"});
    EXPECT_EQ(text(data, "txtDataExtend"), "");
    retype(data, "txtDataExtend", "300");
    click(data, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgSDOP"), nullptr);
    EXPECT_EQ(rows().value(4), "#Send Data 5 and Extended I/O data 300 to Output Port.");
    window->model().seleEdit();
    EXPECT_EQ(recordAt(4).CmdText, "%OP 5,300\r\n");
}

// The spelling decides the dialog: "Output Bit" with a capital B opens frmProgIOOP, whereas the
// Output dialog writes its own rows as "Output bit".
TEST_F(OutputDialogTest, TheOlderDialogSetsAndClearsItsPoint)
{
    openProgram(2);
    setRows({Row::MainHeader, "#Set Output Bit #3.", Row::MainEnd});
    EXPECT_EQ(recordAt(1).CmdText, "%SB 3\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgIOOP");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(loaded("frmProgCfgOP"), nullptr);
    EXPECT_EQ(control<QComboBox>(d, "inList")->currentText(), "#3");
    EXPECT_TRUE(control<QAbstractButton>(d, "bitOpt(0)")->isChecked());
    click(d, "bitOpt(1)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Clear Output Bit #3.", Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%CB 3\r\n");

    // No extended bank is stored in this program, yet DONE must keep point 30 and not replace it
    // with one of the first eight.
    setRows({Row::MainHeader, "#Set Output Bit #30.", Row::MainEnd});
    reopen(1);
    d = loaded("frmProgIOOP");
    ASSERT_NE(d, nullptr);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Set Output Bit #30.");
    EXPECT_EQ(recordAt(1).CmdText, "%SB 30\r\n");
}

TEST_F(OutputDialogTest, TheSendDataHelpIsTheOutputTopicAndTheOlderDialogHasNone)
{
    UseSourceHelpFile();
    openProgram(2);
    setRows({Row::MainHeader, "#Set Output Bit #3.", Row::MainEnd});
    reopen(1);
    QWidget* older = loaded("frmProgIOOP");
    ASSERT_NE(older, nullptr);
    // This dialog has to come first, while no help viewer is open; after the other HELP click the
    // null check could not hold.
    click(older, "btnHelp");
    EXPECT_EQ(OpenHelpViewer(), nullptr);
    click(older, "btnCancel");
    settle();

    QWidget* d = openOutput();
    ASSERT_NE(d, nullptr);
    QWidget* data = chooseSendData(d);
    ASSERT_NE(data, nullptr);
    click(data, "btnHelp");
    ASSERT_NE(OpenHelpViewer(), nullptr);
    EXPECT_EQ(OpenHelpViewer()->currentTopic(), 110);
}
