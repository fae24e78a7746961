// The simulator's fault modes, seen from the tool's end of the line.
#include "EchoOff.h"
#include "PtyClient.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(FaultMode, SilentAnswersNothingButLogs)
{
    vxlsim::Simulator sim;
    sim.setSilent(true);
    PtyClient client(sim.devicePath());
    EXPECT_EQ(client.exchange("SFX=?\r\n", 1, 300ms), "");
    // The log proves that the command arrived, so the silence lies in the answer and not in the
    // line.
    EXPECT_EQ(sim.received(), "SFX=?\r\n");
}

TEST(FaultMode, SlowWaitsBeforeTheReply)
{
    vxlsim::Simulator sim(echoOff());
    sim.setReplyDelay(300ms);
    PtyClient client(sim.devicePath());
    client.send("SFX=?\r\n");
    // This read gives up 100 ms before the reply is due, so it must come back empty.
    EXPECT_EQ(client.read(1, 200ms), "");
    EXPECT_EQ(client.read(13, 1000ms), " 1000.0000\r\n:");
}

TEST(FaultMode, SplitSendsOneReplyInPieces)
{
    vxlsim::Simulator sim(echoOff());
    sim.setSplitReplies(3, 150ms);
    PtyClient client(sim.devicePath());
    client.send("SFX=?\r\n");
    // A read waits for at least the count given and returns all that has arrived: here the first 5
    // of 13 bytes. The 150 ms pause keeps the next piece out of it.
    const std::string first = client.read(1, 1000ms);
    EXPECT_EQ(first, " 1000");
    EXPECT_EQ(first + client.read(8, 1000ms), " 1000.0000\r\n:");
}

TEST(FaultMode, GarbageNeverHoldsAPromptOrAnErrorMark)
{
    vxlsim::Simulator sim(echoOff());
    sim.setGarbage(true);
    PtyClient client(sim.devicePath());
    client.send("SFX=?\r\n");
    const std::string junk = client.read(40, 500ms);
    EXPECT_GE(junk.size(), 40u);
    // A stray prompt or error mark would end a reply early, \x1a would end an upload, and \x11 and
    // \x13 are the XON and XOFF of flow control.
    EXPECT_EQ(junk.find_first_of(":?\x1a\x11\x13"), std::string::npos);
}

TEST(FaultMode, HeldRepliesGoOnePieceAtEachRelease)
{
    vxlsim::Simulator sim(echoOff());
    sim.holdReplies(true);
    // The pause of 10 s is far longer than the reads below wait, so the second piece can only
    // arrive in time through its release.
    sim.script("SFX=?", {{"::"}, {" 5\r\n:", 10s}});
    PtyClient client(sim.devicePath());
    EXPECT_FALSE(sim.releaseHeld());
    client.send("SFX=?\r\n");
    ASSERT_TRUE(sim.waitForHeld(1s));
    EXPECT_EQ(client.read(1, 100ms), "");
    ASSERT_TRUE(sim.releaseHeld());
    EXPECT_EQ(client.read(2, 1000ms), "::");
    // A piece let go goes at once, whatever pause it had.
    ASSERT_TRUE(sim.releaseHeld());
    EXPECT_EQ(client.read(5, 1000ms), " 5\r\n:");
    EXPECT_FALSE(sim.releaseHeld());

    // Without the hold the replies go by themselves again.
    sim.holdReplies(false);
    client.send("SFX=?\r\n");
    EXPECT_EQ(client.read(13, 1000ms), " 1000.0000\r\n:");
}

TEST(FaultMode, ClosedLineHangsUp)
{
    vxlsim::Simulator sim(echoOff());
    PtyClient client(sim.devicePath());
    sim.closeLine();
    EXPECT_TRUE(client.hungUp());
}

} // namespace
