// The moving model over the line, and its control channel: what the tool's
// windows see of a move, a recording and the joystick, and what a person's
// change of an input or the stick does.
#include "PtyClient.h"
#include "sim/ControlChannel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// Keeps the default moving model, unlike the static states of the reply tests, and turns the echo
// off so that replies can be compared whole.
vxlsim::ControllerState moving()
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.echo = false;
    state.timeScale = 4;
    return state;
}

// Asks until the reply is the expected one; false after two seconds.
bool askUntil(PtyClient& client, const std::string& command, const std::string& reply)
{
    // The deadline is checked only between questions, so the last exchange may run past it.
    const auto deadline = vxlsim::Clock::now() + 2s;
    while (vxlsim::Clock::now() < deadline)
        if (client.exchange(command, reply.size()) == reply)
            return true;
    return false;
}

// Reads one number from each line before the \x1a, or from the whole text if there is none. strtod
// skips the leading space and stops at the CR that getline leaves; a blank line would count as 0.
std::vector<double> values(const std::string& upload)
{
    std::vector<double> result;
    std::istringstream lines(upload.substr(0, upload.find('\x1a')));
    for (std::string line; std::getline(lines, line);)
        result.push_back(std::strtod(line.c_str(), nullptr));
    return result;
}

// The order of the members matters: each client needs the device path of the object declared
// before it, and destruction in reverse order closes a client before the end it talks to.
class MovingLine : public ::testing::Test {
protected:
    vxlsim::Simulator sim { moving() };
    PtyClient line { sim.devicePath() };
    vxlsim::ControlChannel channel { sim };
    PtyClient control { channel.devicePath() };
};

} // namespace

TEST_F(MovingLine, APositionMoveReachesItsTargetAndClearsItsMotionFlag)
{
    // The move and the first poll go out together, so that the poll is answered while the axis is
    // still moving.
    EXPECT_EQ(line.exchange("PR 1000\r\nBGX\r\nFLAG=_BGX\r\nFLAG=?\r\n", 13), "::: 1.0000\r\n:");
    EXPECT_TRUE(askUntil(line, "FLAG=_BGX\r\nFLAG=?\r\n", ": 0.0000\r\n:"));
    // The actual position reaches 1000 only after the servo settles, so it is asked repeatedly;
    // the commanded position is final by then and is read once.
    EXPECT_TRUE(askUntil(line, "TPX\r\n", " 1000\r\n:"));
    EXPECT_EQ(line.exchange("RPX\r\n", 8), " 1000\r\n:");
    EXPECT_EQ(line.exchange("TS\r\n", 17), " 15, 15, 15, 15\r\n:");
}

TEST_F(MovingLine, ARecordingOfAJogRisesAndUploadsInTheControllersFraming)
{
    line.send("DL\r\n#REC\r\nDA *[0]\r\nDM RTPX[40]\r\nRA RTPX[]\r\nRD _TPX\r\nRC 1\r\nEN\r\n");
    line.exchange(std::string("\x04\x1a\r\n"), 1);
    line.exchange("JG 20000\r\nBGX\r\nXQ #REC,3\r\n", 3);
    // RC? answers 0 once the recording is over; an upload before that could hold unfinished
    // samples.
    EXPECT_TRUE(askUntil(line, "RC?\r\n", " 0.0000\r\n:"));
    const std::string upload = line.exchange("QU RTPX[]\r\n", 40 * 8);
    ASSERT_GE(upload.size(), 2u);
    EXPECT_EQ(upload.substr(upload.size() - 2), "\x1a:");
    EXPECT_EQ(upload.substr(0, 9), " 0.0000\r\n") << "the jog starts from 0";
    const std::vector<double> recorded = values(upload);
    // One value for each element of RTPX[40]. They may repeat but must not fall, since the jog
    // runs forward only.
    ASSERT_EQ(recorded.size(), 40u);
    for (std::size_t i = 1; i < recorded.size(); ++i)
        EXPECT_GE(recorded[i], recorded[i - 1]) << i;
    EXPECT_GT(recorded.back(), recorded[1]);
}

TEST_F(MovingLine, TheJoystickPressStoresWhereTheStickMovedTheAxes)
{
    line.send(std::string("DL\r\n#MAIN\r\nXQ #JOYS,1\r\nXQ #REC,2\r\nEN\r\n#JOYS\r\nEN\r\n#REC\r\nJSY[I]=_RPY\r\nEN\r\n"));
    line.exchange(std::string("\x04\x1a\r\n"), 1);
    EXPECT_EQ(line.exchange("XQ #MAIN\r\n", 1), ":");
    EXPECT_EQ(control.exchange("stick 0.4 -0.3\n", 4), "ok\r\n");
    // Waits until the stick has really started the axis; centring it sooner could leave nothing to
    // store.
    EXPECT_TRUE(askUntil(line, "FLAG=_BGX\r\nFLAG=?\r\n", ": 1.0000\r\n:"));
    EXPECT_EQ(control.exchange("stick 0 0\n", 4), "ok\r\n");
    EXPECT_EQ(control.exchange("press\n", 4), "ok\r\n");
    EXPECT_EQ(line.exchange("I=\r\n", 10), " 1.0000\r\n:");
    const double x = std::strtod(line.exchange("JSX[0]=\r\n", 8).c_str(), nullptr);
    const double y = std::strtod(line.exchange("JSY[0]=\r\n", 8).c_str(), nullptr);
    // How far the axes went depends on real time, so only the directions are checked: positive for
    // 0.4 and negative for -0.3.
    EXPECT_GT(x, 0);
    EXPECT_LT(y, 0);
    EXPECT_EQ(control.exchange("in 8 0\n", 4), "ok\r\n");
    EXPECT_TRUE(askUntil(line, "FLAG=_HX1\r\nFLAG=\r\n", ": 0.0000\r\n:")) << "input 8 low ends the jog thread";
}

TEST_F(MovingLine, AnInputSetOnTheControlChannelIsSeenByTheController)
{
    EXPECT_EQ(control.exchange("in 3 0\n", 4), "ok\r\n");
    // Input 3 is bit 2 of the byte, so with it low the value is 255 - 4 = 251. The control channel
    // lists the inputs from 1 on, which puts the 0 in third place.
    EXPECT_EQ(line.exchange("TI\r\n", 7), " 251\r\n:");
    EXPECT_EQ(line.exchange("INP=@IN[3]\r\nINP=?\r\n", 11), ": 0.0000\r\n:");
    EXPECT_EQ(control.exchange("in\n", 10), "11011111\r\n");
    EXPECT_EQ(control.exchange("in 3 1\n", 4), "ok\r\n");
    EXPECT_EQ(line.exchange("INP=@IN[3]\r\nINP=?\r\n", 11), ": 1.0000\r\n:");
}

// The pos line is accepted, unlike the four before it, and shows the axes still at 0 after the
// refused stick command. The final listing shows that no input changed either.
TEST_F(MovingLine, TheControlChannelRefusesWhatItCannotDo)
{
    struct Case {
        const char* line;
        const char* reply;
    } cases[] = {
        { "in 9 1\n", "? the input is 1 to 8\r\n" },
        { "in 2 5\n", "? the level is 0 (low) or 1 (high)\r\n" },
        { "stick left\n", "? stick takes the X and Y deflection in volts\r\n" },
        { "jump\n", "? unknown command (help lists them)\r\n" },
        { "pos\n", "X 0 Y 0 Z 0 W 0\r\n" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(control.exchange(c.line, std::string(c.reply).size()), c.reply) << c.line;
    EXPECT_EQ(control.exchange("in\n", 10), "11111111\r\n") << "nothing changed";
}
