// The listings as text: pages, closing blocks, description lines and the
// broken rows of the program list.
#include "support/QtPrinting.h"
#include "program/print/Paginator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The closing block of the code listing for a named program. The caption ends in .SRC, while the
// block names the .PRG file.
QString codeClosing()
{
    return CodeListingClosing("Program - /home/u/PART.SRC");
}

// n lines "L1" to "Ln", each ended CR LF.
QString numberedLines(int from, int to)
{
    QString text;
    // The loop does not run when from is greater than to, so numberedLines(1, 0) gives the empty
    // text that the "Nothing" case needs.
    for (int i = from; i <= to; ++i)
        text += QStringLiteral("L%1\r\n").arg(i);
    return text;
}

TEST(Paginator, CodeOf130LinesPrintsAs63And61And6LinesPlusTheTrailer)
{
    // The first page takes 63 lines. Later pages open with two empty lines and so have room for
    // 61: 130 - 63 - 61 leaves 6 for the third, which the closing block follows.
    const QStringList pages = PaginateListing(numberedLines(1, 130), codeClosing());
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], numberedLines(1, 63));
    EXPECT_EQ(pages[1], "\r\n\r\n" + numberedLines(64, 124));
    EXPECT_EQ(pages[2], "\r\n\r\n" + numberedLines(125, 130)
                            + "\r\n\r\nKestrane VXL\r\n---------- Controller Code ----------\r\n"
                              "File Name: /home/u/PART.PRG\r\n");
}

// A listing length and the pages it must give. The name becomes part of the test's name, so it may
// hold only characters that GoogleTest accepts there, and no two cases may share one.
struct PagesCase {
    const char* name;
    int lines;
    QStringList pages;
};

class PaginatorEdgeTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(PaginatorEdgeTest, Pages)
{
    // A short marker stands in place of a real closing block, so the expected pages show exactly
    // where it lands.
    EXPECT_EQ(PaginateListing(numberedLines(1, GetParam().lines), "<closing>"), GetParam().pages);
}

// The cases sit at the page limits. With 62 lines the closing still fits on page one; 63 lines
// fill that page and push the closing to a page of its own. The same happens at 63 + 61 = 124. An
// empty listing gives no page at all, not even one for the closing.
INSTANTIATE_TEST_SUITE_P(
    Listings, PaginatorEdgeTest,
    ::testing::Values(PagesCase{"Nothing", 0, {}},
                      PagesCase{"OneLine", 1, {"L1\r\n<closing>"}},
                      PagesCase{"SixtyTwoLines", 62, {numberedLines(1, 62) + "<closing>"}},
                      PagesCase{"SixtyThreeLines", 63, {numberedLines(1, 63), "\r\n\r\n<closing>"}},
                      PagesCase{"OneHundredTwentyFourLines",
                                124,
                                {numberedLines(1, 63), "\r\n\r\n" + numberedLines(64, 124), "\r\n\r\n<closing>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Paginator, EmptyProgramCodePrintsOnePageOfItsEndAndTheTrailer)
{
    const QStringList pages = PaginateListing("EN\r\n", codeClosing());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], "EN\r\n" + codeClosing());
    // The block brings its own two line breaks, which part it from the last line of code without
    // help from the paginator.
    EXPECT_TRUE(codeClosing().startsWith("\r\n\r\nKestrane VXL\r\n"));
}

TEST(Paginator, TwoHundredProgramRowsPrintOnFourPages)
{
    QStringList rows;
    for (int i = 1; i <= 200; ++i)
        rows << QStringLiteral("L%1").arg(i);
    const QString closing = ProgramListingClosing("Program - Untitled", "Pick", "Moves parts.");
    // BreakLongRows ends each row with CR LF, which makes the rows match numberedLines. The 200
    // rows divide into 63 + 61 + 61 + 15.
    const QStringList pages = PaginateListing(BreakLongRows(rows), closing);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[0], numberedLines(1, 63));
    EXPECT_EQ(pages[1], "\r\n\r\n" + numberedLines(64, 124));
    EXPECT_EQ(pages[2], "\r\n\r\n" + numberedLines(125, 185));
    EXPECT_EQ(pages[3], "\r\n\r\n" + numberedLines(186, 200) + closing);
}

TEST(Paginator, ProgramClosingBlockNamesFileApplicationAndDescription)
{
    // The file name is what follows "Program - " in the caption. An empty name or description is
    // also accepted, as the second check shows.
    EXPECT_EQ(ProgramListingClosing("Program - Untitled", "Pick", "Moves parts."),
              "\r\n\r\nKestrane VXL\r\n--------- Controller Program ---------\r\n\r\n"
              "File Name: Untitled\r\n\r\nApplication Name: Pick\r\n\r\nDescription: \r\nMoves parts.\r\n\r\n");
    EXPECT_TRUE(ProgramListingClosing("Program - /p/A.SRC", "", "").contains("File Name: /p/A.SRC\r\n"));
}

TEST(Paginator, CodeTrailerNamesTheCodeFileOfTheProgram)
{
    // The extension changes in the same letter case, .src to .prg; a caption without an extension
    // is passed on as it is.
    EXPECT_TRUE(CodeListingClosing("Program - /p/cell.src").endsWith("File Name: /p/cell.prg\r\n"));
    EXPECT_TRUE(CodeListingClosing("Program - Untitled").endsWith("File Name: Untitled\r\n"));
}

TEST(Paginator, DescriptionLinesAreAtMost80Characters)
{
    const QString a(80, 'a'), b(80, 'b'), c(40, 'c');
    // Long text without blanks is cut by count alone: 200 characters give 80, 80 and 40.
    EXPECT_EQ(DescriptionLines(a + b + c), a + "\r\n" + b + "\r\n" + c + "\r\n");
    // A line break among the first 80 characters ends the line there.
    EXPECT_EQ(DescriptionLines("first  \r\n  " + QString(90, 'x')),
              "first  \r\n" + QString(80, 'x') + "\r\n" + QString(10, 'x') + "\r\n");
    // Blanks at both ends of a cut line and of the rest go; the cut may fall inside a word.
    EXPECT_EQ(DescriptionLines(" " + QString(79, 'w') + "  tail"), QString(79, 'w') + "\r\ntail\r\n");
    EXPECT_EQ(DescriptionLines(""), "\r\n");
    // A text that needs no cut keeps its blanks at both ends; trimming belongs to the cutting. An
    // empty text still gives one line break.
    EXPECT_EQ(DescriptionLines(" short "), " short \r\n");
}

TEST(Paginator, LongRowsAreBrokenOnce)
{
    const QString row121 = QString(120, 'r') + "z";
    // The limit is 120 characters, so the 121st goes to a second row indented by three blanks.
    EXPECT_EQ(BreakLongRows({row121}), QString(120, 'r') + "\r\n   z\r\n");
    const QString row300 = QString(300, 's');
    // The rest is not broken again: 300 - 120 leaves 180 characters on the second row, although
    // that is over the limit.
    EXPECT_EQ(BreakLongRows({row300}), QString(120, 's') + "\r\n   " + QString(180, 's') + "\r\n");
    EXPECT_EQ(BreakLongRows({QString(120, 't'), "", "#Wait."}), QString(120, 't') + "\r\n\r\n#Wait.\r\n");
    // Blanks at the cut are removed from both parts.
    EXPECT_EQ(BreakLongRows({QString(118, 'u') + "   v" + QString(10, ' ')}),
              QString(118, 'u') + "\r\n   v\r\n");
}

}  // namespace
