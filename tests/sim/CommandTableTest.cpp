// The simulator's command language, byte for byte, over its pseudo-terminal.
#include "PtyClient.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The state behind the expected replies in this file. The echo is off so that a reply holds only
// the controller's answer, and the static model keeps the values from moving by themselves. The
// numbers differ between axes, so a query that reads the wrong axis shows up.
vxlsim::ControllerState controller()
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.echo = false;
    state.model = vxlsim::Model::Static;
    state.version = "VXL1520 Rev 1.0";
    state.numbers["SFY"] = -2.5;
    state.numbers["SPY"] = 12000;
    state.numbers["VS"] = 5000;
    state.strings["USTRGy"] = "ft";
    state.threadLine[2] = 7;
    return state;
}

// One row of the table: the bytes sent, and the whole answer expected for them, prompts included.
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct Exchange {
    const char* name;
    std::string sent;
    std::string reply;
};

class CommandTableTest : public ::testing::TestWithParam<Exchange> {};

TEST_P(CommandTableTest, AnswersExactly)
{
    vxlsim::Simulator sim(controller());
    PtyClient client(sim.devicePath());
    const Exchange& c = GetParam();
    // The length tells the client how many bytes to wait for. The comparison covers whatever came,
    // so a short or different answer fails.
    EXPECT_EQ(client.exchange(c.sent, c.reply.size()), c.reply);
    EXPECT_EQ(sim.received(), c.sent);
}

// An accepted line answers with a colon and a refused one with a question mark; a value comes
// before its colon, with a space or a minus in front and four decimals. Replies to several lines
// run together: KP 6,7 gives the first colon, then KPY=? gives 7.0000 and the second. Lines
// between DL and its end character are stored without a prompt, so EO 1 there does not switch the
// echo on. A real EO 1 is not echoed itself, but the next line is.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTableTest,
    ::testing::Values(
        Exchange { "EmptyLine", "\r\n", ":" },
        Exchange { "ScaleQuery", "SFX=?\r\n", " 1000.0000\r\n:" },
        Exchange { "NegativeValue", "SFY=?\r\n", "-2.5000\r\n:" },
        Exchange { "Version", std::string("\x12\x16\r"), "VXL1520 Rev 1.0\r\n:" },
        Exchange { "SpeedOfX", "SP ?\r\n", " 25000.0000\r\n:" },
        Exchange { "SpeedOfY", "SP ,?\r\n", " 12000.0000\r\n:" },
        Exchange { "AccelerationOfW", "AC ,,,?\r\n", " 256000.0000\r\n:" },
        Exchange { "VectorSpeed", "VS ?\r\n", " 5000.0000\r\n:" },
        Exchange { "UserUnitName", "MG USTRGy {S}\r\n", "ft\r\n:" },
        Exchange { "RunningThreadLine", "LINE=_XQ2\r\nLINE=\r\n", ": 7.0000\r\n:" },
        Exchange { "IdleThreadLine", "LINE=_XQ0\r\nLINE=\r\n", ":-1.0000\r\n:" },
        Exchange { "UnknownVariable", "FOO=?\r\n", "?" },
        Exchange { "NotACommand", "foo bar\r\n", "?" },
        Exchange { "AxisAssignment", "KP 6,7\r\nKPY=?\r\n", ": 7.0000\r\n:" },
        Exchange { "VariableCopy", "SFV=SFY\r\nSFV=?\r\n", ":-2.5000\r\n:" },
        Exchange { "SpacedAssignment", "KSX = 5\r\nKSX=?\r\n", ": 5.0000\r\n:" },
        Exchange { "SpacedAssignmentOfFraction", "ITY = 0.75\r\nITY=?\r\n", ": 0.7500\r\n:" },
        Exchange { "SpacedEmptyOperand", "KIX = \r\nKIX=?\r\n", "? 0.0000\r\n:" },
        Exchange { "StringAssignment", "USTRGz=\"in\"\r\nMG USTRGz {S}\r\n", ":in\r\n:" },
        Exchange { "TwoCommandsOneLine", "ST;HX\r\n", "::" },
        Exchange { "ControlCharactersOnly", std::string("\x04\x11\r\n"), ":" },
        Exchange { "NoError", "TC 1\r\n", " 000\r\n:" },
        Exchange { "ErrorAfterRejection", "FOO=?\r\nTC 1\r\n", "? 001 Unrecognized command\r\n:" },
        Exchange { "ExecuteAndBurn", "XQ\r\nBP\r\n", "::" },
        Exchange { "DownloadThenUpload", std::string("DL\r\nA\r\nEO 1\r\n\x04\x1a\r\nUL\r\n"),
                   std::string("::A\r\nEO 1\r\n\r\n\x1a:") },
        Exchange { "EchoOn", "EO 1\r\nSFX=?\r\n", ":SFX=?\r\n 1000.0000\r\n:" },
        Exchange { "VariableLessANumber", "LINE=5\r\nLINE=LINE-1\r\nLINE=\r\n", ":: 4.0000\r\n:" },
        Exchange { "ControllerOwnOperands", "AC _VA,_VA\r\nDC _VD,_VD\r\n", "::" },
        Exchange { "ArrayElementUnset", "JSX[0]=\r\n", "?" }),
    [](const ::testing::TestParamInfo<Exchange>& info) { return std::string(info.param.name); });

// Starts from the default state, since controller() has the echo off already. The line that
// switches it off is still echoed: six bytes and the prompt make 7.
TEST(Simulator, EchoesUntilEchoIsSwitchedOff)
{
    vxlsim::Simulator sim;
    PtyClient client(sim.devicePath());
    EXPECT_TRUE(sim.echo());
    EXPECT_EQ(client.exchange("EO 0\r\n", 7), "EO 0\r\n:");
    EXPECT_EQ(client.exchange("SFX=?\r\n", 13), " 1000.0000\r\n:");
    EXPECT_FALSE(sim.echo());
}

class DownloadEnd : public ::testing::TestWithParam<char> {};

TEST_P(DownloadEnd, CapturesUpToTheEndCharacter)
{
    vxlsim::Simulator sim(controller());
    PtyClient client(sim.devicePath());
    // Two prompts are awaited, one for DL and one for the line with the end character; the program
    // lines between give none.
    client.exchange("DL\r\n#A\r\nSP 1000\r\nEN\r\n" + std::string(1, GetParam()) + "\r\n", 2);
    EXPECT_EQ(sim.program(), "#A\r\nSP 1000\r\nEN\r\n");
    // The listing minus its four-character tail, plus CR LF, is the download.
    const std::string listing = client.exchange("UL\r\n", 21);
    // The program has 4 + 9 + 4 = 17 bytes, and the upload adds CR LF, \x1a and the prompt, which
    // makes 21. Cutting six bytes also removes the program's own last CR LF, which is why one is
    // put back before the comparison.
    ASSERT_EQ(listing.size(), 21u);
    EXPECT_EQ(listing.substr(listing.size() - 2), "\x1a:");
    EXPECT_EQ(listing.substr(0, listing.size() - 6) + "\r\n", sim.program());
}

INSTANTIATE_TEST_SUITE_P(Simulator, DownloadEnd, ::testing::Values('\x04', '\x1a'));

TEST(Simulator, ThreadsFollowExecuteHaltAndStop)
{
    vxlsim::Simulator sim(controller());
    PtyClient client(sim.devicePath());
    client.exchange("XQ #A,1\r\n", 1);
    EXPECT_EQ(sim.threadLine(1), 1);
    client.exchange("HX1\r\n", 1);
    EXPECT_EQ(sim.threadLine(1), -1);
    EXPECT_EQ(sim.threadLine(2), 7);
    client.exchange("ST\r\n", 1);
    EXPECT_EQ(sim.threadLine(2), -1);
}

TEST(Simulator, RunsTheJoystickProgramsJogAndRecorder)
{
    vxlsim::Simulator sim(controller());
    PtyClient client(sim.devicePath());
    client.exchange(std::string("DL\r\n#MAIN\r\n#JOYS\r\nJSY[I]=_RPY\r\n\x04\x1a\r\n"), 2);
    EXPECT_EQ(client.exchange("XQ #MAIN\r\nFLAG=_HX1\r\nFLAG=\r\n", 11), ":: 1.0000\r\n:");
    sim.change([](vxlsim::ControllerState& s) {
        s.numbers["_RPX"] = 1200;
        s.numbers["_RPY"] = -300;
    });
    sim.storeJoystickPoint();
    EXPECT_EQ(client.exchange("I=\r\nJSX[0]=\r\nJSY[0]=\r\n", 36),
              " 1.0000\r\n: 1200.0000\r\n:-300.0000\r\n:");
    // Ending the jog ends its thread, so _HX1 falls from 1 to 0.
    sim.endJoystickJog();
    EXPECT_EQ(client.exchange("FLAG=_HX1\r\nFLAG=\r\n", 10), ": 0.0000\r\n:");
    // The jog program can also be started directly, without #MAIN, and HX ends it like any other
    // thread.
    EXPECT_EQ(client.exchange("XQ #JOYS\r\nHX\r\nFLAG=_HX1\r\nFLAG=\r\n", 13), "::: 0.0000\r\n:");
}

TEST(Simulator, RejectsWhatItIsTold)
{
    // A rejection goes by the start of the command, so XQ is refused with its operands and SFX
    // with its query, while SFY still answers.
    vxlsim::Simulator sim(controller());
    sim.reject("XQ");
    sim.reject("SFX");
    PtyClient client(sim.devicePath());
    EXPECT_EQ(client.exchange("XQ #A,0\r\n", 1), "?");
    EXPECT_EQ(client.exchange("SFX=?\r\n", 1), "?");
    EXPECT_EQ(client.exchange("SFY=?\r\n", 8), "-2.5000\r\n:");
}

TEST(Simulator, ScriptedReplyComesInTimedChunksOnce)
{
    vxlsim::Simulator sim(controller());
    // The script stands in for the next reply to SFX=? and is then used up: the first chunk comes
    // at once, the second after 80 ms, and the later query gets the real value again.
    sim.script("SFX=?", { { "::", 0ms }, { " 5\r\n:", 80ms } });
    PtyClient client(sim.devicePath());
    client.send("SFX=?\r\n");
    EXPECT_EQ(client.read(2, 1000ms), "::");
    EXPECT_EQ(client.read(5, 1000ms), " 5\r\n:");
    EXPECT_EQ(client.exchange("SFX=?\r\n", 13), " 1000.0000\r\n:");
}

TEST(Simulator, EmptyScriptLeavesOneCommandUnanswered)
{
    vxlsim::Simulator sim(controller());
    sim.script("SFX=?", {});
    PtyClient client(sim.devicePath());
    // Nothing is expected here, so the wait is cut to 300 ms. The empty script is spent on this
    // command, and the next one is answered.
    EXPECT_EQ(client.exchange("SFX=?\r\n", 1, 300ms), "");
    EXPECT_EQ(client.exchange("SFX=?\r\n", 13), " 1000.0000\r\n:");
}

TEST(Simulator, LogsEveryByteWithItsTime)
{
    vxlsim::Simulator sim(controller());
    PtyClient client(sim.devicePath());
    const auto before = vxlsim::Clock::now();
    client.exchange("SFX=?\r\n", 13);
    const std::vector<vxlsim::ReceivedByte> log = sim.receivedLog();
    // SFX=? and its CR LF are seven bytes, each logged with its own time.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log.front().byte, 'S');
    EXPECT_GE(log.front().at, before);
    for (std::size_t i = 1; i < log.size(); ++i)
        EXPECT_GE(log[i].at, log[i - 1].at);
    sim.clearReceived();
    EXPECT_EQ(sim.received(), "");
    client.send("\r\n");
    // send does not wait for an answer, so the test has to wait until the simulator has read the
    // bytes.
    EXPECT_TRUE(sim.waitForReceived("\r\n", 1000ms));
}

} // namespace
