// The two print commands over a window and a printer that record what they get.
#include "support/QtPrinting.h"
#include "program/model/ProgramState.h"
#include "program/print/PrintCommands.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Stands in for the window. Calls that show something are written to one log, so a test can check
// their order; the page count goes to a list of its own, which also tells whether the print run
// was finished at all.
class FakeWindow : public PrintWindow {
public:
    QString caption() const override { return title; }
    QString appNameText() const override { return appName; }
    QString descriptionText() const override { return description; }
    void showCode() override { log << "code"; }
    void showProgram() override { log << "program"; }
    QStringList listRows() const override { return rows; }
    void selectListRow(int row) override { currentRow = row; }
    void showPrintMessage() override { log << "message"; }
    void finishPrintMessage(int pages) override { pagesShown << pages; }

    QString title = "Program - /p/CELL.SRC";
    QString appName = "Cell";
    QString description = "Two axes.";
    QStringList rows;
    QStringList log;
    // -1 means that no row was selected.
    int currentRow = -1;
    QList<int> pagesShown;
};

// A printer that keeps the text of each page it is handed and fails on demand. Dialogs are counted
// even when they are cancelled.
class FakePrinter : public PagePrinter {
public:
    bool choose() override
    {
        ++dialogs;
        return accept;
    }
    bool printPage(const QString& text, QString& error) override
    {
        // Stored before the check, so the size is the number of the current attempt, counted from
        // 1, and a failed page is kept as well.
        attempts << text;
        if (failing.contains(attempts.size())) {
            error = "The printer Office cannot start a print job";
            return false;
        }
        return true;
    }

    bool accept = true;
    int dialogs = 0;
    QList<int> failing;  // attempts (counted from 1) that fail
    QStringList attempts;
};

class PrintCommandsTest : public ::testing::Test {
protected:
    // Builds a program whose sizes match the paginator tests: 129 statements of one code line and
    // the closing EN make 130 lines, thus three pages, and 200 list rows make four.
    PrintCommandsTest()
    {
        for (int i = 0; i < 129; ++i)
            state.ProgStatements[std::size_t(i)] = {0, 501, 1, "#Raw.", QStringLiteral("%SP %1\r\n").arg(i)};
        state.StatementCount = 129;
        for (int i = 1; i <= 200; ++i)
            window.rows << QStringLiteral("#Row %1.").arg(i);
    }

    ScriptedMessages messages;
    ProgramState state;
    FakeWindow window;
    FakePrinter printer;
    // Declared last on purpose of order: members are built from top to bottom, so the window,
    // printer and state exist before they are handed over.
    PrintCommands commands{window, printer, state};
};

TEST_F(PrintCommandsTest, PrintCodeSendsEachPageOfTheSourceAsAJob)
{
    commands.btnPntCode_Click();
    EXPECT_EQ(messages.texts(), QStringList({"Send code to printer now !!!"}));
    EXPECT_EQ(messages.shown().first().title, "Program - Message");
    EXPECT_EQ(printer.dialogs, 1);
    // The message is up before the window switches to the code.
    EXPECT_EQ(window.log, QStringList({"message", "code"}));
    ASSERT_EQ(printer.attempts.size(), 3);
    EXPECT_TRUE(printer.attempts[0].startsWith("SP 0\r\n"));
    // The line breaks of the last page by part: two that open the page, six code lines, two that
    // open the closing block and its three lines.
    EXPECT_EQ(printer.attempts[2].count("\r\n"), 2 + 6 + 2 + 3);
    EXPECT_TRUE(printer.attempts[2].contains("SP 128\r\nEN\r\n\r\n\r\nKestrane VXL"));
    EXPECT_TRUE(printer.attempts[2].endsWith("File Name: /p/CELL.PRG\r\n"));
    EXPECT_EQ(window.pagesShown, QList<int>({3}));
}

TEST_F(PrintCommandsTest, PrintProgramSendsTheRowsAndTheClosingBlock)
{
    commands.btnPntProg_Click();
    EXPECT_EQ(messages.texts(), QStringList({"Send program to printer now !!!"}));
    EXPECT_EQ(window.log, QStringList({"message", "program"}));
    // Rows count from 0, so this is the last of the 200: the command leaves the list on its final
    // row.
    EXPECT_EQ(window.currentRow, 199);
    ASSERT_EQ(printer.attempts.size(), 4);
    EXPECT_TRUE(printer.attempts[3].endsWith("Application Name: Cell\r\n\r\nDescription: \r\nTwo axes.\r\n\r\n"));
    EXPECT_EQ(window.pagesShown, QList<int>({4}));
}

TEST_F(PrintCommandsTest, EmptyProgramListPrintsNothingAndCountsNoPage)
{
    window.rows.clear();
    commands.btnPntProg_Click();
    EXPECT_TRUE(printer.attempts.isEmpty());
    // The run is still finished, with a count of 0; an empty list is not treated like a cancelled
    // print.
    EXPECT_EQ(window.pagesShown, QList<int>({0}));
}

TEST_F(PrintCommandsTest, FailedPageIsReportedAndTheOthersStillPrintAndCount)
{
    // Only the second of the three pages fails. The third must still be tried, and the final count
    // covers the pages that printed: 3 - 1 = 2.
    printer.failing = {2};
    commands.btnPntCode_Click();
    EXPECT_EQ(printer.attempts.size(), 3);
    // The first text is the question before printing, which mid(1) skips. The error is the
    // printer's own text joined with the sentence of the command, shown under an empty title.
    EXPECT_EQ(messages.texts().mid(1), QStringList({"The printer Office cannot start a print job: The code can't be printed."}));
    EXPECT_EQ(messages.shown().last().title, "");
    EXPECT_EQ(window.pagesShown, QList<int>({2}));

    messages.clear();
    // The attempt number is the size of this list, so it must be emptied for the numbers below to
    // mean the pages of the second run.
    printer.attempts.clear();
    printer.failing = {1, 2, 3, 4};
    window.pagesShown.clear();
    commands.btnPntProg_Click();
    // One question and four errors, one for each failed page.
    EXPECT_EQ(messages.texts().size(), 5);
    EXPECT_EQ(messages.texts().last(), "The printer Office cannot start a print job: The program can't be printed.");
    EXPECT_EQ(window.pagesShown, QList<int>({0}));
}

TEST_F(PrintCommandsTest, NoOrACancelledPrintDialogPrintsNothing)
{
    // Answering No ends the command before the printer dialog opens, which is why the count is
    // still 0.
    messages.answer(MsgResult::No);
    commands.btnPntCode_Click();
    EXPECT_EQ(printer.dialogs, 0);

    printer.accept = false;
    commands.btnPntProg_Click();
    // The second command gets past its question and reaches the dialog, so the count is 1, and the
    // refusal there ends it. The checks below cover both commands: no page was sent, no message
    // shown and no count reported.
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.attempts.isEmpty());
    EXPECT_TRUE(window.log.isEmpty());
    EXPECT_TRUE(window.pagesShown.isEmpty());
}

}  // namespace
