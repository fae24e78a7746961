// The joystick window's playback engine against the simulator: its position
// read, the segment it has the controller confirm, and the steps it refuses.
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "support/ReceivedLines.h"
#include "support/ScriptedMessages.h"
#include "teach/JoystickReplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays taught steps through the joystick engine against a simulated controller and checks the
// lines sent, the way the run ended and the messages shown. Scripted replies to the same command
// are used up in the order they were given. The engine reports speeds and entry numbers to the
// sink and keeps the running position in an array the caller owns. That array carries over between
// runs: a run from index 0 first reads the position from the controller, a run from a later index
// trusts what the array holds.
class RecordingSink : public ReplaySink {
public:
    void showSpeeds(double speed, double, double) override { speeds.push_back(speed); }
    void showEntry(int number) override { entries.push_back(number); }
    std::vector<double> speeds;
    std::vector<int> entries;
};

class JoystickReplayTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRunState(); }

    // The lines received, without the status polls.
    std::vector<std::string> lines() { return ReceivedLines(sim.received(), false); }
    // At 1000 counts per unit, the speed 2 and the rates of 20 become VS2000, VA20000 and VD20000
    // in the expected lines.
    static TeachStep line(float x, float y)
    {
        TeachStep step;
        step.Pos = {x, y, 0, 0};
        step.Speed = 2;
        step.Accel = 20;
        step.Decel = 20;
        return step;
    }

    ScriptedMessages messages;
    SimulatorPort port{EchoOffController()};
    // Refers into port, which therefore has to be declared before it.
    vxlsim::Simulator& sim = port.sim();
    MainPortLink link{[] { return false; }};
    RecordingSink sink;
    std::array<double, 4> running{};
    JoystickAxes axes{{1000, 1000, 1000, 1000}, {1, 1, 1, 1}, 1};
};

TEST_F(JoystickReplayTest, ReadsThePositionAndHasTheSegmentConfirmed)
{
    // The first length read is 0, so the segment counts as not taken: the engine clears with
    // ST;CS;VMXY and sends VP again. The second is the length of 500,-1250, the root of 250000 +
    // 1562500, about 1346.3, and only then do VE and the start follow.
    sim.script("QQ=", {{" 0.0000\r\n:"}});
    sim.script("QQ=", {{" 1346.3000\r\n:"}});
    const std::vector<TeachStep> steps{line(0.5f, -1.25f)};
    EXPECT_EQ(ReplayJoystickSteps(link, sink, running, axes, steps.data(), 0, 0), ReplayEnd::Done);
    EXPECT_EQ(lines(), (std::vector<std::string>{"TPX", "TPY", "VS2000", "VA20000", "VD20000", "VM XY",
                                                 "VP 500,-1250", "QQ=_VE", "QQ=", "ST;CS;VMXY", "VP 500,-1250",
                                                 "QQ=_VE", "QQ=", "VE", "AMS;BGS"}));
    EXPECT_DOUBLE_EQ(running[0], 0.5);
    EXPECT_DOUBLE_EQ(running[1], -1.25);
    // Entries are shown counted from 1, so index 0 appears as 1.
    EXPECT_EQ(sink.entries, std::vector<int>{1});
}

TEST_F(JoystickReplayTest, LatePromptsOfTheSegmentsCommandsAreNotTakenForItsLength)
{
    // Both prompts come after the query's flush and before its first poll
    // has a value to read.
    sim.script("VP 500,0", {{":", std::chrono::milliseconds(30)}});
    sim.script("QQ=_VE", {{":", std::chrono::milliseconds(50)}});
    // The length is the last reply to come. An engine that took an earlier prompt for an empty
    // length would send ST;CS;VMXY and a second VP, which the lines checked below do not hold.
    sim.script("QQ=", {{" 500.0000\r\n:", std::chrono::milliseconds(150)}});
    const std::vector<TeachStep> steps{line(0.5f, 0)};
    EXPECT_EQ(ReplayJoystickSteps(link, sink, running, axes, steps.data(), 0, 0), ReplayEnd::Done);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(lines(), (std::vector<std::string>{"TPX", "TPY", "VS2000", "VA20000", "VD20000", "VM XY", "VP 500,0",
                                                 "QQ=_VE", "QQ=", "VE", "AMS;BGS"}));
}

TEST_F(JoystickReplayTest, RefusesArcsAndSegmentsTheControllerNeverConfirms)
{
    TeachStep arc = line(1, 1);
    // A sweep other than 0 is what makes this step an arc.
    arc.ArcSweep = 90;
    const std::vector<TeachStep> withArc{line(0.5f, 0), arc, line(2, 2)};
    EXPECT_EQ(ReplayJoystickSteps(link, sink, running, axes, withArc.data(), 0, 2), ReplayEnd::Refused);
    EXPECT_EQ(messages.texts().last(),
              "Reaching a circular move segment, please replay your data in mouse teach mode !!!");
    // The line before the arc was played and shown: the arc is met in its turn, not looked for
    // before the run begins.
    EXPECT_EQ(sink.entries, std::vector<int>{1});

    sim.clearReceived();
    // With 0 read each time, the engine never sees a length for the 3000 count segment and gives
    // up.
    for (int i = 0; i < 5; ++i)
        sim.script("QQ=", {{" 0.0000\r\n:"}});
    const std::vector<TeachStep> far{line(3, 0)};
    EXPECT_EQ(ReplayJoystickSteps(link, sink, running, axes, far.data(), 0, 0), ReplayEnd::Refused);
    EXPECT_EQ(messages.texts().last(), "Joystick segment cannot be defined !!!");
    const std::string bytes = sim.received();
    // An unconfirmed segment must not be started. The raw bytes are searched, so the start is
    // found wherever it stands.
    EXPECT_EQ(bytes.find("AMS;BGS"), std::string::npos);
}

TEST_F(JoystickReplayTest, AStepAtTheRunningPositionSendsNoMove)
{
    running = {0.5, 0.5, 0, 0};
    const std::vector<TeachStep> steps{line(0.5f, 0.5f)};
    EXPECT_EQ(ReplayJoystickSteps(link, sink, running, axes, steps.data(), 0, 0), ReplayEnd::Done);
    // The run from the first entry reads the position again: 0, 0.
    EXPECT_EQ(lines().back(), "AMS;BGS");
    sim.clearReceived();
    const std::vector<TeachStep> twice{line(0.5f, 0.5f), line(0.5f, 0.5f)};
    // From index 1 the position is not read again: running still holds 0.5, 0.5 from the run
    // above, which is the step's own target. So no TPX, no VP and no start are sent.
    EXPECT_EQ(ReplayJoystickSteps(link, sink, running, axes, twice.data(), 1, 1), ReplayEnd::Done);
    // No command here needs an answer, so the call can return before the simulator has received
    // the last line; reading at once could miss it.
    ASSERT_TRUE(sim.waitForReceived("VM XY\r\n", std::chrono::milliseconds(2000)));
    EXPECT_EQ(lines(), (std::vector<std::string>{"VS2000", "VA20000", "VD20000", "VM XY"}));
}

} // namespace
