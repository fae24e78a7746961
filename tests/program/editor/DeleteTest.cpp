// Edit > Delete of statements, sections and subroutines: the rows that go and
// a statement table that agrees with the rows left.
#include "EditorFixture.h"

#include "core/state/AppState.h"

namespace {

// Each test builds a small program in SetUp's open window, deletes by row index counted from zero,
// and then checks the list and the statement table separately, since a delete has to keep both in
// step.
class DeleteTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        open();
    }

    // The answer is queued before the command is triggered, because the question comes up and is
    // answered while trigger is still running. The first index given is also the caret row.
    void deleteRows(std::initializer_list<int> selected, MsgResult answer = MsgResult::Yes)
    {
        select(selected);
        messages.answer(answer);
        trigger("MenuDelete");
    }
};


TEST_F(DeleteTest, AThreeRowStatementGoesWithAllItsRows)
{
    // Row 2 is the title of the motion parameters, and rows 3 and 4 are its continuation rows.
    // Selecting the title alone is enough for all three to go.
    setRows({Row::MainHeader, Wait, Params, ParamX, ParamY, "#Begin all motion.", Row::MainEnd});
    deleteRows({2});
    EXPECT_EQ(messages.texts().value(0), "Are you sure you want to delete a group of program '#Motion Parameters. ?'");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd}));
    // The wait and the begin are left. The main header and the end row stay in the list but do not
    // count as statements.
    EXPECT_EQ(Prog().StatementCount, 2);
    expectTableMatchesRows();
}

TEST_F(DeleteTest, TheLastConfigurationStatementTakesItsSection)
{
    // Row 1 is the one statement of the configuration section. With it go the header at row 0 and
    // the blank row 2, so the list then starts at the main header.
    setRows({Row::ConfigHeader, "#Configure Position Format.", "", Row::MainHeader, Wait, Row::MainEnd});
    deleteRows({1});
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Wait, Row::MainEnd}));
    expectTableMatchesRows();
}

TEST_F(DeleteTest, AWholeSubroutineGoesAndTheLastTakesTheSectionHeader)
{
    const QStringList program = {Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd, "", Row::SubHeader,
                                 "#Subroutine [S1].", "#Repeat(0) 2 times.", Wait, "#End Repeat(0).",
                                 "#End of Subroutine.", ""};
    setRows(program);
    const int before = Prog().StatementCount;
    // Row 6 is the title of S1. Its body and end go with it, and since no other subroutine is
    // left, so do the blank row 4, the section header at row 5 and the closing blank row 11.
    deleteRows({6});
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd}));
    // The five statements are the subroutine title, the repeat, the wait, the end of the repeat
    // and the end of the subroutine. Blank rows and section headers have no entry in the table, so
    // they do not change the count.
    EXPECT_EQ(Prog().StatementCount, before - 5);
    expectTableMatchesRows();
}

TEST_F(DeleteTest, ASubroutineAmongOthersLeavesTheRest)
{
    setRows({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd, "", Row::SubHeader, "#Subroutine [S1].",
             Wait, "#End of Subroutine.", "", "#Subroutine [S2].", "#End of Subroutine.", ""});
    // Rows 6 to 9 go: title, wait, end and the blank row behind them. The section header stays
    // because S2 still needs it.
    deleteRows({6});
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd, "", Row::SubHeader,
                                   "#Subroutine [S2].", "#End of Subroutine.", ""}));
    expectTableMatchesRows();
}

TEST_F(DeleteTest, TheOnlyContinuationRowTakesItsTitle)
{
    setRows({Row::MainHeader, Wait, Params, ParamX, "#Begin all motion.", Row::MainEnd});
    // Row 3 is the continuation row, not the title. The question quotes that row with its leading
    // blanks, yet the title at row 2 goes as well, as it would have no parameters left.
    deleteRows({3});
    EXPECT_EQ(messages.texts().value(0), "Are you sure you want to delete '   ~ Parameters: X 1. ?'");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd}));
    expectTableMatchesRows();
}

TEST_F(DeleteTest, SeveralSelectedStatementsAreCountedInTheQuestion)
{
    setRows({Row::MainHeader, Wait, Params, ParamX, ParamY, "#Begin all motion.", Row::MainEnd});
    // Four rows are selected but the question says 2: the wait at row 1 is one statement, and rows
    // 2 to 4 are the title and two continuation rows of another.
    deleteRows({1, 2, 3, 4});
    EXPECT_EQ(messages.texts().value(0), "Are you sure you want to delete 2 lines program ?");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Begin all motion.", Row::MainEnd}));
    expectTableMatchesRows();
}

TEST_F(DeleteTest, NoLeavesEveryRowAndProtectedRowsAreRefused)
{
    const QStringList program = {Row::ConfigHeader, "#Configure Motor Type: X Servo.", "   ~ Motor OFF - X.", "",
                                 Row::MainHeader,   Wait,
                                 "#Begin all motion.", Row::MainEnd};
    setRows(program);
    deleteRows({5}, MsgResult::No);
    EXPECT_EQ(rows(), program);
    // Row 2 is the motor row under the configuration statement. The refusal is read with last(),
    // because the question answered No is still first in the record.
    deleteRows({2});
    EXPECT_EQ(messages.texts().last(), "You cannot delete any program statement from this module!!!");
    EXPECT_EQ(messages.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(rows(), program);
    // Neither the No nor the refusal may leave delete mode switched on.
    EXPECT_EQ(Prog().DeleteMode, 0);
}

TEST_F(DeleteTest, TheOnlyStatementAndTheMainHeaderStartANewProgram)
{
    // The recorder notes the call and builds no new program, so the second half of the test has to
    // set its own rows again.
    registerAction("btnNew_Click");
    setRows({Row::MainHeader, Wait, Row::MainEnd});
    deleteRows({1});
    EXPECT_EQ(ran, QStringList({"btnNew_Click"}));
    setRows({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd});
    deleteRows({0});
    EXPECT_EQ(messages.texts().last(), "Are you sure you want to delete '---------- Main Program ---------- ?'");
    EXPECT_EQ(ran, QStringList({"btnNew_Click", "btnNew_Click"}));
}

TEST_F(DeleteTest, DeleteEmptiesTheDeclaredNamesEvenWhenTheNameBoxHasTheFocus)
{
    setRows({Row::MainHeader, Wait, "#Begin all motion.", Row::MainEnd});
    Prog().DeclaredVars = ",V1";
    select({1});
    // This has to follow select, which sets NameBoxActive back to 0. With the flag at -1 the
    // command clears DeclaredVars, but the four rows stay and no question is asked.
    Prog().NameBoxActive = -1;
    trigger("MenuDelete");
    EXPECT_EQ(Prog().DeclaredVars, "");
    EXPECT_EQ(rows().size(), 4);
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
