// The Wait, Execute, Halt, Zero Subroutine Stack and Interrupt dialogs and the
// automatic start.
#include "FlowDialogFixture.h"

#include "program/model/ProgramModel.h"

#include <QLineEdit>

// Flow statements are run through the program window: a palette entry is chosen, its dialog is
// looked up by object name, filled in and confirmed, and then the row text and the record's
// controller code are compared. Automatic execution has no dialog step here and writes its rows
// straight away. Messages pile up in one list until a test clears it, and a prepared answer has to
// be set before the click that raises the question. SubStack shows whether a subroutine is still
// open where the next statement goes.
class ThreadDialog : public FlowDialogTest {};

TEST_F(ThreadDialog, WaitTakesWholeMillisecondsInRange)
{
    chooseFlow(" Wait");
    QWidget* d = dialogNamed("frmProgFlowWT");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtName"), "0");
    // The box takes 2000000001 without complaint. The single message expected below comes from
    // DONE, so the range is tested there and not while typing.
    type(d, "txtName", "2000000001");
    EXPECT_EQ(text(d, "txtName"), "2000000001");
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Wait time out of range !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Wait - Message");
    // A refusal leaves the same dialog object open, so d stays valid for the next two attempts.
    ASSERT_EQ(dialogNamed("frmProgFlowWT"), d);
    control<QLineEdit>(d, "txtName")->setText("1.5");
    done(d);
    // The list is not cleared in between, so a second entry means that 1.5 was refused too. The
    // refused text stays in the box for correction.
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(text(d, "txtName"), "1.5");
    control<QLineEdit>(d, "txtName")->setText("250");
    done(d);
    EXPECT_EQ(rows().at(1), "#Wait 250 ms.");
    EXPECT_EQ(recordAt(1).CmdText, "%WT 250\r\n");
}

TEST_F(ThreadDialog, ExecuteClosesTheOpenRoutine)
{
    // The routine has a header but no end row, which is why SubStack reads "2" before the dialog
    // opens.
    setRows({Row::MainHeader, Row::MainEnd, "", Row::SubHeader, "#Subroutine interrupt [ININT]."});
    EXPECT_EQ(Prog().SubStack, "2");
    chooseFlow(" Execute");
    QWidget* d = dialogNamed("frmProgFlowXQ");
    ASSERT_NE(d, nullptr);
    type(d, "txtName", "ABCDEFGH");
    EXPECT_EQ(messages.texts(), QStringList({"Maximum 7 characters for program name !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Halt - Message");
    control<QLineEdit>(d, "txtName")->setText("INIT");
    choose(d, "thread", "3");
    done(d);
    EXPECT_EQ(rows().last(), "#Execute INIT, thread 3.");
    EXPECT_EQ(lastRecord().CmdText, "%XQ #INIT,3\r\n");
    // The new row lands after the routine and SubStack becomes empty, so later statements no
    // longer count as part of it.
    EXPECT_EQ(Prog().SubStack, "");

    chooseFlow(" Execute");
    d = dialogNamed("frmProgFlowXQ");
    ASSERT_NE(d, nullptr);
    // Eight letters typed and confirmed give a seven-letter name, ABCDEFG. The thread is left
    // alone here, which yields thread 0.
    type(d, "txtName", "ABCDEFGH");
    done(d);
    EXPECT_EQ(rows().last(), "#Execute ABCDEFG, thread 0.");
}

TEST_F(ThreadDialog, ExecuteRowsOpenOnlyTheExecuteDialog)
{
    // Drive and Restore are program names here. Their rows must still be read as type 301 and must
    // not bring up the configuration dialogs checked below.
    setRows({Row::MainHeader, "#Execute Drive, thread 2.", "#Execute Restore, thread 2.", Row::MainEnd});
    for (int row : {1, 2}) {
        EXPECT_EQ(recordAt(row).InstType, 301);
        reopen(row);
        QWidget* d = dialogNamed("frmProgFlowXQ");
        ASSERT_NE(d, nullptr) << row;
        EXPECT_EQ(comboText(d, "thread"), "2");
        EXPECT_EQ(dialogNamed("frmProgCfgDv"), nullptr);
        EXPECT_EQ(dialogNamed("frmProgCfgRC"), nullptr);
        // Each dialog is closed before the next row is reopened, otherwise the lookup by name
        // could find the old one.
        click(d, "btnCancel");
        settle();
    }
    EXPECT_EQ(recordAt(1).CmdText, "%XQ #Drive,2\r\n");
    EXPECT_EQ(recordAt(2).CmdText, "%XQ #Restore,2\r\n");
}

TEST_F(ThreadDialog, HaltAndZeroStack)
{
    chooseFlow(" Halt Task");
    QWidget* d = dialogNamed("frmProgFlowHX");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Halt  Program");
    done(d);
    EXPECT_EQ(rows().at(1), "#Halt program thread 0.");
    EXPECT_EQ(recordAt(1).CmdText, "%HX0\r\n");
    chooseFlow(" Zero Subroutine Stack");
    d = dialogNamed("frmProgFlowZS");
    ASSERT_NE(d, nullptr);
    done(d);
    EXPECT_EQ(rows().at(2), "#Return subroutine stack to original condition.");
    EXPECT_EQ(lastRecord().CmdText, "%ZS\r\n");
    reopen(1);
    d = dialogNamed("frmProgFlowHX");
    ASSERT_NE(d, nullptr);
    // A numbered thread is appended to the command, as in HX0, while ALL leaves the number out and
    // gives plain HX. The reopened row is rewritten at its own index.
    choose(d, "halt", "ALL");
    done(d);
    EXPECT_EQ(rows().at(1), "#Halt program thread ALL.");
    EXPECT_EQ(recordAt(1).CmdText, "%HX\r\n");
}

TEST_F(ThreadDialog, InterruptInputsAndItsRoutine)
{
    chooseFlow(" Interrupt");
    QWidget* d = dialogNamed("frmProgFlowII");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(items(d, "inList").first(), "  # 1");
    choose(d, "inList", "  # 4");
    click(d, "btnAdd");
    // Adding input 4 a second time raises a message and leaves the selection as it was, so the
    // text later holds it once.
    choose(d, "inList", "  # 4");
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList({"Input # 4 has been selected already !!!"}));
    choose(d, "inList", "  # 6");
    click(d, "btnAdd");
    EXPECT_EQ(text(d, "txtPrint"), "IN# 4 + IN# 6");
    messages.clear();
    messages.answer(MsgResult::Yes);
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"Add input interrupt subroutine?"}));
    EXPECT_EQ(rows().at(1), "#Input interrupt - IN# 4 + IN# 6.");
    // Two or more inputs that are not a simple run are sent as a bit sum: input 4 is 8 and input 6
    // is 32, together 40. A lone input goes in as its own number, as in II 7 below.
    EXPECT_EQ(recordAt(1).CmdText, "%II ,,40\r\n");
    EXPECT_EQ(rows().last(), "#Subroutine interrupt [ININT].");
    EXPECT_EQ(Prog().SubStack, "2");

    // With the routine there, the question is not asked; the statement goes
    // into the open routine.
    messages.clear();
    chooseFlow(" Interrupt");
    d = dialogNamed("frmProgFlowII");
    ASSERT_NE(d, nullptr);
    choose(d, "inList", "  # 7");
    click(d, "btnAdd");
    done(d);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(rows().last(), "#Input interrupt - IN# 7.");
    EXPECT_EQ(lastRecord().CmdText, "%II 7\r\n");
}

TEST_F(ThreadDialog, InterruptClearAndUndo)
{
    chooseFlow(" Interrupt");
    QWidget* d = dialogNamed("frmProgFlowII");
    ASSERT_NE(d, nullptr);
    for (const char* entry : {"  # 1", "  # 3"}) {
        choose(d, "inList", entry);
        click(d, "btnAdd");
    }
    // Clearing empties the whole selection, so DONE asks whether to leave. Answering No keeps the
    // dialog open with d still valid.
    click(d, "btnClear");
    messages.answer(MsgResult::No);
    done(d);
    EXPECT_EQ(messages.texts(), QStringList({"No input interrupt is selected. Are you sure to exit?"}));
    ASSERT_EQ(dialogNamed("frmProgFlowII"), d);
    for (const char* entry : {"  # 1", "  # 3"}) {
        choose(d, "inList", entry);
        click(d, "btnAdd");
    }
    // Undo takes back just the last input added. The blank after "IN# 1" stays and shows up in the
    // row before the full stop, but not in the command.
    click(d, "btnUndo");
    EXPECT_EQ(text(d, "txtPrint"), "IN# 1 ");
    messages.clear();
    // There is no interrupt routine in this program, so DONE asks whether to add one, and No
    // declines it.
    messages.answer(MsgResult::No);
    done(d);
    EXPECT_EQ(rows().at(1), "#Input interrupt - IN# 1 .");
    EXPECT_EQ(recordAt(1).CmdText, "%II 1\r\n");
}

TEST_F(ThreadDialog, AutoExecutionGoesFirstInTheConfigurationSection)
{
    // The program starts without a configuration section, so the header, the statement and a blank
    // row are all inserted above the main header. That moves the wait from row 1 to row 4.
    setRows({Row::MainHeader, "#Wait 250 ms.", Row::MainEnd});
    chooseFlow(" Auto Execution");
    const QStringList expected{Row::ConfigHeader, "#Automatically execute program in EEPROM after recycling power.", "",
                               Row::MainHeader, "#Wait 250 ms.", Row::MainEnd};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(recordAt(1).InstType, 314);
    EXPECT_EQ(recordAt(1).CmdText, "%#AUTO\r\n");
    EXPECT_EQ(recordAt(4).InstType, 310);
    // Switching to the program view and back to editing must leave the inserted section exactly as
    // it was.
    window->model().viewProg();
    window->model().seleEdit();
    EXPECT_EQ(rows(), expected);

    chooseFlow(" Auto Execution");
    EXPECT_EQ(messages.texts(), QStringList({"Automatic execution is already in the program !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Program - Message");
    EXPECT_EQ(rows(), expected);

    messages.clear();
    // With no rows at all, the main header and end are created as well. StatementCount is still 1,
    // so headers, the end row and the blank row are not counted.
    setRows({});
    chooseFlow(" Auto Execution");
    EXPECT_EQ(rows(), QStringList({Row::ConfigHeader, "#Automatically execute program in EEPROM after recycling power.",
                                   "", Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(Prog().StatementCount, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}
