// The I/O names file: its lines, a short or missing file, and the names the
// rename dialog holds.
#include "tools/rules/IONamesFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes()
{
    QFile file(IONamesFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QByteArray& bytes)
{
    // The file is closed when it goes out of scope, so the bytes are on disk before the code under
    // test reads them.
    QFile file(IONamesFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class IONamesFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(IONamesFilePath());
        // One test puts a folder at the file's path. Removing a file does not delete a folder, so
        // both calls are needed for a clean start.
        QDir(IONamesFilePath()).removeRecursively();
    }
};

TEST_F(IONamesFileTest, SixteenLinesInputThenOutputOfEachNumber)
{
    IONameTable names;
    names[0][0] = HeldIOName("Start");
    names[2][1] = HeldIOName("Pump");
    ASSERT_TRUE(WriteIONamesFile(names));
    EXPECT_TRUE(IONamesFilePath().endsWith("/kestrane-vxl/KESTRVXL.TXT"));
    QByteArray expected;
    for (int line = 1; line <= 16; ++line)
        expected += line == 1 ? "\"         Start\"\r\n" : line == 6 ? "\"         Pump\"\r\n" : "\"\"\r\n";
    EXPECT_EQ(fileBytes(), expected);

    IONameTable read;
    ReadIONamesFile(read);
    EXPECT_EQ(read, names);
}

TEST_F(IONamesFileTest, AShortFileGivesWhatItHoldsAndLeavesTheRest)
{
    // The third line has no line end and still counts. Three lines fill both names of number 0 and
    // the input of number 1.
    writeFile("\"         A\"\r\n\"         B\"\r\n\"         C\"");
    IONameTable names;
    names[1][1] = "kept";
    names[7][1] = "also kept";
    ReadIONamesFile(names);
    EXPECT_EQ(names[0][0], "         A");
    EXPECT_EQ(names[0][1], "         B");
    EXPECT_EQ(names[1][0], "         C");
    EXPECT_EQ(names[1][1], "kept");
    EXPECT_EQ(names[7][1], "also kept");
}

TEST_F(IONamesFileTest, NamesNoRenameCouldStoreAreTakenAsNeverNamed)
{
    // Four entries after A are tried: a line break inside the quotes, a control character, a stray
    // quote without enclosing ones, and a good name. The bad ones become empty, even over an old
    // name, and still use up their places, so G lands fifth, at names[2][0].
    writeFile("\"         A\"\r\n\"         B\r\nC\"\r\n\"         D\x11\"\r\n         E\"F\r\n\"         G\"\r\n");
    IONameTable names;
    names[0][1] = "old";
    names[1][0] = "old";
    ReadIONamesFile(names);
    EXPECT_EQ(names[0][0], "         A");
    EXPECT_EQ(names[0][1], "");
    EXPECT_EQ(names[1][0], "");
    EXPECT_EQ(names[1][1], "");
    EXPECT_EQ(names[2][0], "         G");
}

TEST_F(IONamesFileTest, AMissingFileChangesNothing)
{
    IONameTable names;
    names[3][0] = "kept";
    ReadIONamesFile(names);
    EXPECT_EQ(names[3][0], "kept");
}

TEST_F(IONamesFileTest, AFileThatCannotBeWrittenIsSaid)
{
    // A folder at the file's own path makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkpath(IONamesFilePath()));
    EXPECT_FALSE(WriteIONamesFile(IONameTable{}));
}

TEST(IONameTest, HeldNamesAreNineBlanksAndAtMostTwentyCharacters)
{
    EXPECT_EQ(HeldIOName("Pump"), "         Pump");
    EXPECT_EQ(HeldIOName(""), "         ");
    const QString held = HeldIOName("abcdefghijklmnopqrstuvwxyz");
    // Nine blanks plus 20 characters: the 26 letters are cut after t.
    EXPECT_EQ(held.size(), 29);
    EXPECT_EQ(held, "         abcdefghijklmnopqrst");
}

TEST(IONameTest, QuotesAndControlCharactersCannotBeStored)
{
    // Commas and blanks are fine because each name is stored in quotes. A quote or a line break
    // would upset how the lines are read back.
    EXPECT_TRUE(IsStorableIOName("Pump 2, left"));
    EXPECT_TRUE(IsStorableIOName(""));
    EXPECT_FALSE(IsStorableIOName("say \"hi\""));
    EXPECT_FALSE(IsStorableIOName("a\rb"));
    EXPECT_FALSE(IsStorableIOName(QString("a") + QChar(17)));
}
