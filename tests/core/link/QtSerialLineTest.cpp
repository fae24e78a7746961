/*
 * Exercises the serial line on simulated devices: opening through the port map, refusals, a line
 * that breaks and input that nobody reads. The port number picks a COM entry in ports.ini, which
 * names the device, so tests write that entry before calling open.
 */
#include "core/link/QtSerialLine.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(QtSerialLine, OpensTheDeviceOfThePortMapAndCarriesBytesUnchanged)
{
    SimulatorPort port(EchoOffController(), 4, "38400,N,8,1", 3);
    QtSerialLine& line = port.line();
    const QByteArray bytes("\x12\x16\r", 3);
    ASSERT_TRUE(line.write(bytes));
    QByteArray reply;
    // A reply may arrive in pieces, so they are joined until the prompt. A full second without
    // input ends the loop as well.
    while (!reply.endsWith(':') && line.waitForInput(1000))
        reply += line.readAll();
    EXPECT_EQ(reply, "VXL1540 Rev 2.2\r\n:");
    EXPECT_EQ(port.sim().received(), bytes.toStdString());
}

TEST(QtSerialLine, MissingDeviceIsRefusedWithATextOfWhy)
{
    WriteIniString(ConfigFilePath("ports.ini"), "Ports", "COM7", "/dev/no-such-port");
    QtSerialLine line;
    EXPECT_FALSE(line.open(7, "9600,N,8,1", 0));
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(line.errorText().isEmpty());
    EXPECT_FALSE(line.write("TR0\r\n"));
}

TEST(QtSerialLine, SettingsItCannotTakeAreRefused)
{
    // The device exists, so the refusal can only come from the stop bits.
    vxlsim::Simulator sim;
    WriteIniString(ConfigFilePath("ports.ini"), "Ports", "COM2",
                   QString::fromStdString(sim.devicePath()));
    QtSerialLine line;
    EXPECT_FALSE(line.open(2, "9600,N,8,1.5", 3));
    EXPECT_EQ(line.errorText(), "Unsupported stop bits");
    EXPECT_FALSE(line.isOpen());
}

TEST(QtSerialLine, LineThatGoesAwayIsReportedOnceThroughTheEventLoop)
{
    SimulatorPort port(EchoOffController());
    QtSerialLine& line = port.line();
    QSignalSpy lost(&line, &SerialLine::lineLost);
    port.sim().closeLine();

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(line.waitForInput(100));
    // A broken line still takes the whole wait, so pollers do not spin.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    // The loss is not signalled from inside waitForInput but later, when the event loop runs, so a
    // handler cannot cut into a routine that is still waiting. Asking for the waiting bytes after
    // the loss must not add a second signal.
    EXPECT_EQ(lost.count(), 0);
    line.bytesWaiting();
    QTest::qWait(20);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(line.write("TR0\r\n"));
}

TEST(QtSerialLine, LineNobodyReadsKeepsTheFirstBytesUpToTheLimitAndDropsTheRest)
{
    SimulatorPort port(EchoOffController());
    QtSerialLine& line = port.line();
    // Each block is 1048576 bytes, so the first alone is sixteen times the limit of 65536. Finding
    // only '#' shows that the oldest bytes are kept and the newer ones dropped.
    port.sim().sendUnasked({{std::string(1 << 20, '#')}, {std::string(1 << 20, '~')}});
    // As while a question box is open: the event loop runs, nobody reads.
    QTest::qWait(2000);
    EXPECT_EQ(line.bytesWaiting(), 65536);
    const QByteArray taken = line.readAll();
    EXPECT_EQ(taken.size(), 65536);
    EXPECT_EQ(taken.count('#'), 65536);
    // What came past the limit is gone; what comes after a read is taken.
    port.sim().sendUnasked({{"1:"}});
    QByteArray next;
    while (!next.endsWith(':') && line.waitForInput(1000))
        next += line.readAll();
    EXPECT_EQ(next, "1:");
}

} // namespace
