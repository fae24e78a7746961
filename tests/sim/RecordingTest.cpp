// The recording program: its trigger, its time, the status sum and the upload.
#include "PtyClient.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Echo is off so that the replies compared below hold only the answers and the prompt.
vxlsim::ControllerState staticEchoOff()
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.echo = false;
    state.model = vxlsim::Model::Static;
    return state;
}

// The trigger text goes in directly before RC 1, so it must be empty or end with its own line end.
// The closing control bytes go out separately, and the wait for a reply byte keeps the next
// command from starting before the download is answered.
void download(PtyClient& client, const std::string& trigger)
{
    client.send("DL\r\n#REC\r\nDA *[0]\r\nDM RTPX[3]\r\nRA RTPX[]\r\nRD _TPX\r\n" + trigger + "RC 1\r\nEN\r\n");
    client.exchange(std::string("\x04\x1a\r\n"), 1);
}

} // namespace

TEST(Recording, TheInputTriggerSetsTheFlagOnceTheInputMeetsItsLevel)
{
    struct Case {
        const char* condition;
        // The program loops on its JP line while the condition holds. With "<1" it leaves the loop
        // when the input turns on, with ">0" when it turns off.
        bool firesOn;
    } cases[] = { { "<1", true }, { ">0", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        vxlsim::Simulator sim(staticEchoOff());
        // Ten seconds is far longer than the exchanges take, so the recording cannot run out
        // before RC? is asked.
        sim.setRecordingTime(10s);
        // The input starts at the level that keeps the loop going. For "<1" that is 0, and 0 < 1
        // jumps back.
        sim.setInput(5, !c.firesOn);
        PtyClient client(sim.devicePath());
        download(client, std::string("RC_FLG=0\r\n#LA;JP #LA,@IN[5]") + c.condition + "\r\nRC_FLG=1\r\n");
        client.exchange("XQ #REC,3\r\n", 1);
        EXPECT_EQ(client.exchange("RC_FLG=?\r\n", 10), " 0.0000\r\n:");
        EXPECT_EQ(client.exchange("RC?\r\n", 10), " 0.0000\r\n:");
        sim.setInput(5, c.firesOn);
        EXPECT_EQ(client.exchange("RC_FLG=?\r\n", 10), " 1.0000\r\n:");
        EXPECT_EQ(client.exchange("RC?\r\n", 10), " 1.0000\r\n:");
    }
}

TEST(Recording, RecordingAnswersOneUntilItsTimeAndItsWaitHavePassedThenEndsItsThread)
{
    struct Case {
        const char* trigger;
        // The same 300 ms come once from the recording and once from the WT line with a recording
        // of no length, so each part is tested alone.
        vxlsim::milliseconds recording;
    } cases[] = { { "", 300ms }, { "WT 300\r\n", 0ms } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        vxlsim::Simulator sim(staticEchoOff());
        sim.setRecordingTime(c.recording);
        PtyClient client(sim.devicePath());
        download(client, c.trigger);
        client.exchange("XQ #REC,3\r\n", 1);
        EXPECT_EQ(client.exchange("RC?\r\n", 10), " 1.0000\r\n:");
        EXPECT_EQ(sim.threadLine(3), 1);
        // 400 ms leaves 100 ms to spare after either 300 ms case.
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(client.exchange("RC?\r\n", 10), " 0.0000\r\n:");
        EXPECT_EQ(sim.threadLine(3), -1);
    }
}

TEST(Recording, AFlagSumAddsRecordingAndRunningThreads)
{
    vxlsim::Simulator sim(staticEchoOff());
    sim.setRecordingTime(10s);
    PtyClient client(sim.devicePath());
    // FLAG starts at 1 so that the 0 read below can only come from the sum. An idle thread is
    // expected to add nothing to it, although threadLine gives -1 for one.
    client.exchange("FLAG=1\r\n", 1);
    client.exchange("FLAG=_RC+_XQ3\r\n", 1);
    EXPECT_EQ(client.exchange("FLAG=?\r\n", 10), " 0.0000\r\n:");
    download(client, "");
    client.exchange("XQ #REC,3\r\n", 1);
    client.exchange("XQ #MANUAL,2\r\n", 1);
    client.exchange("FLAG=_RC+_XQ3+_XQ2\r\n", 1);
    // Three is one each for the recording, thread 3 and thread 2.
    EXPECT_EQ(client.exchange("FLAG=?\r\n", 10), " 3.0000\r\n:");
    client.exchange("HX\r\n", 1);
    client.exchange("FLAG=_RC+_XQ3\r\n", 1);
    EXPECT_EQ(client.exchange("FLAG=?\r\n", 10), " 0.0000\r\n:");
}

TEST(Recording, UploadAnswersTheValuesAndItsFaults)
{
    using Fault = vxlsim::ControllerState::UploadFault;
    struct Case {
        const char* name;
        const char* lineEnd;
        Fault fault;
        std::string reply;
    } cases[] = {
        { "crlf", "\r\n", Fault::None, "10\r\n-20\r\n2.5\r\n\x1a:" },
        { "cr", "\r", Fault::None, "10\r-20\r2.5\r\x1a:" },
        { "no prompt", "\r\n", Fault::NoPrompt, "10\r\n-20\r\n2.5\r\n\x1a" },
        { "no end mark", "\r\n", Fault::NoEndMark, "10\r\n-20\r\n2.5\r\n:" },
        { "lone question", "\r\n", Fault::LoneQuestion, "?" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxlsim::Simulator sim(staticEchoOff());
        sim.setUploadValues("RTPX", { 10, -20, 2.5 });
        sim.setUploadLineEnd(c.lineEnd);
        sim.setUploadFault(c.fault);
        PtyClient client(sim.devicePath());
        // The read goes on for a quiet time after the expected size, so surplus bytes fail the
        // comparison too. In the "no prompt" case a colon sent right after the end mark would be
        // caught this way.
        EXPECT_EQ(client.exchange("QU RTPX[]\r\n", c.reply.size()), c.reply);
    }
}
