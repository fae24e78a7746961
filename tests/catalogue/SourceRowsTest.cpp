// The two-letter source statement's rows, codes and record.
#include "catalogue/SourceRows.h"

#include <gtest/gtest.h>

using namespace TwoLetterSource;

// Checks the text rules of the source statement from typing to record. A typed line is trimmed by
// AddedLine, becomes a row through DetailRow, can be read back by ReadDetailRow, and is cut to its
// code by RowCode; StatementRecord joins a title and its rows into one record. All of it works on
// strings alone.
TEST(SourceRows, AddDropsTheLeadingBlanksAndOnlyAFinalPointOfALineLongerThanTwo)
{
    // The length is measured after the leading blanks are gone: "  A." becomes "A.", two
    // characters, and keeps its point. Blanks at the end stay, and a point inside closing quotes
    // is not final.
    const struct {
        const char* typed;
        const char* added;
    } cases[] = {{"SP 500.", "SP 500"}, {"X=1.5", "X=1.5"}, {"SP 1.25", "SP 1.25"}, {"A.", "A."},
                 {"JG 1000", "JG 1000"}, {"MG \"END.\"", "MG \"END.\""}, {" BG X", "BG X"},
                 {"   SP 500.", "SP 500"}, {"  A.", "A."}, {" MG \" A \" ", "MG \" A \" "}, {"   ", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(AddedLine(QString::fromLatin1(c.typed)), QString::fromLatin1(c.added)) << c.typed;
}

TEST(SourceRows, DetailRowsAndTheLineReadBack)
{
    // The row is written in upper case, and the flag adds the ending that marks a configuration
    // row.
    EXPECT_EQ(DetailRow(QStringLiteral("sp 1000"), false), "   ~SP 1000");
    EXPECT_EQ(DetailRow(QStringLiteral("SP 500"), true), "   ~SP 500 Configuration.");
    const RowLine program = ReadDetailRow(QStringLiteral("   ~JG 1000"));
    EXPECT_EQ(program.line, "JG 1000");
    EXPECT_FALSE(program.configuration);
    // Reading back removes that ending and reports it as a flag, so the line itself is "SP 500"
    // again.
    const RowLine config = ReadDetailRow(QStringLiteral("   ~SP 500 Configuration."));
    EXPECT_EQ(config.line, "SP 500");
    EXPECT_TRUE(config.configuration);
}

TEST(SourceRows, TheCodeIsCutAtARemWordOutsideQuotesOnly)
{
    // REM must stand as a word of its own: PREMIUM and REMARK do not count, but REM right after
    // ';' does. The blanks before it go as well.
    const struct {
        const char* row;
        const char* code;
    } cases[] = {
        {"   ~SP 1000 REM FAST", "SP 1000"},
        {"   ~MG PREMIUM", "MG PREMIUM"},
        {"   ~MG \"USE REM\"", "MG \"USE REM\""},
        {"   ~JP #A REM AGAIN", "JP #A"},
        {"   ~SP 1000;REM FAST", "SP 1000;"},
        {"   ~REM NOTE", ""},
        {"   ~SP 5 REM", "SP 5"},
        {"   ~REMARK=1", "REMARK=1"},
        {"   ~MG \"A\" REM \"B\"", "MG \"A\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowCode(QString::fromLatin1(c.row)), QString::fromLatin1(c.code)) << c.row;
}

TEST(SourceRows, TheRecordOfProgramAndConfigurationRows)
{
    // The code starts with one '%', then each row gives a backslash, its code and CR LF. NumLines
    // counts the title too, so two rows make 3.
    const ProgStatement program =
        StatementRecord(TitleRow, {QStringLiteral("   ~JG 1000"), QStringLiteral("   ~X=1.5")}, 0);
    EXPECT_EQ(program.InstType, 501);
    EXPECT_EQ(program.NumLines, 3);
    EXPECT_EQ(program.Layer, 0);
    EXPECT_EQ(program.StmtText, "#VXL Source Code.   ~JG 1000   ~X=1.5");
    EXPECT_EQ(program.CmdText, "%\\JG 1000\r\n\\X=1.5\r\n");

    // Configuration rows lose their leading blanks and ending in the statement text, and set the
    // layer to -1 although 0 is passed in.
    const ProgStatement config = StatementRecord(
        TitleRow, {QStringLiteral("   ~SP 1000 Configuration."), QStringLiteral("   ~BG X Configuration.")}, 0);
    EXPECT_EQ(config.Layer, -1);
    EXPECT_EQ(config.StmtText, "#VXL Source Code.~SP 1000~BG X");
    EXPECT_EQ(config.CmdText, "%\\SP 1000\r\n\\BG X\r\n");

    // A stored row ending in a point keeps the rebuild's rule.
    const ProgStatement point = StatementRecord(TitleRow, {QStringLiteral("   ~SP 500.")}, 1);
    // The point makes this row lose its leading blanks too, but the layer stays at the 1 passed
    // in.
    EXPECT_EQ(point.StmtText, "#VXL Source Code.~SP 500");
    EXPECT_EQ(point.CmdText, "%\\SP 500\r\n");
    EXPECT_EQ(point.Layer, 1);

    // Without rows even the '%' is left out.
    const ProgStatement bare = StatementRecord(TitleRow, {}, 0);
    EXPECT_EQ(bare.NumLines, 1);
    EXPECT_EQ(bare.CmdText, "");
}

TEST(SourceRows, ACommentedOutTitleGivesNoCodeAndOneLine)
{
    const ProgStatement record =
        StatementRecord(QStringLiteral("#/VXL Source Code."), {QStringLiteral("   ~JG 1000")}, 0);
    // The row still appears in the statement text, though it is neither counted nor turned into
    // code.
    EXPECT_EQ(record.StmtText, "'#VXL Source Code.   ~JG 1000");
    EXPECT_EQ(record.CmdText, "");
    EXPECT_EQ(record.NumLines, 1);
}
