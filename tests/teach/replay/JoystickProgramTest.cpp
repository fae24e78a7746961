// The joystick program and the PC's side of it against the simulator: the
// texts, the download and start bytes, the row commands, the query's reply
// and the fetch of stored points.
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/RunState.h"
#include "support/ScriptedMessages.h"
#include "teach/JoystickProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the joystick functions against a simulated controller and compares what reaches it byte for
// byte. Replies are scripted per command before the call that asks for them. takeSent() returns
// the bytes received since its previous call, so a test that calls it after each step checks that
// step alone. The run state is reset before each test because the fetch works on the shared teach
// state.
class JoystickProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRunState(); }
    std::string takeSent()
    {
        const std::string bytes = sim.received();
        // The offset counts from the first byte ever received, so the simulator's record must not
        // be cleared between calls: substr throws when the offset lies past the end.
        const std::string fresh = bytes.substr(seen);
        seen = bytes.size();
        return fresh;
    }

    ScriptedMessages messages;
    SimulatorPort port{EchoOffController()};
    // A reference into port, so port has to stay declared above it: members are built in
    // declaration order.
    vxlsim::Simulator& sim = port.sim();
    MainPortLink link{[] { return false; }};
    std::size_t seen = 0;
};

// #MAIN starts #JOYS as thread 1 and #REC as thread 2. #JLB averages 50 samples of each analog
// input as the rest position; #JLA turns the deviation from it into jog speeds. A deviation of
// 0.05 is under 0.1, so #JLC sets it to 0 and goes on at #JLZ with the second axis. When input 8
// drops, the motion stops and thread 1 ends itself with HX1. #REC waits for input 7 to go low,
// stores a point, then waits for it to go high, so one press stores one point.
const char* const XYProgram[] = {
    "#MAIN", "XQ #JOYS,1", "XQ #REC,2", "EN", "",
    "#JOYS", "AC 256000,256000", "DC 256000,256000", "MYSF=10.0", "JG 0,0", "BG XY", "SIG1=0", "SIG2=0", "IDX=0",
    "#JLB", "SIG1=SIG1+@AN[1]", "SIG2=SIG2+@AN[2]", "IDX=IDX+1", "JP #JLB, IDX < 50", "SIA1=SIG1/IDX",
    "SIA2=SIG2/IDX",
    "#JLA", "DEV1=@AN[1]-SIA1", "DEV2=@AN[2]-SIA2", "JP #JLC, @ABS[DEV1] < 0.1", "#JLZ",
    "JP #JLD, @ABS[DEV2] < 0.1", "#JLE", "SPD1=@INT[DEV1*MYSF*SFX*REVX]", "SPD2=@INT[DEV2*MYSF*SFY*REVY]",
    "JG SPD1,SPD2", "JP #JLA, @IN[8]>0", "ST", "JP #JLF",
    "#JLC", "DEV1=0", "JP #JLZ", "#JLD", "DEV2=0", "JP #JLE",
    "#JLF", "HX1", "EN", "",
    "#REC", "DA JSX[0], JSY[0], I", "DM JSX[256], JSY[256]", "I=0", "#RLA", "AI -7", "JSX[I]=_RPX", "JSY[I]=_RPY",
    "I=I+1", "AI 7", "JP #RLA", "EN",
};

// The same program without the second axis: #JLZ and #JLD are gone and #JLC returns straight to
// #JLE. JSY is still dimensioned and gets 0 for each point, so both arrays exist whichever program
// runs.
const char* const XProgram[] = {
    "#MAIN", "XQ #JOYS,1", "XQ #REC,2", "EN", "",
    "#JOYS", "AC 256000", "DC 256000", "MYSF=10.0", "JG 0", "BGX", "SIG1=0", "IDX=0",
    "#JLB", "SIG1=SIG1+@AN[1]", "IDX=IDX+1", "JP #JLB, IDX < 50", "SIA1=SIG1/IDX",
    "#JLA", "DEV1=@AN[1]-SIA1", "JP #JLC, @ABS[DEV1] < 0.1", "#JLE", "SPD1=@INT[DEV1*MYSF*SFX*REVX]", "JG SPD1",
    "JP #JLA, @IN[8]>0", "ST", "JP #JLF",
    "#JLC", "DEV1=0", "JP #JLE",
    "#JLF", "HX1", "EN", "",
    "#REC", "DA JSX[0], JSY[0], I", "DM JSX[256], JSY[256]", "I=0", "#RLA", "AI -7", "JSX[I]=_RPX", "JSY[I]=0",
    "I=I+1", "AI 7", "JP #RLA", "EN",
};

TEST_F(JoystickProgramTest, TheTextsAreTheListedLines)
{
    const struct {
        bool xy;
        const char* const* lines;
        int count;
    } cases[] = {{true, XYProgram, 56}, {false, XProgram, 46}};
    for (const auto& c : cases) {
        const QStringList lines = JoystickProgramLines(c.xy);
        // The pointer in the case does not carry the array's length, so the count is given by
        // hand. Asserting it first keeps the loop from indexing past a shorter list.
        ASSERT_EQ(lines.size(), c.count) << c.xy;
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(lines[i], c.lines[i]) << "line " << i;
    }
}

TEST_F(JoystickProgramTest, DownloadAndStartSendTheProgramAndTheFactors)
{
    DownloadJoystickProgram(link, true);
    // Motion and running programs are stopped and the echo is turned off before DL, because after
    // DL the controller takes what follows as program text.
    std::string expected = "ST\r\nHX\r\nEO 0\r\nDL\r\n";
    for (const char* line : XYProgram)
        expected += std::string(line) + "\r\n";
    expected += "\x04\x1a\r\n";
    EXPECT_EQ(takeSent(), expected);

    // #JOYS multiplies its speeds by REVX and REVY, so both must be set before XQ #MAIN starts it.
    EXPECT_TRUE(StartJoystickProgram(link, -1, 1));
    EXPECT_EQ(takeSent(), "REVX=-1\r\nREVY=1\r\nXQ #MAIN\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());

    // A question mark is the controller's refusal of a command; the start then returns false and
    // shows one message.
    sim.script("XQ #MAIN", {{"?"}});
    EXPECT_FALSE(StartJoystickProgram(link, 1, 1));
    EXPECT_EQ(messages.texts(), QStringList({"Controller is not responding !!! Please re-enable joystick again."}));
    EXPECT_EQ(messages.shown().last().title, "Teach Motion Message");
}

TEST_F(JoystickProgramTest, RowCommandsUseTheSmallerScaleOrTheControllersX)
{
    const JoystickRowScales xy{true, 400, 1000};
    const JoystickRowScales x{false, 0, 1000};
    // With two axes, 5 times 400 gives VS2000; with one axis, 3 times 1000 gives SP3000 and the 0
    // beside it has no effect. Counts are cut, so 3 times 0.5 gives VS1. The speed row also sends
    // the unscaled value as MYSF, the factor the running program reads in its loop. The vector
    // rate goes first in the two-axis rows, since AC and DC read it back through _VA and _VD.
    const struct {
        JoystickRowScales scales;
        int row;
        int value;
        QString lines;
    } cases[] = {
        {xy, 0, 5, "VS2000\r\nMYSF=5\r\n"},
        {xy, 1, 50, "VA20000\r\nAC _VA,_VA\r\n"},
        {xy, 2, 50, "VD20000\r\nDC _VD,_VD\r\n"},
        {x, 0, 3, "SP3000\r\nMYSF=3\r\n"},
        {x, 1, 7, "AC7000\r\n"},
        {x, 2, 0, "DC0\r\n"},
        {{true, 0.5, 1}, 0, 3, "VS1\r\nMYSF=3\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoystickRowCommand(c.row, c.value, c.scales), c.lines) << c.row << " " << c.value;
}

TEST_F(JoystickProgramTest, TheQueryTakesTheReplyWithoutItsPrompts)
{
    // Only the prompt is taken off: the leading space and the line end stay, so a caller that
    // wants a number has to cope with both.
    sim.script("FLAG=", {{" 1.0000\r\n:"}});
    EXPECT_EQ(JoystickQueryReply(link, "FLAG="), " 1.0000\r\n");
    // A refusal followed by a prompt leaves nothing once both are removed, and the caller gets an
    // empty text.
    sim.script("FLAG=", {{"?"}, {":"}});
    EXPECT_EQ(JoystickQueryReply(link, "FLAG="), "");
}

TEST_F(JoystickProgramTest, AFetchAppendsTheStoredPointsWithTheRowsSpeeds)
{
    TeachState& teach = Teach();
    // A wait step taught before the points: the controller's first point
    // is still to be fetched.
    teach.TeachStepCount = 1;
    // Wait steps are not points of the controller: 1 step less 1 wait leaves no point held yet, so
    // the fetch begins at JSX[0] and appends at step 1.
    teach.JoystickWaitCount = 1;
    // Not 0, so that the 0 checked below can only have been written by the fetch.
    teach.TeachDataSaved = -1;
    sim.script("I=", {{" 3.0000\r\n:"}});
    const struct {
        const char* command;
        const char* reply;
    } stored[] = {{"JSX[0]=", " 1000.0000\r\n:"}, {"JSY[0]=", " 400.0000\r\n:"},
                  {"JSX[1]=", " 2000.0000\r\n:"}, {"JSY[1]=", " -800.0000\r\n:"},
                  {"JSX[2]=", " -500.0000\r\n:"}, {"JSY[2]=", " 0.0000\r\n:"}};
    for (const auto& s : stored)
        sim.script(s.command, {{s.reply}});
    std::array<double, 4> point{0, 0, 7, 8};
    // Counts are divided by the scales 1000 and 400, so -800 in JSY[1] becomes -2. The controller
    // stores X and Y only; the third position comes from the 7 in point, and the texts give speed,
    // acceleration and deceleration.
    const JoystickFetch fetch = FetchJoystickPoints(link, teach, point, {3, 1000, 400}, {"5", "50", "40"});
    EXPECT_EQ(fetch.stored, 3);
    EXPECT_EQ(takeSent(), "I=\r\nJSX[0]=\r\nJSY[0]=\r\nJSX[1]=\r\nJSY[1]=\r\nJSX[2]=\r\nJSY[2]=\r\n");
    ASSERT_EQ(teach.TeachStepCount, 4);
    EXPECT_FLOAT_EQ(teach.TeachSteps[1].Pos[0], 1);
    EXPECT_FLOAT_EQ(teach.TeachSteps[1].Pos[1], 1);
    EXPECT_FLOAT_EQ(teach.TeachSteps[2].Pos[0], 2);
    EXPECT_FLOAT_EQ(teach.TeachSteps[2].Pos[1], -2);
    EXPECT_FLOAT_EQ(teach.TeachSteps[2].Pos[2], 7);
    EXPECT_FLOAT_EQ(teach.TeachSteps[3].Pos[0], -0.5);
    EXPECT_FLOAT_EQ(teach.TeachSteps[3].Decel, 40);
    EXPECT_EQ(teach.TeachDataSaved, 0);

    // A count of 300 is more than the 256 places the program dimensions. The fetch gives -1 after
    // this one query, asks for no point and leaves the table as it was.
    sim.script("I=", {{" 300.0000\r\n:"}});
    EXPECT_EQ(FetchJoystickPoints(link, teach, point, {1, 1000, 400}, {"5", "50", "40"}).stored, -1);
    EXPECT_EQ(takeSent(), "I=\r\n");
    EXPECT_EQ(teach.TeachStepCount, 4);
}

TEST_F(JoystickProgramTest, TheJogThreadEndsWhenFlagReadsZero)
{
    // A bare prompt carries no number and must not be read as zero, or a reply without a value
    // would pass for the end of the thread.
    const struct {
        const char* reply;
        bool ended;
    } cases[] = {{" 0.0000\r\n:", true}, {" 1.0000\r\n:", false}, {":", false}};
    for (const auto& c : cases) {
        sim.script("FLAG=", {{c.reply}});
        EXPECT_EQ(JogThreadEnded(link), c.ended) << c.reply;
        // The first line copies the state of thread 1, where #JOYS runs, into a variable; the
        // second asks for that variable.
        EXPECT_EQ(takeSent(), "FLAG=_HX1\r\nFLAG=\r\n") << c.reply;
    }
}

} // namespace
