// The recording program's download and start, the record-status questions
// and the upload, against the simulator.
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "support/ScriptedMessages.h"
#include "support/WaitWatch.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeLink.h"
#include "tools/scope/ScopeSetup.h"
#include "tools/scope/UploadParse.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;
using Fault = vxlsim::ControllerState::UploadFault;

namespace {

// Gives each test one channel of three samples and a simulator port to talk to. The scope
// functions take their settings from the shared Scope() and App() state and not from arguments, so
// SetUp has to fill that state before a test calls them.
class ScopeLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The run state is global and outlives a test, so it is reset before the values below are
        // set.
        ResetRunState();
        Scope().ScopeChannels[0] = ScopeChannel{"TPX", 1, 0, 0};
        Scope().ScopeSamples = 3;
        Scope().ScopeRate = 1;
        // A count of 0 would make DownloadRecProg refuse with a message.
        App().ScopeSetCount = 1;
    }
    // An empty graph in the size of the recording: one set of three points, matching ScopeSamples
    // in SetUp.
    PlotData graph()
    {
        PlotData data;
        data.NumSets = 1;
        data.NumPoints = 3;
        data.AutoInc = 1;
        return data;
    }

    ScriptedMessages messages;
    SimulatorPort port{EchoOffController()};
    // Refers into the port, so it has to be declared after it: members are initialized in the
    // order of declaration.
    vxlsim::Simulator& sim = port.sim();
};

} // namespace

TEST_F(ScopeLinkTest, DownloadSendsTheProgramAndStartsItInThreadThree)
{
    Scope().ScopeTriggerCode = InputTriggerCode(5, true);
    DownloadRecProg();
    // The start command is the last line sent, so once it has arrived the full text can be
    // compared.
    ASSERT_TRUE(sim.waitForReceived("XQ #REC,3\r\n", 1000ms));
    EXPECT_EQ(sim.received(),
              "DL\r\n#REC\r\nDA *[0]\r\nDM RTPX[3]\r\nRA RTPX[]\r\nRD _TPX\r\nRC_FLG=0\r\n#LA;JP #LA,@IN[5]<1\r\n"
              "RC_FLG=1\r\nRC 1\r\nEN\r\n\x04\x1a\r\nXQ #REC,3\r\n");
    // The download turns ScopeRecorded from 0 to -1; a refused or cancelled one leaves it at 0, as
    // the next test checks.
    EXPECT_EQ(Scope().ScopeRecorded, -1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ScopeLinkTest, DownloadRefusesWithoutChannelsAndSkipsACancelledTrigger)
{
    App().ScopeSetCount = 0;
    DownloadRecProg();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Please first select data under setup !!!");
    EXPECT_EQ(messages.shown()[0].title, "Data Acquisition Message");
    App().ScopeSetCount = 1;
    // A cancelled trigger ends the download silently: the message count stays at the 1 from the
    // refusal before it.
    Scope().ScopeTrigger = TriggerCancelled;
    DownloadRecProg();
    EXPECT_EQ(messages.shown().size(), 1);
    // Bytes that were sent by mistake get time to arrive, as an immediate look could find the list
    // empty too early.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(sim.received(), "");
    EXPECT_EQ(Scope().ScopeRecorded, 0);
}

TEST_F(ScopeLinkTest, TriggerAndRecordingQuestions)
{
    // Long enough that the recording is still running when the last question is asked.
    sim.setRecordingTime(10s);
    // The trigger waits for input 2 to go high, so it is held low until both questions have been
    // answered with no.
    sim.setInput(2, false);
    Scope().ScopeTriggerCode = InputTriggerCode(2, true);
    DownloadRecProg();
    EXPECT_FALSE(CheckTriggerFired());
    EXPECT_FALSE(CheckRecording());
    sim.setInput(2, true);
    EXPECT_TRUE(CheckTriggerFired());
    EXPECT_TRUE(CheckRecording());
}

TEST_F(ScopeLinkTest, UploadWritesTheValuesFromPointOne)
{
    struct Case {
        const char* name;
        const char* lineEnd;
        std::vector<double> values;
        std::vector<float> points;
    } cases[] = {
        {"crlf", "\r\n", {10, -20, 30}, {10, -20, 30}},
        {"cr", "\r", {1, 2, 3}, {1, 2, 3}},
        {"extra values are dropped", "\r\n", {1, 2, 3, 4}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setUploadValues("RTPX", c.values);
        sim.setUploadLineEnd(c.lineEnd);
        sim.clearReceived();
        PlotData data = graph();
        // The cursor starts at the last point on purpose. The upload has to set it back to 1
        // itself, or just one value would fit.
        data.ThisPoint = 3;
        ASSERT_EQ(UploadChannel("TPX", data), UploadEnd::Uploaded);
        EXPECT_EQ(data.points(1), c.points);
        // One request for the whole array is sent, and nothing else.
        EXPECT_EQ(sim.received(), "QU RTPX[]\r\n");
    }
}

TEST_F(ScopeLinkTest, UploadFaultsLeaveTheGraphAsItWas)
{
    struct Case {
        const char* name;
        Fault fault;
        UploadCopy copy;
    } cases[] = {
        {"no prompt", Fault::NoPrompt, UploadCopy::Scope},
        {"no end mark", Fault::NoEndMark, UploadCopy::Scope},
        {"lone question", Fault::LoneQuestion, UploadCopy::Manual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setUploadValues("RTPX", {5, 6, 7});
        sim.setUploadFault(c.fault);
        PlotData data = graph();
        data.ThisPoint = 1;
        // The 9 marks the first point. If an upload stored values before it knew the reply was
        // complete, the 5 from the simulator would replace it.
        data.setGraphData(9);
        EXPECT_EQ(UploadChannel("TPX", data, c.copy), UploadEnd::Failed);
        EXPECT_EQ(data.points(1), (std::vector<float>{9, 0, 0}));
    }
}

TEST_F(ScopeLinkTest, AnUploadWaitsWithTheEventLoopRunningUntilItsBoundOrItsStop)
{
    // 3 samples: the bound is 9 polls of 100 ms.
    struct Case {
        // The lower time limits show that the upload really waited: 800 ms lies just under the
        // bound of 900 ms, and 250 ms just under the stop at 300 ms. The upper limits leave room
        // for a slow machine.
        const char* name;
        bool silent;
        int stopAfterMs;  // 0: no stop
        UploadEnd end;
        int atLeastMs;
        int atMostMs;
    } cases[] = {
        {"silent line to its bound", true, 0, UploadEnd::Failed, 800, 2500},
        {"silent line stopped", true, 300, UploadEnd::Stopped, 250, 1300},
        {"answers that never end stopped", false, 300, UploadEnd::Stopped, 250, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setUploadValues("RTPX", {5, 6, 7});
        // A silent line needs no fault, as no answer comes at all. In the other case values do
        // arrive, but the prompt that would end the upload is held back.
        sim.setUploadFault(c.silent ? Fault::None : Fault::NoPrompt);
        sim.setSilent(c.silent);
        sim.clearReceived();
        QElapsedTimer clock;
        clock.start();
        const WaitWatch watch(sim, {}, {}, {}, {.intervalMs = 20});
        PlotData data = graph();
        data.ThisPoint = 1;
        data.setGraphData(9);
        // With stopAfterMs at 0 this stays false, so only the bound can end the wait.
        const auto stopped = [&] { return c.stopAfterMs > 0 && clock.elapsed() >= c.stopAfterMs; };
        EXPECT_EQ(UploadChannel("TPX", data, UploadCopy::Scope, stopped), c.end);
        const qint64 took = clock.elapsed();
        EXPECT_GE(took, c.atLeastMs);
        EXPECT_LE(took, c.atMostMs);
        // Five ticks of 20 ms need about 100 ms, well within even the shortest wait of 250 ms. A
        // wait that blocked the event loop would leave the count too low.
        EXPECT_GE(watch.ticks(), 5) << "the event loop ran during the wait";
        EXPECT_EQ(data.points(1), (std::vector<float>{9, 0, 0}));
        EXPECT_EQ(sim.received(), "QU RTPX[]\r\n");
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

TEST_F(ScopeLinkTest, ALineWhoseLossWasReportedFailsTheUploadAtOnce)
{
    sim.closeLine();
    // The first question on the lost line tells the user of the loss.
    EXPECT_FALSE(CheckTriggerFired());
    EXPECT_EQ(messages.texts(), QStringList{"Controller is not responding or serial communication error !!!"});
    QElapsedTimer clock;
    clock.start();
    PlotData data = graph();
    EXPECT_EQ(UploadChannel("TPX", data), UploadEnd::Failed);
    // Far below the 900 ms bound for three samples, so the upload did not sit out its polls on a
    // line known to be lost.
    EXPECT_LT(clock.elapsed(), 500);
    // The loss has already been reported once, and the failed upload adds no second message.
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST(UploadParse, OneValuePerCarriageReturn)
{
    // Each carriage return closes one value, and a piece without a number still counts as 0, so
    // later values keep their places. Text after the last carriage return counts only if a number
    // starts it, apart from a line feed: "2" and "-.5" are taken, "x2" and a lone line feed are
    // not.
    struct Case {
        const char* name;
        QByteArray reply;
        std::vector<float> values;
    } cases[] = {
        {"cr", "1\r2\r3\r", {1, 2, 3}},
        {"crlf", "1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"blanks and tabs", " \t-4.5\r\n 1.0000\r\n", {-4.5f, 1}},
        {"a piece without a number", "1\r\nabc\r\n", {1, 0}},
        {"a remainder with a number", "1\r\n2", {1, 2}},
        {"a remainder with a number after its line feed", "1\r\n-.5", {1, -0.5f}},
        {"a remainder with a digit after text", "1\r\nx2", {1}},
        {"a lone line feed after the last", "1\r\n", {1}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseUpload(c.reply), c.values) << c.name;
}
