// Queries that the controller answers; the paths through silence are in
// the silence tests.
#include "core/link/LineBusy.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/link/fixture/WatchedLine.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Members are built in this order and destroyed in reverse. The message recorder is therefore in
// place for the whole life of the port, and sim refers into port, so it has to come after it.
class SendCmdTest : public ::testing::Test {
protected:
    ScriptedMessages messages;
    SimulatorPort port { EchoOffController() };
    vxlsim::Simulator& sim = port.sim();
};

TEST_F(SendCmdTest, ValueReplyKeepsItsBlankAndLineEnd)
{
    EXPECT_EQ(SendCmd("SFX=?"), " 1000.0000\r\n");
    EXPECT_EQ(sim.received(), "SFX=?\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SendCmdTest, DiscardsWhatWaitedBeforeTheCommand)
{
    // The empty line draws the reply "stale", which is waited for but left unread. It lies in the
    // input when SendCmd starts and would stand in front of the value if it were not discarded.
    sim.script("", { { "stale" } });
    ASSERT_TRUE(port.line().write("\r\n"));
    ASSERT_TRUE(port.line().waitForInput(1000));
    EXPECT_EQ(SendCmd("SFX=?"), " 1000.0000\r\n");
    EXPECT_EQ(sim.received(), "\r\nSFX=?\r\n");
}

TEST_F(SendCmdTest, StrayPromptsThenTheValueInLaterChunksKeepTheValue)
{
    // Each piece of the reply goes when the tool next waits for input: the
    // prompts once its first, immediate read has found nothing, the value
    // once it has read the prompts.
    WatchedLine watched(port.line());
    // The hook runs before a wait and lets one held piece go, so the order depends on the reads
    // and not on timing. If SendCmd stopped at the two prompts it would return an empty string.
    watched.beforeWait = [this] {
        if (!sim.waitForHeld(1s) || !sim.releaseHeld())
            ADD_FAILURE() << "no piece of the reply to SFX=? was held within 1 s";
    };
    SetMainPortProvider([&watched] { return &watched; });
    sim.holdReplies(true);
    sim.script("SFX=?", { { "::" }, { " 5\r\n:" } });
    EXPECT_EQ(SendCmd("SFX=?"), " 5\r\n");
    EXPECT_EQ(sim.received(), "SFX=?\r\n");
}

TEST_F(SendCmdTest, PromptsAloneAreAnEmptyReply)
{
    sim.script("SFX=?", { { "::" } });
    EXPECT_EQ(SendCmd("SFX=?"), "");
    EXPECT_EQ(sim.received(), "SFX=?\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

// WithParamInterface only adds the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SendCmdTest.
class SplitReplyTest : public SendCmdTest, public ::testing::WithParamInterface<int> {};

TEST_P(SplitReplyTest, ThreeChunksAreAssembled)
{
    sim.setSplitReplies(3, std::chrono::milliseconds(GetParam()));
    EXPECT_EQ(SendCmd("SFX=?"), " 1000.0000\r\n");
    EXPECT_EQ(sim.received(), "SFX=?\r\n");
}

// Pauses within one poll interval and across several.
INSTANTIATE_TEST_SUITE_P(Pauses, SplitReplyTest, ::testing::Values(20, 250));

struct StripCase {
    const char* reply;
    const char* result;
};

class StripTest : public SendCmdTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripTest, DropsLeadingPromptsAndErrorMarksAndTrailingPrompts)
{
    sim.script("SFX=?", { { GetParam().reply } });
    EXPECT_EQ(SendCmd("SFX=?"), GetParam().result) << GetParam().reply;
}

// At the front, colons and question marks go in any mix, so ":?:ab:" gives "ab". At the end only
// colons go: "ab:?:" loses its last colon, and the question mark then stops the stripping.
INSTANTIATE_TEST_SUITE_P(
    Replies, StripTest,
    ::testing::Values(StripCase { ":: 5\r\n:", " 5\r\n" }, StripCase { " 5\r\n::", " 5\r\n" },
                      StripCase { "?: 5\r\n:", " 5\r\n" }, StripCase { ":?:ab:", "ab" },
                      StripCase { "ab:?:", "ab:?" }, StripCase { "12:", "12" }));

TEST_F(SendCmdTest, HoldsTheLineBusyWhileItRuns)
{
    QList<bool> busyAtRequest;
    // SendCmd asks for the main port while it runs, so the provider can record the busy state from
    // inside the call.
    SetMainPortProvider([&] {
        busyAtRequest.append(LineBusy());
        return &port.line();
    });
    EXPECT_FALSE(LineBusy());
    EXPECT_EQ(SendCmd("SFX=?"), " 1000.0000\r\n");
    EXPECT_FALSE(LineBusy());
    // Without at least one recorded request the count of false below would be 0 and prove nothing.
    ASSERT_FALSE(busyAtRequest.isEmpty());
    EXPECT_EQ(busyAtRequest.count(false), 0);
}

TEST_F(SendCmdTest, FlushCommAsksForTheMainPortAndDropsInput)
{
    ASSERT_TRUE(port.line().write("SFX=?\r\n"));
    // Waiting without reading makes sure there is input for FlushComm to drop.
    ASSERT_TRUE(port.line().waitForInput(1000));
    const int before = port.mainPortRequests();
    FlushComm();
    EXPECT_GT(port.mainPortRequests(), before);
    EXPECT_EQ(port.line().bytesWaiting(), 0);
}

TEST(LineBusyGuard, Nests)
{
    EXPECT_FALSE(LineBusy());
    {
        LineBusyGuard outer;
        {
            LineBusyGuard inner;
            EXPECT_TRUE(LineBusy());
        }
        // Leaving the inner scope must not free the line while the outer guard still lives;
        // otherwise a nested routine would release it under its caller.
        EXPECT_TRUE(LineBusy());
    }
    EXPECT_FALSE(LineBusy());
}

TEST(FlushComm, WithoutAMainPortDoesNothing)
{
    // An empty provider means there is no main port, and FlushComm has to return without touching
    // one.
    SetMainPortProvider({});
    FlushComm();
    EXPECT_EQ(MainPort(), nullptr);
}

} // namespace
