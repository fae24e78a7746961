/*
 * Checks how a COM port number becomes a device path. An entry in the [Ports] section of ports.ini
 * names the device; without a file, a key or a value, port n falls back to /dev/ttyS(n-1). The
 * file is looked up at each call, so edits count at once.
 */
#include "core/platform/ConfigFolder.h"
#include "core/platform/PortMap.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class PortMapTest : public ::testing::Test {
protected:
    // The file lies in the configuration folder and not in one made for each test, so it is
    // removed both before and after.
    void SetUp() override { QFile::remove(path()); }
    void TearDown() override { QFile::remove(path()); }

    static QString path() { return ConfigFilePath("ports.ini"); }

    static void writePorts(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(PortMapTest, WithoutTheFileEachPortIsTheSerialDeviceBelowIt)
{
    EXPECT_EQ(ComPortDevice(1), "/dev/ttyS0");
    EXPECT_EQ(ComPortDevice(4), "/dev/ttyS3");
}

TEST_F(PortMapTest, KeyInPortsSectionNamesTheDeviceAndOtherPortsKeepTheDefault)
{
    // Section and key match without regard to case or blanks, and the COM1 entry under [Other]
    // must not be taken although it comes first.
    writePorts("[Other]\r\nCOM1=/dev/wrong\r\n[ports]\r\ncom1 = /dev/pts/7\r\n");
    EXPECT_EQ(ComPortDevice(1), "/dev/pts/7");
    EXPECT_EQ(ComPortDevice(2), "/dev/ttyS1");
}

TEST_F(PortMapTest, FileIsReadAgainAtEachCall)
{
    writePorts("[Ports]\nCOM3=/dev/ttyUSB0\n");
    EXPECT_EQ(ComPortDevice(3), "/dev/ttyUSB0");
    writePorts("[Ports]\nCOM3=/dev/ttyUSB1\n");
    EXPECT_EQ(ComPortDevice(3), "/dev/ttyUSB1");
    QFile::remove(path());
    EXPECT_EQ(ComPortDevice(3), "/dev/ttyS2");
}

TEST_F(PortMapTest, EmptyValueFallsBackToTheDefault)
{
    writePorts("[Ports]\nCOM2=\n");
    EXPECT_EQ(ComPortDevice(2), "/dev/ttyS1");
}

} // namespace
