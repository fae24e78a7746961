// The duplicate label and subroutine check.
#include "TransferFixture.h"

#include "program/transfer/DuplicateNames.h"

namespace {

// Runs the duplicate name check over short lists of records and compares its message, where an
// empty text means that no name occurs twice. Each case is copied into a fresh ProgramState and
// passed to DuplicateNameMessage. The last test calls check_Double_Sub_Lab, which shows that
// message to the user and returns false when there is a duplicate.
struct NamesCase {
    const char* name;
    std::vector<ProgStatement> records;
    const char* message;
};

class DuplicateNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(DuplicateNamesTest, Reports)
{
    ProgramState state;
    for (std::size_t i = 0; i < GetParam().records.size(); ++i)
        state.ProgStatements[i] = GetParam().records[i];
    // The count bounds the check: records beyond it are not looked at.
    state.StatementCount = qint16(GetParam().records.size());
    EXPECT_EQ(DuplicateNameMessage(state), QString::fromLatin1(GetParam().message));
}

ProgStatement titled(const char* text)
{
    // The numbers are the same for each title, so only the text can tell a label from a
    // subroutine. This allows spellings with odd blanks or missing brackets.
    return {0, 303, 1, QString::fromLatin1(text), QString()};
}

std::vector<ProgStatement> manyLabels(int count, const char* last)
{
    // With 45 and "L43" the list holds L0 to L44 and then L43 again, so the equal names stand at
    // indexes 43 and 45.
    std::vector<ProgStatement> records;
    for (int i = 0; i < count; ++i)
        records.push_back(Statement::label(QByteArray("L" + QByteArray::number(i)).constData()));
    records.push_back(Statement::label(last));
    return records;
}

// Names are compared with their case, but without the blanks around them. Labels are reported
// before subroutines, even when the subroutines come first in the program. For C, D, D, C the
// report names C, since the first name that has a double counts, not the first double met.
INSTANTIATE_TEST_SUITE_P(
    Programs, DuplicateNamesTest,
    ::testing::Values(
        NamesCase{"TwoLabels", {Statement::label("A"), Statement::label("A")},
                  "Invalid duplicate labels: A, Download Fail !! "},
        NamesCase{"LabelAndSubroutineOfOneName", {Statement::label("A"), Statement::subroutine("A")}, ""},
        NamesCase{"CaseCounts", {Statement::label("A"), Statement::label("a")}, ""},
        NamesCase{"BlanksAreNotPartOfTheName", {titled("#Label # A ."), titled("#Label #A.")},
                  "Invalid duplicate labels: A, Download Fail !! "},
        NamesCase{"TwoSubroutines", {Statement::subroutine("S1"), titled("#Subroutine [ S1 ] with text.")},
                  "Invalid duplicate Subroutine: S1, Download Fail !! "},
        NamesCase{"LabelsBeforeSubroutines",
                  {Statement::subroutine("S"), Statement::subroutine("S"), Statement::label("B"),
                   Statement::label("B")},
                  "Invalid duplicate labels: B, Download Fail !! "},
        NamesCase{"FirstNameFoundTwice",
                  {Statement::label("C"), Statement::label("D"), Statement::label("D"), Statement::label("C")},
                  "Invalid duplicate labels: C, Download Fail !! "},
        NamesCase{"DuplicatePastTheFortyFirstLabel", manyLabels(45, "L43"),
                  "Invalid duplicate labels: L43, Download Fail !! "},
        NamesCase{"CommentedOutLabelTakesNoPart", {Statement::label("A"), titled("#/Label #A.")}, ""},
        NamesCase{"SecondHashElsewhereIsNoLabel", {titled("#Label  #A."), titled("#Label  #A.")}, ""},
        NamesCase{"SubroutineWithoutClosingBracketHasNoName",
                  {titled("#Subroutine [S"), titled("#Subroutine [S")}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DuplicateCheck, ShowsTheReportAsAnInformation)
{
    ScriptedMessages messages;
    ProgramState state;
    state.ProgStatements[0] = Statement::label("A");
    state.ProgStatements[1] = Statement::label("A");
    // With a count of 1 the second label lies outside the program, so the check passes without a
    // message. Raising the count to 2 brings it in.
    state.StatementCount = 1;
    EXPECT_TRUE(check_Double_Sub_Lab(state));
    EXPECT_TRUE(messages.shown().isEmpty());
    state.StatementCount = 2;
    EXPECT_FALSE(check_Double_Sub_Lab(state));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown().first().title, "Program - Message");
}

}  // namespace
