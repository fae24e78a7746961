/*
 * Checks that the configuration folder lies under XDG_CONFIG_HOME, is created when missing, and is
 * the folder in which file paths are built.
 */
#include "core/platform/ConfigFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(ConfigFolder, LivesUnderXdgConfigHomeAndIsCreatedWhenMissing)
{
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + "/kestrane-vxl";
    // An empty variable would make the path start at the root, so the test stops before it removes
    // anything.
    ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    QDir(expected).removeRecursively();

    EXPECT_EQ(ConfigFolder(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(ConfigFilePath("SERIAL.VXL"), expected + "/SERIAL.VXL");
}
