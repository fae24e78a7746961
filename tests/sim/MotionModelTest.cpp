// The moving model on a clock of the test's own: moves reach their targets
// at the profile's time, the servo follows, the programs run and end.
#include "sim/CommandTable.h"
#include "sim/ModelPrograms.h"
#include "sim/MotionCommands.h"
#include "sim/MotionModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// Drives a controller state without a terminal or any sleeping. Commands act at the model time
// last reached, and at() moves that time to an offset from t0, so a test chooses exactly when it
// looks.
class Model {
public:
    // The first advance sets the model's clock to t0; later ones are measured from there. Both
    // members are initialised before this body runs.
    Model() { vxlsim::AdvanceModel(state, t0); }

    // A command as the command table hands it to the model.
    std::string command(const std::string& mnemonic, const std::string& operands = {})
    {
        double hold = 0;
        // The model gives no value for a command it does not take. The word "static" then takes
        // its place, which can equal neither prompt, so a check for ":" fails visibly. The hold
        // time is dropped here.
        return vxlsim::MotionCommand(state, mnemonic, operands, hold).value_or("static");
    }
    void at(std::chrono::milliseconds time) { vxlsim::AdvanceModel(state, t0 + time); }
    // An unknown name reads as -999, so that a missing value cannot pass for 0.
    double operator[](const std::string& name) const { return vxlsim::NumberOf(state, name, -999); }

    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    const vxlsim::Clock::time_point t0 = vxlsim::Clock::now();
};

} // namespace

TEST(MotionModel, AMoveReachesItsTargetAtTheProfilesTimeAndTheServoSettlesThere)
{
    // 1000 counts at 25000 counts/s and 256000 counts/s^2: a triangle of 125 ms.
    Model m;
    EXPECT_EQ(m.command("PR", "1000"), ":");
    EXPECT_EQ(m.command("BG", "X"), ":");
    m.at(50ms);
    EXPECT_GT(m["_TEX"], 0) << "the actual position lags while the move speeds up";
    // The peak speed is sqrt(256000 * 1000) = 16000 counts/s, below the 25000 allowed. With 25 ms
    // left, 256000 * 0.025^2 / 2 = 80 counts remain, so the commanded position is near 920.
    m.at(100ms);
    EXPECT_EQ(m["_BGX"], 1);
    EXPECT_GT(m["_RPX"], 900);
    EXPECT_LT(m["_RPX"], 1000);
    EXPECT_EQ(m["_TSX"], 128 + 15);
    m.at(130ms);
    EXPECT_EQ(m["_BGX"], 0);
    EXPECT_EQ(m["_RPX"], 1000);
    // The commanded position is exact once the profile ends, but the actual one follows through
    // the servo and needs longer to settle.
    m.at(400ms);
    EXPECT_EQ(m["_TPX"], 1000);
    EXPECT_EQ(m["_TEX"], 0);
    EXPECT_EQ(m["_TSX"], 15);
}

TEST(MotionModel, EachKindOfMoveEndsWhereItShould)
{
    // The x and y are where the commanded position must end. VP points count from the start of the
    // sequence, so 300,0 and 300,400 end at 300,400; LI steps add up, so 100,-200 and 100,0 end at
    // 200,-200. The arc goes from 0 to 90 degrees on a radius of 1000, from (1000, 0) to (0, 1000)
    // about its centre, a shift of -1000,1000. A jog has no target and ends at the forward limit.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> commands;
        double x, y;
    } cases[] = {
        { "Absolute", { { "PA", "-300,700" }, { "BG", "XY" } }, -300, 700 },
        { "Vector", { { "VM", "XY" }, { "VP", "300,400" }, { "VE", "" }, { "BG", "S" } }, 300, 400 },
        { "VectorPoints", { { "VM", "XY" }, { "VP", "300,0" }, { "VP", "300,400" }, { "VE", "" }, { "BG", "S" } },
          300, 400 },
        { "Linear", { { "LM", "XY" }, { "LI", "100,-200" }, { "LI", "100,0" }, { "LE", "" }, { "BG", "S" } },
          200, -200 },
        { "Arc", { { "VM", "XY" }, { "CR", "1000,0,90" }, { "VE", "" }, { "BG", "S" } }, -1000, 1000 },
        { "HomeMakesTheSwitchEdgeZero", { { "HM", "X" }, { "BG", "X" } }, 0, 0 },
        { "FindEdgeStopsThere", { { "FE", "Y" }, { "BG", "Y" } }, 0, 2000 },
        { "ForwardLimit", { { "JG", "20000000" }, { "BG", "X" } }, 500000, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.state.numbers["SPX"] = m.state.numbers["SPY"] = 250000;
        m.state.numbers["VS"] = 250000;
        for (const auto& [mnemonic, operands] : c.commands)
            EXPECT_EQ(m.command(mnemonic, operands), ":") << mnemonic;
        // This is model time, so the minute costs no waiting; it leaves room for the longest case,
        // the 500000 counts to the limit.
        m.at(60s);
        EXPECT_EQ(m["_RPX"], c.x);
        EXPECT_EQ(m["_RPY"], c.y);
        EXPECT_EQ(m["_BGX"] + m["_BGY"] + m["_BGS"], 0);
    }
}

TEST(MotionModel, AJogRunsUntilStoppedAndABeginWhileMovingIsRefused)
{
    Model m;
    m.command("JG", ",-5000");
    m.command("BG", "Y");
    m.at(1s);
    const double moved = m["_RPY"];
    // After 1 s at 5000 counts/s, less about 49 counts lost while speeding up, the axis is near
    // -4951.
    EXPECT_LT(moved, -4000);
    // BG is refused during the motion, but JG is taken and turns the axis round without a new BG.
    EXPECT_EQ(m.command("BG", "Y"), "?");
    m.command("JG", ",5000");
    m.at(2s);
    EXPECT_GT(m["_RPY"], moved) << "the speed changes on the fly";
    m.command("ST", "Y");
    m.at(3s);
    EXPECT_EQ(m["_BGY"], 0);
    EXPECT_EQ(m["_SCY"], 4);
    // DP redefines the position without a move, and both the commanded and the actual value take
    // the new zero.
    m.command("DP", ",0");
    m.at(4s);
    EXPECT_EQ(m["_RPY"], 0);
    EXPECT_EQ(m["_TPY"], 0);
}

TEST(MotionModel, TheStepResponseDependsOnTheGains)
{
    // The largest overshoot of a 500-count step.
    auto overshoot = [](double kp, double kd) {
        Model m;
        m.state.numbers["KPX"] = kp;
        m.state.numbers["KDX"] = kd;
        // Such high speed and acceleration end the profile in about 14 ms, which is close to a
        // step for the servo; what follows shows the effect of the gains.
        m.state.numbers["SPX"] = m.state.numbers["ACX"] = m.state.numbers["DCX"] = 1e7;
        m.command("PR", "500");
        m.command("BG", "X");
        // Starting from 0 means that a response which never passes the target counts as no
        // overshoot.
        double most = 0;
        for (int ms = 1; ms < 500; ++ms) {
            m.at(std::chrono::milliseconds(ms));
            most = std::max(most, m["_TPX"] - 500);
        }
        return most;
    };
    const double damped = overshoot(6, 64), soft = overshoot(6, 4), stiff = overshoot(40, 4);
    EXPECT_LT(damped, soft);
    EXPECT_NE(soft, stiff);
}

// No model time passes between the calls, so each hold counts from the start of the move, in
// seconds. AM waits for the profile, 0.125 s; MC waits for the actual position too and so takes
// longer; WT turns its 250 ms into 0.25.
TEST(MotionModel, WaitsHoldTheirPromptUntilTheMoveEnds)
{
    Model m;
    m.command("PR", "1000");
    m.command("BG", "X");
    double hold = 0;
    vxlsim::MotionCommand(m.state, "AM", "X", hold);
    EXPECT_NEAR(hold, 0.125, 0.003);
    double settle = 0;
    vxlsim::MotionCommand(m.state, "MC", "X", settle);
    EXPECT_GT(settle, hold);
    double wait = 0;
    vxlsim::MotionCommand(m.state, "WT", "250", wait);
    EXPECT_EQ(wait, 0.25);
}

// The axis letter becomes a place among the commas: W is the fourth, so DPW=0 has three before its
// value. Gains and queries are not rewritten and give no value.
TEST(MotionModel, AxisAssignmentsAreTheirCommands)
{
    EXPECT_EQ(vxlsim::AxisAssignment("JGX=-20001"), "JG -20001");
    EXPECT_EQ(vxlsim::AxisAssignment("DPW=0"), "DP ,,,0");
    EXPECT_EQ(vxlsim::AxisAssignment("PRY=2500"), "PR ,2500");
    EXPECT_EQ(vxlsim::AxisAssignment("KPX=6"), std::nullopt);
    EXPECT_EQ(vxlsim::AxisAssignment("JGX=?"), std::nullopt);
}

TEST(ModelPrograms, AutomaticTuningStepsItsAxisAndEndsWithItsGains)
{
    Model m;
    // The axis to tune is Y, as in BGY, so the gains of Y are the ones that change. At 500 ms the
    // tuning is under way with KPY between 1 and 24; by 3 s it has ended with its final gains.
    m.state.program = "#GENTUNE\r\nSP,100000\r\nPR,-L\r\nBGY\r\nEN\r\n";
    ASSERT_TRUE(vxlsim::StartModelProgram(m.state, "#GENTUNE", 0));
    m.at(500ms);
    EXPECT_EQ(m.state.threadLine[0], 1);
    EXPECT_GT(m["KPY"], 1);
    EXPECT_LT(m["KPY"], 24);
    m.at(3s);
    EXPECT_EQ(m.state.threadLine[0], -1);
    EXPECT_EQ(m["KPY"], 24);
    EXPECT_EQ(m["KIY"], 0.5);
    EXPECT_EQ(m["KDY"], 192);
    EXPECT_EQ(m["_RPY"], 0) << "the step test ends where it began";
}

TEST(ModelPrograms, TheRecorderSamplesItsSourcesAtItsRateAfterItsTrigger)
{
    Model m;
    m.state.program = "#REC\r\nDA *[0]\r\nDM RTPX[10], RRPX[10]\r\nRA RTPX[], RRPX[]\r\nRD _TPX, _RPX\r\nWT 100\r\nRC 3\r\nEN\r\n";
    m.command("JG", "10000");
    m.command("BG", "X");
    ASSERT_TRUE(vxlsim::StartModelProgram(m.state, "#REC", 3));
    // At 50 ms the recorder already counts as recording, though WT 100 holds back the first
    // sample. Ten samples 8 ms apart are over well before 300 ms.
    m.at(50ms);
    EXPECT_TRUE(vxlsim::ModelRecording(m.state));
    m.at(300ms);
    EXPECT_FALSE(vxlsim::ModelRecording(m.state));
    EXPECT_EQ(m.state.threadLine[3], -1);
    const std::vector<double>& commanded = m.state.uploadValues["RRPX"];
    ASSERT_EQ(commanded.size(), 10u);
    // Samples 8 ms apart from 100 ms on, at 10000 counts/s once up to speed.
    EXPECT_GT(commanded[0], 0);
    // 10000 counts/s for 0.008 s is 80 counts between neighbours.
    EXPECT_NEAR(commanded[9] - commanded[8], 80, 1);
    EXPECT_TRUE(std::is_sorted(m.state.uploadValues["RTPX"].begin(), m.state.uploadValues["RTPX"].end()));
}

TEST(ModelPrograms, TheJoystickJogsByTheStickAndThePressStoresTheCommandedPositions)
{
    Model m;
    m.state.program = "#MAIN\r\nXQ #JOYS,1\r\nXQ #REC,2\r\nEN\r\n#JOYS\r\nEN\r\n#REC\r\nJSY[I]=_RPY\r\nEN\r\n";
    ASSERT_TRUE(vxlsim::StartModelProgram(m.state, "#MAIN", 0));
    m.state.motion.stickX = 0.5;
    m.state.motion.stickY = -0.05;   // inside the dead band
    m.at(1s);
    // Half deflection jogs at 5000 counts/s. The second term is the distance lost while speeding
    // up, about 49 counts, so roughly 4951 is expected after 1 s.
    EXPECT_NEAR(m["_RPX"], 5000 - 5000.0 * 5000 / 256000 / 2, 50);
    EXPECT_EQ(m["_RPY"], 0);
    // Low and then high again on input 7 is one press: the count goes to 1 and the point lands in
    // element 0.
    vxlsim::SetModelInput(m.state, 7, false);
    vxlsim::SetModelInput(m.state, 7, true);
    EXPECT_EQ(m["I"], 1);
    EXPECT_EQ(m["JSX[0]"], m["_RPX"]);
    EXPECT_EQ(m["JSY[0]"], 0);
    // Input 8 going low ends the jog, and the next advance gives the axis time to slow down and
    // stop.
    vxlsim::SetModelInput(m.state, 8, false);
    m.at(2s);
    EXPECT_FALSE(m.state.joystickJog);
    EXPECT_EQ(m["_BGX"], 0);
}
