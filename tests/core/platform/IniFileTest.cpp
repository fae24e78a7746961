/*
 * Checks reading and writing of INI files against the exact bytes on disk. Each test works on a
 * file in a temporary folder of its own: it writes raw bytes and reads values through the library,
 * or writes through the library and compares the raw bytes. Together the tests fix the lookup
 * rules, the CR LF line ends, the Latin-1 encoding and the input that a write must refuse.
 */
#include "core/platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, which therefore has to be declared first. No file exists here until a test
    // writes one.
    QString path = dir.filePath("test.ini");

    void write(const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray bytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(ReadIniString(path, "S", "K", "dflt"), "dflt");
    write("[S]\r\nK=1\r\n");
    EXPECT_EQ(ReadIniString(path, "T", "K", "dflt"), "dflt");
    EXPECT_EQ(ReadIniString(path, "S", "L", "dflt"), "dflt");
    EXPECT_EQ(ReadIniString(path, "S", "L"), "");
}

struct ReadCase {
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
};

class IniReadTable : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTable, FindsTheValue)
{
    const ReadCase& c = GetParam();
    write(c.file);
    // The default "<missing>" tells an absent key from a present but empty one: "K=" must give "",
    // not the default. Expected bytes are taken as Latin-1, so \xb5 is a single character.
    EXPECT_EQ(ReadIniString(path, c.section, c.key, "<missing>"), QString::fromLatin1(c.expected));
}

// Names match without regard to case, and blanks around names and values are dropped. Quotes go
// only as a pair, so "half keeps its one quote. The first equals sign splits the line, so K=a=b
// gives a=b, and the first of two equal keys wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTable,
    ::testing::Values(
        ReadCase{"[Number of Axis]\r\nDefault Number of Axis=1\r\n", "Number of Axis",
                 "Default Number of Axis", "1"},
        ReadCase{"[NUMBER OF AXIS]\r\ndefault number of axis=2\r\n", "number of axis",
                 "DEFAULT NUMBER OF AXIS", "2"},
        ReadCase{"  [ S ]  \nK  =  spaced value  \n", "S", "K", "spaced value"},
        ReadCase{"[S]\nK=\"quoted\"\n", "S", "K", "quoted"},
        ReadCase{"[S]\nK=\"half\n", "S", "K", "\"half"},
        ReadCase{"[S]\nK=\n", "S", "K", ""},
        ReadCase{"[S]\nK=a=b\n", "S", "K", "a=b"},
        ReadCase{"[S]\nK=first\nK=second\n", "S", "K", "first"},
        ReadCase{"[S]\nK=one\n[T]\nK=two\n", "T", "K", "two"},
        ReadCase{"[S]\nnot an entry\n[T]\nK=two\n", "S", "K", "<missing>"},
        ReadCase{"K=outside\n[S]\nJ=1\n", "S", "K", "<missing>"},
        ReadCase{"[S]\nK=0,0,40,0,6,0,0,0", "S", "K", "0,0,40,0,6,0,0,0"},
        ReadCase{"[S]\nK=\xb5m\n", "S", "K", "\xb5m"}));

// The file is deleted after the reading, so the lookups can only come from memory. Sections [A]
// and [a] count as one name and the first wins, so k is 1 and not 3. A fresh reading finds no file
// and gives the default.
TEST_F(IniFileTest, OneReadingAnswersEveryLookupOfABurst)
{
    write("[A]\r\nk=1\r\n[B]\r\nk=2\r\n[a]\r\nk=3\r\n");
    const IniFile file = IniFile::read(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(file.value("a", "K"), "1");
    EXPECT_EQ(file.value(" B ", "k"), "2");
    EXPECT_EQ(file.value("C", "k", "dflt"), "dflt");
    EXPECT_EQ(IniFile::read(path).value("A", "k", "gone"), "gone");
}

TEST_F(IniFileTest, WriteCreatesTheFileWithCrLfLines)
{
    ASSERT_TRUE(WriteIniString(path, "X Axis Unit Index", "Default X Axis Unit Index", "2"));
    EXPECT_EQ(bytes(), QByteArray("[X Axis Unit Index]\r\nDefault X Axis Unit Index=2\r\n"));
}

TEST_F(IniFileTest, WriteAddsSectionsAndKeysAndReplacesValuesKeepingTheRest)
{
    write("; note\n[A]\nk1=1\n\n[B]\nk=b\n");
    ASSERT_TRUE(WriteIniString(path, "a", "k2", "2"));
    ASSERT_TRUE(WriteIniString(path, "B", "K", "new"));
    ASSERT_TRUE(WriteIniString(path, "C", "k", "c"));
    // The key k2 goes behind k1 and before the blank line that closes section A. Writing K over
    // k=b replaces the whole line, spelling of the key included, and the new section C goes to the
    // end. The LF lines come out as CR LF, and the note and the blank line stay.
    EXPECT_EQ(bytes(), QByteArray("; note\r\n[A]\r\nk1=1\r\nk2=2\r\n\r\n[B]\r\nK=new\r\n[C]\r\nk=c\r\n"));
    EXPECT_EQ(ReadIniString(path, "A", "K2"), "2");
}

TEST_F(IniFileTest, LatinOneBytesSurviveAWrite)
{
    ASSERT_TRUE(WriteIniString(path, "S", "K", QString::fromLatin1("\xe9t\xe9")));
    // Each \xe9 stays one byte on disk; UTF-8 would turn it into two.
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nK=\xe9t\xe9\r\n"));
    EXPECT_EQ(ReadIniString(path, "S", "K"), QString::fromLatin1("\xe9t\xe9"));
}

// Each refused name or value would read back as something else: a line break starts a new line,
// K=J would split at its equals sign into key K, and " [K" would begin like a section heading. The
// old bytes must stay untouched after every refusal.
TEST_F(IniFileTest, WriteRefusesLineBreaksAndLeavesTheFileWhole)
{
    write("[S]\r\nK=old\r\n");
    EXPECT_FALSE(WriteIniString(path, "S", "K", "two\r\nlines"));
    EXPECT_FALSE(WriteIniString(path, "S\n", "K", "v"));
    EXPECT_FALSE(WriteIniString(path, "S", "K=J", "v"));
    EXPECT_FALSE(WriteIniString(path, "S]", "K", "v"));
    EXPECT_FALSE(WriteIniString(path, "S", " [K", "v"));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nK=old\r\n"));
}

TEST_F(IniFileTest, WriteIntoAMissingFolderFails)
{
    // A write creates a missing file but not a missing folder.
    EXPECT_FALSE(WriteIniString(dir.filePath("no/such/folder.ini"), "S", "K", "v"));
}

} // namespace
