/*
 * Runs the controller probe against a simulator and checks the bytes sent, the result and the
 * Offline flag, which ends at 0 after an answer and at -1 after silence.
 */
#include "core/link/LinkRoutines.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The probe is three lines, which the scripts below answer one by one: TR0, the two control bytes
// and an empty line.
const std::string kProbe = std::string("TR0\r\n") + "\x04\x11\r\n\r\n";

class ProbeTest : public ::testing::Test {
protected:
    // 99 is neither result, so a probe that leaves the flag untouched is noticed.
    void SetUp() override { App().Offline = 99; }

    SimulatorPort port { EchoOffController() };
    vxlsim::Simulator& sim = port.sim();
};

TEST_F(ProbeTest, AtStartSendsTheProbeAndTakesTheAnswer)
{
    EXPECT_TRUE(DetectCntlrAtStart(port.line()));
    EXPECT_EQ(sim.received(), kProbe);
    EXPECT_EQ(App().Offline, 0);
}

TEST_F(ProbeTest, OnTheMainPortSendsTheSameProbe)
{
    EXPECT_TRUE(DetectCntlr());
    EXPECT_EQ(sim.received(), kProbe);
    EXPECT_EQ(App().Offline, 0);
    EXPECT_GT(port.mainPortRequests(), 0);
}

TEST_F(ProbeTest, AnswersWithoutAPromptKeepItPolling)
{
    // The first two replies hold no colon; the prompt comes in the middle of the third.
    sim.script("TR0", { { "abc" } });
    sim.script("\x04\x11", { { "def" } });
    sim.script("", { { "x:y", 150ms } });
    EXPECT_TRUE(DetectCntlrAtStart(port.line()));
    EXPECT_EQ(App().Offline, 0);
}

TEST_F(ProbeTest, SilentLineIsOfflineAfterTheTwelfthEmptyPoll)
{
    sim.setSilent(true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DetectCntlrAtStart(port.line()));
    // 100 ms pause, then polls 10 ms apart: index 11 is the last.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 210ms);
    EXPECT_EQ(sim.received(), kProbe);
    EXPECT_EQ(App().Offline, -1);
}

TEST_F(ProbeTest, PromptBeforeTheTwelfthPollIsStillAnAnswer)
{
    sim.script("TR0", {});
    sim.script("\x04\x11", {});
    // 160 ms lies between the first pause of 100 ms and the last poll at 210 ms.
    sim.script("", { { ":", 160ms } });
    EXPECT_TRUE(DetectCntlrAtStart(port.line()));
    EXPECT_EQ(App().Offline, 0);
}

} // namespace
