/*
 * Checks that text and bytes convert one to one, in memory and through files. A string of all 256
 * byte values serves as input for both, so a lost or translated byte shows up. Failures of reading
 * and saving are told by the return value.
 */
#include "core/text/Latin1.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray EveryByte()
{
    QByteArray bytes;
    // The counter is an int because a char could never reach 256 and end the loop.
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    return bytes;
}

TEST(Latin1, EveryByteSurvivesARoundTrip)
{
    const QByteArray bytes = EveryByte();
    const QString text = FromLatin1(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_EQ(ToLatin1(text), bytes);
}

TEST(Latin1, CharactersNoByteHoldsBecomeQuestionMarks)
{
    // The euro sign lies above 0xFF; it becomes a single "?", so the length stays 3.
    EXPECT_EQ(ToLatin1(QString::fromUtf8("a\u20ACb")), QByteArray("a?b"));
}

TEST(Latin1, FilesKeepEveryByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("EVERY.PRG");
    const QString text = FromLatin1(EveryByte());

    ASSERT_TRUE(SaveLatin1File(path, text));
    // Reads the raw bytes through QFile, so an error shared by saving and reading cannot hide.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), EveryByte());

    QString back = "old";
    ASSERT_TRUE(ReadLatin1File(path, back));
    EXPECT_EQ(back, text);
}

TEST(Latin1, MissingFileReadsAsFailureAndFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString text = "old";
    EXPECT_FALSE(ReadLatin1File(dir.filePath("NONE.PRG"), text));
    // A failed read empties the target, so the old text is gone.
    EXPECT_TRUE(text.isEmpty());

    EXPECT_FALSE(SaveLatin1File(dir.filePath("no/such/folder/A.PRG"), "x"));
    // A folder where the file should be: the write cannot replace it.
    EXPECT_FALSE(SaveLatin1File(dir.path(), "x"));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

} // namespace
