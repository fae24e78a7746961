// The motion, input and segment-length values the teach windows poll.
#include "PtyClient.h"

#include <gtest/gtest.h>

namespace {

// One row: how many polls a begun motion lasts, the lines sent and the whole reply expected. A
// count of -1 lasts until a stop.
struct Poll {
    const char* name;
    double movePolls;   // how long a begun motion lasts
    std::string sent;
    std::string reply;
};

class MotionStatusTest : public ::testing::TestWithParam<Poll> {};

TEST_P(MotionStatusTest, AnswersExactly)
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.echo = false;
    state.model = vxlsim::Model::Static;
    state.numbers["_MOVEPOLLS"] = GetParam().movePolls;
    // 0xFB is 1111 1011; its one clear bit, the third, is the input that reads as 1 below.
    state.numbers["_TI0"] = 0xFB;   // input 3 on, the others off
    vxlsim::Simulator sim(state);
    PtyClient client(sim.devicePath());
    const Poll& c = GetParam();
    EXPECT_EQ(client.exchange(c.sent, c.reply.size()), c.reply);
}

// Some rows set FLAG to 1 first, so a 0 must come from the poll and not from an earlier value.
// With a count of 2, two reads of _BGX give 1 and the third gives 0. The segment length of
// 300,-400 is sqrt(90000 + 160000) = 500.
INSTANTIATE_TEST_SUITE_P(
    Polls, MotionStatusTest,
    ::testing::Values(
        Poll{"NoMotionBegun", 2, "FLAG=1\r\nFLAG=_BGX+_BGY+_BGZ+_BGW\r\nFLAG=?\r\n", ":: 0.0000\r\n:"},
        Poll{"EndsAtTheFirstPoll", 0, "BGS\r\nFLAG=1\r\nFLAG=_BGS\r\nFLAG=?\r\n", "::: 0.0000\r\n:"},
        Poll{"LastsTwoPolls", 2,
             "BGX\r\nFLAG=_BGX\r\nFLAG=?\r\nFLAG=_BGX\r\nFLAG=?\r\nFLAG=_BGX\r\nFLAG=?\r\n",
             ":: 1.0000\r\n:: 1.0000\r\n:: 0.0000\r\n:"},
        Poll{"NeverEndsUntilStopped", -1, "BGS\r\nFLAG=_BGS\r\nFLAG=?\r\nST\r\nFLAG=_BGS\r\nFLAG=?\r\n",
             ":: 1.0000\r\n::: 0.0000\r\n:"},
        Poll{"InputOn", 0, "INP=@IN[3]\r\nINP=?\r\n", ": 1.0000\r\n:"},
        Poll{"InputOff", 0, "INP=@IN[1]\r\nINP=?\r\n", ": 0.0000\r\n:"},
        Poll{"SegmentLength", 0, "VP 300,-400\r\nQQ=_VE\r\nQQ=\r\n", ":: 500.0000\r\n:"}),
    [](const ::testing::TestParamInfo<Poll>& info) { return std::string(info.param.name); });

} // namespace
