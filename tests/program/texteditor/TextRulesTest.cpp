// The editor's rules without a window: names from paths, the code and module
// files, the lines of a download and the pages of a printout.
#include "program/texteditor/CodeFileNames.h"
#include "program/texteditor/CodeFiles.h"
#include "program/texteditor/EditorDownload.h"
#include "program/texteditor/EditorPrintPages.h"

#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One path with the two spellings of the extension to cut off, and the name expected from it.
struct NameCase {
    const char* path;
    const char* upper;
    const char* lower;
    const char* name;
};

class NamePartTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NamePartTest, TakesTheNameBeforeTheExtension)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(NamePart(c.path, c.upper, c.lower), QString(c.name));
}

// The name is cut at the first extension, so "A.MOD.mod" gives "A". An extension other than the
// two given is cut as well, as "shape.dxf" shows. The last path has a name of 36 characters, of
// which the final 30 are kept, so "abcdef" is lost from the front.
INSTANTIATE_TEST_SUITE_P(
    Paths, NamePartTest,
    ::testing::Values(NameCase{"/home/u/PART.MOD", ".MOD", ".mod", "PART"},
                      NameCase{"/home/u/part.mod", ".MOD", ".mod", "part"},
                      NameCase{"/home/u/A.MOD.mod", ".MOD", ".mod", "A"},
                      // A dot in a folder plays no part; the name is the file's own.
                      NameCase{"/tmp/x.PRG.d/shape.prg", ".PRG", ".prg", "shape"},
                      NameCase{"/tmp/run.1/shape.dxf", ".PRG", ".prg", "shape"},
                      NameCase{"/tmp/run.1/PART", ".MOD", ".mod", "PART"},
                      NameCase{"/d/abcdefghijklmnopqrstuvwxyz0123456789.PRG", ".PRG", ".prg",
                               "ghijklmnopqrstuvwxyz0123456789"}));

// Only a dot in the file's own name counts: "/tmp/my.dir/TEST" still gets ".PRG", while "TEST.dxf"
// is left alone.
TEST(CodeFilePathTest, AddsPrgOnlyToAFileNameWithoutADot)
{
    EXPECT_EQ(CodeFilePath("/tmp/dir/TEST"), QString("/tmp/dir/TEST.PRG"));
    EXPECT_EQ(CodeFilePath("/tmp/my.dir/TEST"), QString("/tmp/my.dir/TEST.PRG"));
    EXPECT_EQ(CodeFilePath("/tmp/dir/TEST.dxf"), QString("/tmp/dir/TEST.dxf"));
}

TEST(ImportNameTest, RefusesWhatWouldBreakARow)
{
    for (const char* good : {"PART", "PART.MOD", "my part-2", "A.B"})
        EXPECT_TRUE(ImportNameAllowed(good)) << good;
    // "A. B" is refused for its dot followed by a space, while "A.B" above is allowed. The last
    // literal is split in two because a hex escape takes in all hex digits that follow, and
    // "\x11B" would be read as a single character.
    for (const char* bad : {"A#B", "A~B", "A|B", "A. B", "A\"B", "A{B", "A}B", "A\rB", "A\nB", "A\x11" "B"})
        EXPECT_FALSE(ImportNameAllowed(bad)) << bad;
}

class CodeFileTest : public ::testing::Test {
protected:
    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    QByteArray bytesOf(const QString& path)
    {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    QTemporaryDir dir;
};

TEST_F(CodeFileTest, ReadsLinesJoinedWithoutTheLastLineEnd)
{
    // One line end at the close is dropped, empty lines inside stay, and a bare LF becomes CR LF.
    // Bytes above 127 are read as Latin-1.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"SP 100\r\nBG X\r\nAM\r\n", "SP 100\r\nBG X\r\nAM"},
        {"SP 100\r\nBG X", "SP 100\r\nBG X"},
        {"SP 100\nBG X\n", "SP 100\r\nBG X"},
        {"A\r\n\r\nB\r\n", "A\r\n\r\nB"},
        {"", ""},
        {"\xe9t\xe9\r\n", QString::fromLatin1("\xe9t\xe9")},
    };
    for (const auto& c : cases) {
        // The old text shows both sides of the rule: a successful read replaces it, even with an
        // empty text, and a failed one leaves it untouched.
        QString text = "old";
        ASSERT_TRUE(ReadCodeFile(file("code.prg", c.bytes), text));
        EXPECT_EQ(text, c.text) << c.bytes.toStdString();
    }
    QString text = "old";
    EXPECT_FALSE(ReadCodeFile(dir.filePath("missing.prg"), text));
    EXPECT_EQ(text, QString("old"));
}

TEST_F(CodeFileTest, ThreeLinesRoundTripWithOneFinalLineEnd)
{
    QString text;
    // Reading drops the last line end and writing adds one, so the text in between is
    // "A\r\nB\r\nC" and the file comes out byte for byte the same. Without this balance each save
    // would add or lose a line end.
    ASSERT_TRUE(ReadCodeFile(file("three.prg", "A\r\nB\r\nC\r\n"), text));
    const QString out = dir.filePath("out.prg");
    ASSERT_TRUE(WriteCodeFile(out, text));
    EXPECT_EQ(bytesOf(out), QByteArray("A\r\nB\r\nC\r\n"));
}

TEST_F(CodeFileTest, ReadsTheModuleTheTeachWindowsWrite)
{
    const ModuleFileRead read =
        ReadModuleFile(file("A.MOD", "\"@Teach Mode Program Code\"\r\n\"/home/u/A.MOD\"\r\n\"SP 100\r\nBG X\"\r\n"));
    EXPECT_EQ(read.result, ModuleFileRead::Result::Read);
    EXPECT_EQ(read.code, QString("SP 100\r\nBG X"));

    // A file that opens but has the wrong mark, or lacks the code field, is Unreadable. CannotOpen
    // is kept for a file that cannot be opened at all, so a caller can tell the two apart.
    EXPECT_EQ(ReadModuleFile(file("X.MOD", "\"X\"\r\n\"/a\"\r\n\"SP 1\"\r\n")).result,
              ModuleFileRead::Result::Unreadable);
    EXPECT_EQ(ReadModuleFile(file("short.MOD", "\"@Teach Mode Program Code\"\r\n\"/a\"\r\n")).result,
              ModuleFileRead::Result::Unreadable);
    EXPECT_EQ(ReadModuleFile(dir.filePath("none.MOD")).result, ModuleFileRead::Result::CannotOpen);
}

TEST_F(CodeFileTest, ALineLongerThanTheBoundMakesTheFileUnreadable)
{
    // The longest line allowed has 16384 characters, not counting its line end. One more makes the
    // read fail and leaves the text as it was, although the first line was fine.
    const QByteArray longest(16384, 'x');
    QString text = "old";
    ASSERT_TRUE(ReadCodeFile(file("longest.prg", "SP 1\r\n" + longest + "\r\n"), text));
    EXPECT_EQ(text, "SP 1\r\n" + QString::fromLatin1(longest));
    // The second case has no line end after the long line, so the bound must also hold for a last
    // line that is cut off by the end of the file.
    for (const QByteArray& bytes : {"SP 1\r\n" + longest + "x\r\nBG\r\n", "SP 1\n" + longest + "x"}) {
        text = "old";
        EXPECT_FALSE(ReadCodeFile(file("long.prg", bytes), text));
        EXPECT_EQ(text, QString("old"));
    }

    const QByteArray header = "\"@Teach Mode Program Code\"\r\n\"/a\"\r\n";
    // The quote that closes the code does not count towards the bound: this last line has 16384
    // characters before it and is still read.
    EXPECT_EQ(ReadModuleFile(file("longest.MOD", header + "\"SP 1\r\n" + longest + "\"\r\n")).result,
              ModuleFileRead::Result::Read);
    EXPECT_EQ(ReadModuleFile(file("long.MOD", header + "\"SP 1\r\n" + longest + "x\"\r\n")).result,
              ModuleFileRead::Result::Unreadable);
}

// Every line the download sends, in order.
QStringList sentLines(const QString& text)
{
    QStringList sent;
    // A copy is used up here, because each call takes one line off the front of the text it is
    // given. The loop ends when no line is left.
    QString rest = text;
    while (const std::optional<EditorLine> line = TakeEditorLine(rest))
        if (LineIsSent(line->text))
            sent << line->text;
    return sent;
}

TEST(DownloadLinesTest, SendsEachLineWithItsLineEndButRemLines)
{
    // A line is left out only when REM stands at its very start, so " REM X" and "A REM" are both
    // sent. An empty line goes out as a bare line end, and a last line without one gets it added:
    // "BG" is sent as "BG\r\n".
    const struct {
        QString text;
        QStringList sent;
    } cases[] = {
        {"A\r\nREM X\r\nBG", {"A\r\n", "BG\r\n"}},
        {"A\r\nBG\r\n", {"A\r\n", "BG\r\n"}},
        {" REM X\r\nA REM\r\n", {" REM X\r\n", "A REM\r\n"}},
        {"A\r\n\r\nBG", {"A\r\n", "\r\n", "BG\r\n"}},
        // A lone CR or LF left at the end is not sent; any other last
        // character is a line of its own.
        {"A\r\nB\r\n\r", {"A\r\n", "B\r\n"}},
        {"A\r\nB", {"A\r\n", "B\r\n"}},
        {"WT 10\r\nQ", {"WT 10\r\n", "Q\r\n"}},
        {"A\r\n\n", {"A\r\n"}},
        {"X", {"X\r\n"}},
        {"\n", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentLines(c.text), c.sent) << c.text.toStdString();
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("LINE %1").arg(i);
    return lines.join("\r\n");
}

TEST(PrintPagesTest, AHundredLinesPrintOnTwoPages)
{
    const QStringList pages = EditorPrintPages("/home/u/A.PRG", numberedLines(100));
    ASSERT_EQ(pages.size(), 2);
    // The first page holds three header lines, an empty line and 68 lines of text, which leaves 32
    // of the 100 for the second page.
    EXPECT_EQ(pages[0], "Kestrane VXL\r\n---------- Controller Code ----------\r\nFile Name: /home/u/A.PRG\r\n\r\n"
                            + numberedLines(68) + "\r\n");
    // The second page starts after the first 68 lines and the two characters of the line end
    // behind them. No line end is added after the last line.
    EXPECT_EQ(pages[1], numberedLines(100).mid(numberedLines(68).size() + 2));
}

TEST(PrintPagesTest, LaterPagesCountTheTwoEmptyLinesBeforeTheRest)
{
    // 144 lines in all: page one takes 1 to 68, page two the next 71, which are 69 to 139, and
    // page three the remaining five from 140.
    const QStringList pages = EditorPrintPages("Untitled", numberedLines(68 + 71 + 5));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[1].count("\r\n"), 71);
    EXPECT_TRUE(pages[1].startsWith("LINE 69\r\n"));
    EXPECT_TRUE(pages[2].startsWith("LINE 140\r\n"));
    // A text that ends with its page gives no empty page after it.
    EXPECT_EQ(EditorPrintPages("Untitled", numberedLines(68) + "\r\n").size(), 1);
}

TEST(PrintPagesTest, AnEmptyTextIsTheHeaderAlone)
{
    // The result is one page, not none, so an empty text still prints its header with the file
    // name.
    EXPECT_EQ(EditorPrintPages("Untitled", ""),
              QStringList{"Kestrane VXL\r\n---------- Controller Code ----------\r\nFile Name: Untitled\r\n\r\n"});
}

}  // namespace
