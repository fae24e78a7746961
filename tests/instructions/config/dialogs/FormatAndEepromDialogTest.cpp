// The position format and EEPROM write dialogs: the digit checks, the
// hidden "Write Program" option and the section lock of a reopened row.
#include "ConfigDialogFixture.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// Compared whole against the recorded messages, so the spacing and the three exclamation marks
// belong to the expected text.
const QString HexQuestion = QStringLiteral(
    "Hexadecimal expression will cause reading problem elsewhere in this Software !!!  Are you sure to use "
    "hexadecimal expression ?");

class FormatDialog : public ConfigDialogTest {
protected:
    // Opens a one-axis program first, then the entry. The result can be null when the dialog did
    // not load, so callers assert on it before they touch a control.
    QWidget* openDialog(const QString& entry, const QString& formName)
    {
        openProgram(1);
        return openEntry(entry, formName);
    }
};

}  // namespace

TEST_F(FormatDialog, AHexadecimalCountAnsweredYesTwice)
{
    QWidget* d = openDialog(" Position Format", "frmProgCfgPF");
    ASSERT_NE(d, nullptr);
    // Both answers are given before the typing, because the single text "-5" raises the question
    // twice while it is being entered.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::Yes);
    retype(d, "txtINT(0)", "-5");
    EXPECT_EQ(messages.texts(), (QStringList{HexQuestion, HexQuestion}));
    // The box drops the minus sign and the hexadecimal option takes it over. On DONE the sign
    // returns: 5 with that option and the untouched fraction count of 4 becomes -5.4 in the row
    // and the code.
    EXPECT_EQ(text(d, "txtINT(0)"), "5");
    EXPECT_TRUE(control<QRadioButton>(d, "decOpt(1)")->isChecked());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Position Format (-5.4).", QString(),
                                   Row::MainHeader, Row::MainEnd}));
    // The statement is element 0 here although its row is 1, since the section header takes row 0.
    // Layer -1 goes with a statement of the configuration section.
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%PF -5.4\r\n");
    EXPECT_EQ(Prog().ProgStatements.at(0).Layer, -1);
}

TEST_F(FormatDialog, CountsOutOfRangeAreEmptiedAndRefused)
{
    QWidget* d = openDialog(" Position Format", "frmProgCfgPF");
    ASSERT_NE(d, nullptr);
    // 11 is one above the upper limit, so the check refuses it on entry and empties the box. DONE
    // then refuses the empty box with the same message and leaves the dialog open.
    retype(d, "txtINT(0)", "11");
    EXPECT_EQ(messages.texts(), QStringList{"Number of digits of integer our of range [-8 to 10] !!!"});
    EXPECT_EQ(messages.shown().last().title, "Position Format - Message");
    EXPECT_EQ(text(d, "txtINT(0)"), "");
    messages.clear();
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"Number of digits of integer our of range [-8 to 10] !!!"});
    ASSERT_EQ(loaded("frmProgCfgPF"), d);

    messages.clear();
    // 9 passes as a plain count. The hexadecimal option turns it into -9, below the limit of -8,
    // so after the question is answered it is DONE that refuses, and no row is written.
    retype(d, "txtINT(0)", "9");
    messages.answer(MsgResult::Yes);
    click(d, "decOpt(1)");
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), (QStringList{HexQuestion, "Number of digits of integer our of range [-8 to 10] !!!"}));
    EXPECT_TRUE(rows().isEmpty());

    messages.clear();
    retype(d, "txtINT(1)", "7");
    EXPECT_EQ(messages.texts(), QStringList{"Number of digits of fraction out of range [0 to 4] !!!"});
}

TEST_F(FormatDialog, AHexadecimalRowReopensWithItsCount)
{
    openProgram(1);
    // Reading the row back reverses what DONE wrote: the sign of -6 selects the hexadecimal option
    // and the box gets 6. DONE without a change must give the same row and code again.
    setRows({Row::ConfigHeader, "#Configure Position Format (-6.2).", QString(), Row::MainHeader, Row::MainEnd});
    reopen(1);
    QWidget* d = loaded("frmProgCfgPF");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtINT(0)"), "6");
    EXPECT_EQ(text(d, "txtINT(1)"), "2");
    EXPECT_TRUE(control<QRadioButton>(d, "decOpt(1)")->isChecked());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Configure Position Format (-6.2).");
    EXPECT_EQ(recordAt(1).CmdText, "%PF -6.2\r\n");
}

TEST_F(FormatDialog, EepromWritesInTheirSection)
{
    QWidget* d = openDialog(" Write to EEPROM", "frmProgCfgROM");
    ASSERT_NE(d, nullptr);
    // A new statement does not offer this option; a reopened "#Write Program." row has it checked.
    EXPECT_FALSE(control<QRadioButton>(d, "endOpt(1)")->isVisible());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Write Controller Parameters.", Row::MainEnd}));
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%BN\r\n");

    d = openEntry(" Write to EEPROM", "frmProgCfgROM");
    // Moves the second statement to the configuration section, which comes before the main one.
    // That is why it is found at row 1 although the main section already holds a write.
    click(d, "btnLoc(0)");
    click(d, "endOpt(2)");
    click(d, "btnDone");
    settle();
    // The blank after the full stop is part of the row text.
    EXPECT_EQ(rows().value(1), "#Write Variables Configuration. ");
    window->model().seleEdit();
    EXPECT_EQ(recordAt(1).CmdText, "%BV\r\n");
    EXPECT_EQ(recordAt(1).Layer, -1);
    reopen(1);
    d = loaded("frmProgCfgROM");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QRadioButton>(d, "endOpt(2)")->isChecked());
    // A reopened row stays in its section: its own button is checked and the other one is
    // disabled.
    EXPECT_TRUE(control<QRadioButton>(d, "btnLoc(0)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(d, "btnLoc(1)")->isEnabled());
    click(d, "btnCancel");
}

TEST_F(FormatDialog, AWriteProgramRowKeepsItsHiddenOption)
{
    openProgram(1);
    // The row is stored directly because a new dialog hides this choice. DONE must keep it as %BP,
    // with the main section locked in.
    setRows({Row::MainHeader, "#Write Program.", Row::MainEnd});
    reopen(1);
    QWidget* d = loaded("frmProgCfgROM");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QRadioButton>(d, "endOpt(1)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(d, "btnLoc(0)")->isEnabled());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Write Program.", Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%BP\r\n");
}
