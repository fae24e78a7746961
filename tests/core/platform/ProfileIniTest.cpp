/*
 * Checks the profile strings, which are kept as INI entries in one file in the configuration
 * folder. Reads give the stored value or the default and do not create the file; the first write
 * does. A value is stored whole but cut on reading to a limit that the caller can raise. The file
 * is shared by the tests, so each one starts and ends without it.
 */
#include "core/platform/ConfigFolder.h"
#include "core/platform/ProfileIni.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ProfileIniTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(ProfileFilePath()); }
    void TearDown() override { QFile::remove(ProfileFilePath()); }
};

TEST_F(ProfileIniTest, TheFileIsKestraneVxlIniInTheConfigFolder)
{
    EXPECT_EQ(ProfileFilePath(), ConfigFolder() + "/kestrane-vxl.ini");
}

TEST_F(ProfileIniTest, MissingEntryReadsAsTheDefaultAndAWriteCreatesIt)
{
    EXPECT_EQ(GetProfileString("Number of Axis", "Default Number of Axis"), "");
    EXPECT_EQ(GetProfileString("Number of Axis", "Default Number of Axis", "0"), "0");
    EXPECT_FALSE(QFile::exists(ProfileFilePath()));

    ASSERT_TRUE(WriteProfileString("Number of Axis", "Default Number of Axis", "1"));
    ASSERT_TRUE(WriteProfileString("Y Axis Unit Index", "Default Y Axis Unit Index", "-1"));
    // The second write to this key replaces the 1 in place, so its section stays ahead of the one
    // added in between, as the byte comparison below shows.
    ASSERT_TRUE(WriteProfileString("Number of Axis", "Default Number of Axis", "3"));

    EXPECT_EQ(GetProfileString("number of axis", "default number of axis"), "3");
    EXPECT_EQ(GetProfileString("Y Axis Unit Index", "Default Y Axis Unit Index"), "-1");
    QFile file(ProfileFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Number of Axis]\r\nDefault Number of Axis=3\r\n"
                                         "[Y Axis Unit Index]\r\nDefault Y Axis Unit Index=-1\r\n"));
}

TEST_F(ProfileIniTest, LongValueIsCutToWhatTheBufferHolds)
{
    const QString longValue(200, 'a');
    ASSERT_TRUE(WriteProfileString("X Axis Servo Index", "Default X Axis Servo Index", longValue));
    // The cut is made by the read and not by the write: of 200 characters the default limit
    // returns 127, and a limit of 300 returns them all from the same file.
    EXPECT_EQ(GetProfileString("X Axis Servo Index", "Default X Axis Servo Index"), longValue.left(127));
    EXPECT_EQ(GetProfileString("X Axis Servo Index", "Default X Axis Servo Index", "", 300), longValue);
}

} // namespace
