// The search steps in the program list and in a text.
#include "program/find/FindSearch.h"

#include <gtest/gtest.h>

namespace {

// Checks the search steps on their own, without a dialog: one over the rows of a program list, one
// over a plain text. The caller keeps a FindState between calls, and each call continues from the
// position held there. The outcome tells a match from a search that has run out after earlier
// matches and from a text that never occurred, and FindMessage() turns it into the words shown.
class FindRowsTest : public ::testing::Test {
protected:
    FindRowsTest()
    {
        rows.setRows({"---------- Main Program ----------", "#Jump to label [A].", "#Wait 10 ms.",
                      "#Jump to label [B].", "#End of Main Program"});
    }

    QList<int> selected() const { return rows.selectedRows(); }

    ProgramList rows;
    FindState state;
};

TEST_F(FindRowsTest, FindsEachMatchingRowInTurnThenSaysTheRegionWasSearched)
{
    EXPECT_EQ(FindNextRow(state, rows, "jump", true), FindOutcome::Found);
    EXPECT_EQ(selected(), QList<int>({1}));
    EXPECT_EQ(rows.listIndex(), 1);
    // The next search begins one row below the match, so row 1 gives 2.
    EXPECT_EQ(state.FindNextRow, 2);

    EXPECT_EQ(FindNextRow(state, rows, "jump", true), FindOutcome::Found);
    EXPECT_EQ(selected(), QList<int>({3}));

    EXPECT_EQ(FindNextRow(state, rows, "jump", true), FindOutcome::RegionSearched);
    EXPECT_EQ(selected(), QList<int>({3}));
    // Running out moves the list index to the last row but leaves the selected rows alone. The
    // search position stays at 4, so asking again gives the same outcome.
    EXPECT_EQ(rows.listIndex(), 4);
    EXPECT_EQ(state.FindNextRow, 4);
    EXPECT_EQ(FindNextRow(state, rows, "jump", true), FindOutcome::RegionSearched);
}

TEST_F(FindRowsTest, CaseCountsOnlyWhenTheFirstBoxIsCleared)
{
    EXPECT_EQ(FindNextRow(state, rows, "jump", false), FindOutcome::NotFound);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(FindNextRow(state, rows, "Jump", false), FindOutcome::Found);
}

TEST_F(FindRowsTest, TextThatOccursNowhereIsNotFound)
{
    EXPECT_EQ(FindNextRow(state, rows, "circle", true), FindOutcome::NotFound);
    EXPECT_EQ(state.FindNextRow, 0);
}

TEST_F(FindRowsTest, ListShorterThanWhereTheSearchStandsGivesNothing)
{
    // The list has five rows, so position 6 lies beyond its end. That gives Nothing, which has no
    // message, instead of NotFound.
    state.FindNextRow = 6;
    EXPECT_EQ(FindNextRow(state, rows, "jump", true), FindOutcome::Nothing);
    EXPECT_TRUE(selected().isEmpty());
}

TEST(FindText, FindsFromTheTopThenOneCharacterAfterEachMatch)
{
    FindState state;
    const QString text = "BG\nJG 1\nbg X";
    int start = -1;
    EXPECT_EQ(FindNextInText(state, text, "bg", start), FindOutcome::Found);
    // "BG\nJG 1\nbg X" has BG at 0 and bg at 8. The G of JG, at 4, is no match because the whole
    // of "bg" is compared.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(FindNextInText(state, text, "bg", start), FindOutcome::Found);
    EXPECT_EQ(start, 8);
    // After the last match the region is searched and the last match stays.
    EXPECT_EQ(FindNextInText(state, text, "bg", start), FindOutcome::RegionSearched);
    EXPECT_EQ(start, 8);
    // Two matches and the one search past the last of them leave the count at 3, while a text
    // never found leaves it at 0.
    EXPECT_EQ(state.FindMatchCount, 3);
}

TEST(FindText, OneCharacterSelectsSuccessiveOccurrences)
{
    FindState state;
    int start = -1;
    QList<int> starts;
    // The search resumes one character after the start of a match, so adjacent occurrences at 0, 1
    // and 2 are all found.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FindNextInText(state, "aaa", "a", start), FindOutcome::Found);
        starts << start;
    }
    EXPECT_EQ(starts, QList<int>({0, 1, 2}));
}

TEST(FindText, MissingTextIsNotFound)
{
    FindState state;
    int start = -1;
    EXPECT_EQ(FindNextInText(state, "BG\n", "xq", start), FindOutcome::NotFound);
    EXPECT_EQ(state.FindMatchCount, 0);
}

TEST(FindText, MessagesOfTheOutcomes)
{
    EXPECT_EQ(FindMessage(FindOutcome::RegionSearched), "The specified region has been searched");
    EXPECT_EQ(FindMessage(FindOutcome::NotFound), "String not found.");
    // A match and Nothing both give an empty text, so a caller can tell from the text that there
    // is nothing to show.
    EXPECT_EQ(FindMessage(FindOutcome::Found), "");
    EXPECT_EQ(FindMessage(FindOutcome::Nothing), "");
}

}  // namespace
