// Program threads that run through scripted lines, and the burn into EEPROM.
#include "EchoOff.h"
#include "PtyClient.h"

#include <gtest/gtest.h>

namespace {

// The line the tool reads for the thread: the copy into LINE, then LINE.
std::string lineOf(PtyClient& client, int thread)
{
    // The reply expected here is the bare prompt. The read waits for that one byte and then for a
    // quiet gap, so nothing of this reply is left to mix into the one returned below.
    client.exchange("LINE=_XQ" + std::to_string(thread) + "\r\n", 1);
    return client.exchange("LINE=\r\n", 10);
}

TEST(ProgramThreads, TracedThreadRunsItsLinesAfterExecuteAndEnds)
{
    vxlsim::Simulator sim(echoOff());
    // Each lineOf call is expected to move the trace on by one entry. The closing -1 is also what
    // an idle thread reports, so it must repeat once reached.
    sim.setThreadTrace(0, { 1, 2, 3, -1 });
    PtyClient client(sim.devicePath());
    EXPECT_EQ(lineOf(client, 0), "-1.0000\r\n:");
    client.exchange("XQ\r\n", 1);
    EXPECT_EQ(lineOf(client, 0), " 1.0000\r\n:");
    EXPECT_EQ(lineOf(client, 0), " 2.0000\r\n:");
    EXPECT_EQ(lineOf(client, 0), " 3.0000\r\n:");
    EXPECT_EQ(lineOf(client, 0), "-1.0000\r\n:");
    EXPECT_EQ(lineOf(client, 0), "-1.0000\r\n:");
    // A second start runs the trace again.
    client.exchange("XQ\r\n", 1);
    EXPECT_EQ(lineOf(client, 0), " 1.0000\r\n:");
}

TEST(ProgramThreads, HaltStopsATracedThreadForGood)
{
    vxlsim::Simulator sim(echoOff());
    sim.setThreadTrace(2, { 4, 5, 6 });
    PtyClient client(sim.devicePath());
    client.exchange("XQ #A,2\r\n", 1);
    EXPECT_EQ(lineOf(client, 2), " 4.0000\r\n:");
    // The trace still holds 5 and 6 at this point. Getting -1 twice shows that reading the line
    // does not bring the halted thread back.
    client.exchange("HX\r\n", 1);
    EXPECT_EQ(lineOf(client, 2), "-1.0000\r\n:");
    EXPECT_EQ(lineOf(client, 2), "-1.0000\r\n:");
    EXPECT_EQ(sim.threadLine(2), -1);
}

TEST(ProgramThreads, LastLineOfATraceStays)
{
    vxlsim::Simulator sim(echoOff());
    // With no -1 at its end the trace never reports a finished thread, so 9 must come back on each
    // later read.
    sim.setThreadTrace(1, { 8, 9 });
    PtyClient client(sim.devicePath());
    client.exchange("XQ #B,1\r\n", 1);
    EXPECT_EQ(lineOf(client, 1), " 8.0000\r\n:");
    EXPECT_EQ(lineOf(client, 1), " 9.0000\r\n:");
    EXPECT_EQ(lineOf(client, 1), " 9.0000\r\n:");
}

TEST(ProgramThreads, CleanStopTellsNoErrorCode)
{
    vxlsim::Simulator sim(echoOff());
    PtyClient client(sim.devicePath());
    client.exchange("XQ\r\n", 1);
    EXPECT_EQ(client.exchange("TC 1\r\n", 7), " 000\r\n:");
}

TEST(ProgramThreads, BurnKeepsTheProgramInMemory)
{
    vxlsim::Simulator sim(echoOff());
    PtyClient client(sim.devicePath());
    EXPECT_EQ(sim.burnedProgram(), "");
    // The stored text checked below starts after the DL line and stops before the two closing
    // control bytes.
    client.exchange("DL\r\n#A\r\nEN\r\n\x04\x1a\r\n", 2);
    EXPECT_EQ(client.exchange("BP\r\n", 1), ":");
    EXPECT_EQ(sim.burnedProgram(), "#A\r\nEN\r\n");
}

} // namespace
