// EXECUTE and its trace, HALT, BURN and Program Status against the simulator.
#include "TransferFixture.h"

#include "core/link/MainPort.h"
#include "core/link/fixture/WatchedLine.h"
#include "core/state/Timing.h"
#include "program/transfer/ThreadStatus.h"
#include "TransferMessages.h"

#include <QTimer>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Runs EXECUTE, its trace, HALT, Program Status and BURN against the simulator and checks the
// command stream, the selected rows and the messages. The trace polls the line a thread stands on
// and selects the matching row of the code, until the thread stops, an error comes back, the
// terminal is open or the window closes. The onSelect hook runs inside the trace, so tests use it
// to halt, close or change things between two polls. The base fixture makes each write wait for
// its answer; the burn tests go back to the plain line.
class ExecutionTest : public TransferTest {
protected:
    ExecutionTest()
    {
        // The simulator takes each write and has answered it in full before
        // the tool goes on, as a controller that no load of this machine
        // slows: the prompts of EXECUTE's CR LF and "XQ" are in before the
        // tool drops the waiting input.
        watched.beforeWrite = [this] { receivedBefore = sim().receivedLog().size(); };
        // First waits until the simulator's log has grown by the size of this write, then until
        // the answers are complete. The growth counts from receivedBefore, so earlier traffic is
        // not mistaken for this write. Both waits end after 2 s, so a silent simulator fails the
        // test and does not hang it.
        watched.afterWrite = [this](const QByteArray& bytes) {
            const auto deadline = std::chrono::steady_clock::now() + 2s;
            while (sim().receivedLog().size() < receivedBefore + std::size_t(bytes.size())
                   && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
            EXPECT_TRUE(sim().waitForAnswered(2s)) << "the answer to " << bytes.toStdString();
        };
        SetMainPortProvider([this] { return &watched; });
        app.Offline = 0;
        program({Statement::code("#Set speed.", "%SP 1000\r\n"), Statement::code("#Begin all motion.", "%BG \r\n"),
                 Statement::code("#Wait for motion.", "%AM\r\n")});
    }

    // The trace's command stream for `polls` polls of thread n, then "TC 1".
    static std::string tracePolls(int polls, int thread = 0)
    {
        // A poll is two commands: the first stores the thread's line in LINE and the second reads
        // LINE back. Only the polls are built here; callers append "TC 1" themselves.
        std::string bytes;
        for (int i = 0; i < polls; ++i)
            bytes += "LINE=_XQ" + std::to_string(thread) + "\r\nLINE=\r\n";
        return bytes;
    }

    WatchedLine watched{port.line()};
    // Set before a write and read after it, to tell when its bytes have all arrived.
    std::size_t receivedBefore = 0;
};

TEST_F(ExecutionTest, ExecuteTracesTheLinesInTurnAndEndsWithNothingSelected)
{
    // The simulated thread stands on these lines at successive polls; -1 means that it has
    // stopped.
    sim().setThreadTrace(0, {1, 2, 3, -1});
    sim().script("TC 1", {{" 000\r\n:"}});
    transfer.btnExe_Click();

    // Three polls find a line and the fourth finds the thread stopped. "TC 1" then asks for an
    // error the program may have left.
    EXPECT_EQ(sim().received(), "\r\nXQ\r\n" + tracePolls(4) + "TC 1\r\n");
    EXPECT_EQ(window.log, QStringList({"pressViewCode"}));
    ASSERT_EQ(window.traceLists.size(), 1);
    EXPECT_EQ(window.traceLists.first(), QStringList({"SP 1000", "BG ", "AM", "EN"}));
    EXPECT_EQ(window.selectedRows, QList<int>({0, 1, 2, -1}));
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::ExecuteQuestion}));
    EXPECT_FALSE(transfer.TraceRunning());
}

TEST_F(ExecutionTest, ExecuteIsDisabledWhileTheTraceRunsAndComesBackAsItWas)
{
    sim().setThreadTrace(0, {1, 2, -1});
    QList<bool> duringTrace;
    window.onSelect = [&](int) { duringTrace << window.execute << transfer.TraceRunning(); };
    transfer.btnExe_Click();
    EXPECT_EQ(duringTrace, QList<bool>({false, true, false, true, false, true}));
    EXPECT_TRUE(window.execute);

    // The trace puts Execute back to the state it found, so a button that was off before stays
    // off.
    window.execute = false;
    transfer.btnExe_Click();
    EXPECT_FALSE(window.execute);
}

TEST_F(ExecutionTest, NoToTheQuestionSendsNothing)
{
    messages.answer(MsgResult::No);
    transfer.btnExe_Click();
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), "");
    EXPECT_TRUE(window.traceLists.isEmpty());
}

// One way a trace can end, with what the controller replies and what the window must show. Empty
// replies leave the simulator's own answers in place.
struct TraceEnd {
    const char* name;
    std::vector<int> lines;
    std::vector<std::string> lineReplies;  // scripted replies to "LINE=", in order
    std::string tellCode;                  // scripted reply to "TC 1"
    int polls;
    QList<int> selected;
    // Without the question that EXECUTE asks first.
    QStringList messages;
};

class TraceEndTest : public ExecutionTest, public ::testing::WithParamInterface<TraceEnd> {};

TEST_P(TraceEndTest, Ends)
{
    const TraceEnd& end = GetParam();
    sim().setThreadTrace(0, end.lines);
    // Each pass queues one reply, and the queue is used up in order, one for each poll.
    for (const std::string& reply : end.lineReplies)
        sim().script("LINE=", {{reply}});
    if (!end.tellCode.empty())
        sim().script("TC 1", {{end.tellCode}});
    transfer.btnExe_Click();

    EXPECT_EQ(sim().received(), "\r\nXQ\r\n" + tracePolls(end.polls) + "TC 1\r\n");
    EXPECT_EQ(window.selectedRows, end.selected);
    // The first message is the execute question, so the comparison starts at the second.
    EXPECT_EQ(messages.texts().mid(1), end.messages);
    for (const MessageRequest& shown : messages.shown().mid(1))
        EXPECT_EQ(shown.title, "");
    EXPECT_FALSE(transfer.TraceRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Traces, TraceEndTest,
    ::testing::Values(
        TraceEnd{"ThreadNotRunning", {-1}, {}, "", 1, {-1}, {}},
        TraceEnd{"LineZero", {0}, {}, "", 1, {-1}, {}},
        TraceEnd{"LineBeyondTheListedCode", {2, 50}, {}, "", 2, {1, -1}, {}},
        TraceEnd{"UnrecognizedCommandLeftIsNoError", {1, -1}, {}, " 001 Unrecognized command\r\n:", 2, {0, -1}, {}},
        TraceEnd{"ErrorLeftAtTheEnd",
                 {1, -1},
                 {},
                 " 012 Bad program line\r\n:",
                 2,
                 {0},
                 {"Error  012 Bad program line\r\n"}},
        TraceEnd{"ErrorReplyDuringTheTrace",
                 {1, 2, 3},
                 {" 1.0000\r\n:", " 2.0000\r\n:", "E2\r\n:"},
                 " 021 Division by zero\r\n:",
                 3,
                 {0, 1},
                 {"Error on line 2\r\nError  021 Division by zero\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutionTest, TraceFollowsTheChosenThreadWithoutStartingIt)
{
    state->TraceThread = 2;
    sim().setThreadLine(2, 3);
    window.onSelect = [&](int) {
        if (window.selectedRows.size() == 2)
            sim().setThreadLine(2, -1);
    };
    transfer.traceChosenThread();
    // No "XQ" is sent: this trace only watches thread 2.
    EXPECT_EQ(sim().received(), tracePolls(3, 2) + "TC 1\r\n");
    EXPECT_EQ(window.selectedRows, QList<int>({2, 2, -1}));
}

TEST_F(ExecutionTest, HaltDuringATraceStopsTheThreadAndTheTraceEndsByItself)
{
    // The thread stays on line 2 until it is halted.
    sim().setThreadTrace(0, {1, 2});
    int selections = 0;
    window.onSelect = [&](int) {
        if (++selections == 3)
            transfer.btnHalt_Click();
    };
    transfer.btnExe_Click();

    const std::string bytes = sim().received();
    // The halt falls between two polls. The next poll is still sent, finds the thread stopped and
    // leads to the usual "TC 1".
    EXPECT_NE(bytes.find("LINE=\r\nHX\r\nST\r\nLINE=_XQ0\r\nLINE=\r\nTC 1\r\n"), std::string::npos);
    EXPECT_EQ(window.selectedRows, QList<int>({0, 1, 1, -1}));
    EXPECT_FALSE(transfer.TraceRunning());
}

TEST_F(ExecutionTest, TraceThreadIsRefusedWhileATraceRuns)
{
    sim().setThreadTrace(0, {1, 2, 3, -1});
    // Asks for a second trace from inside the first one. A single code list and an undisturbed row
    // order show that the request had no effect.
    window.onSelect = [&](int row) {
        if (row == 0)
            transfer.traceChosenThread();
    };
    transfer.btnExe_Click();
    EXPECT_EQ(window.traceLists.size(), 1);
    EXPECT_EQ(window.selectedRows, QList<int>({0, 1, 2, -1}));

    // After the trace another one may start.
    sim().setThreadTrace(0, {});
    transfer.traceChosenThread();
    EXPECT_EQ(window.traceLists.size(), 2);
}

TEST_F(ExecutionTest, OpenTerminalEndsTheTraceAtOnce)
{
    // The flag is -1 while the terminal is open.
    Tools().TerminalActive = -1;
    sim().setThreadTrace(0, {1, 2, -1});
    transfer.btnExe_Click();
    QTest::qWait(50);
    // The trace gives up after the first half of its first poll: LINE is neither read back nor
    // followed by "TC 1".
    EXPECT_EQ(sim().received(), "\r\nXQ\r\nLINE=_XQ0\r\n");
    EXPECT_TRUE(window.selectedRows.isEmpty());
    EXPECT_FALSE(transfer.TraceRunning());
}

TEST_F(ExecutionTest, ClosedWindowEndsTheTrace)
{
    sim().setThreadTrace(0, {1, 2});
    // The window closes at the first selection.
    window.onSelect = [&](int) { window.open = false; };
    transfer.btnExe_Click();
    QTest::qWait(50);
    // Only the first command of the second poll goes out before the trace notices the closed
    // window, and "TC 1" is not sent.
    EXPECT_EQ(sim().received(), "\r\nXQ\r\n" + tracePolls(1) + "LINE=_XQ0\r\n");
    EXPECT_FALSE(transfer.TraceRunning());
}

TEST_F(ExecutionTest, HaltWritesHaltAndStopInOneWrite)
{
    transfer.btnHalt_Click();
    ASSERT_TRUE(sim().waitForReceived("ST\r\n", 1s));
    EXPECT_EQ(sim().received(), "HX\r\nST\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ExecutionTest, ProgramStatusWordsEachThread)
{
    sim().setThreadLine(0, 4);
    sim().setThreadLine(2, 9);
    transfer.btnStatus_Click();
    // The four threads are asked in order from 0 to 3, with one poll each.
    EXPECT_EQ(sim().received(), tracePolls(1, 0) + tracePolls(1, 1) + tracePolls(1, 2) + tracePolls(1, 3));
    EXPECT_EQ(window.statusCaptions[0], "Thread 0 - Running");
    EXPECT_EQ(window.statusCaptions[1], "Thread 1 - Not Running");
    EXPECT_EQ(window.statusCaptions[2], "Thread 2 - Running");
    EXPECT_EQ(window.statusCaptions[3], "Thread 3 - Not Running");
}

TEST_F(ExecutionTest, ThreadOnLineZeroCountsAsNotRunning)
{
    sim().setThreadLine(1, 0);
    EXPECT_FALSE(ThreadRunning(1));
}

TEST_F(ExecutionTest, QueryLeftWithoutAReplyIsAskedOnceMore)
{
    sim().setThreadLine(3, 2);
    // Both sendings of the first query go unanswered: SendCmd asks and,
    // answered Ignore, gives an empty reply; after 1.28 s of silence
    // instead of 3.2 s.
    Timing().ReplyPollInterval = std::chrono::milliseconds(40);
    // Each empty script swallows one "LINE=" without an answer, so two are needed to silence the
    // query and its repeat. At 40 ms, 1.28 s are 32 polls.
    sim().script("LINE=", {});
    sim().script("LINE=", {});
    EXPECT_TRUE(ThreadRunning(3));
    EXPECT_EQ(messages.texts(), QStringList({"Controller is not responding or serial communication error !!!"}));
    // The first two "LINE=" get no reply and the third is the new query, which is answered. The
    // assignment to LINE is sent once.
    EXPECT_EQ(sim().received(), "LINE=_XQ3\r\nLINE=\r\nLINE=\r\nLINE=\r\n");
}

TEST_F(ExecutionTest, OfflineCommandsSendNothing)
{
    app.Offline = -1;
    transfer.btnExe_Click();
    transfer.traceChosenThread();
    transfer.btnHalt_Click();
    transfer.btnBurn_Click();
    transfer.btnStatus_Click();
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), "");
    EXPECT_TRUE(messages.shown().isEmpty());
}

class BurnTest : public ExecutionTest {
protected:
    BurnTest()
    {
        // The burn's own bounded waits are the subject here: the line as it is.
        SetMainPortProvider([this] { return &port.line(); });
        // Differs from source(), so a download started by BURN asks only the overwrite question.
        sim().setProgram("#OLD\r\nEN\r\n");
    }
};

TEST_F(BurnTest, BurnDownloadsFirstWhenTheProgramWasNotDownloaded)
{
    transfer.btnBurn_Click();
    const std::string bytes = sim().received();
    // "BP" must follow the end mark directly: the burn saves what the controller holds, so the new
    // program has to be complete first.
    EXPECT_NE(bytes.find("DL\r\n" + source() + "\x04\x1a\r\nBP\r\n"), std::string::npos);
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::OverwriteQuestion, TransferMessages::BurnQuestion,
                                             TransferMessages::Burned}));
    EXPECT_EQ(messages.shown().last().icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown().last().title, "Program - Message");
    EXPECT_EQ(sim().burnedProgram(), source());
    EXPECT_FALSE(window.progressTextShown);
}

TEST_F(BurnTest, BurnAfterACompletedDownloadAsksOnlyItsOwnQuestion)
{
    transfer.btnDownload_Click();
    // Drops the download's traffic and messages, so that what remains belongs to the burn.
    sim().clearReceived();
    messages.clear();
    transfer.btnBurn_Click();
    EXPECT_EQ(sim().received(), "BP\r\n");
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::BurnQuestion, TransferMessages::Burned}));
}

TEST_F(BurnTest, BurnDownloadsAgainAfterTheProgramChanged)
{
    transfer.btnDownload_Click();
    // Both the row and the record change, and programChanged is not called here. BURN has to
    // notice the difference itself and download again.
    window.rows[0] = "#Set speed 2.";
    state->ProgStatements[0].CmdText = "%SP 2000\r\n";
    sim().clearReceived();
    transfer.btnBurn_Click();
    EXPECT_NE(sim().received().find("DL\r\nSP 2000\r\n"), std::string::npos);
    EXPECT_EQ(sim().burnedProgram(), source());
}

TEST_F(BurnTest, BurnStopsWhenItsDownloadIsDeclined)
{
    // Answers the question of the download that BURN starts. The burn question is then never
    // asked.
    messages.answer(MsgResult::No);
    transfer.btnBurn_Click();
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), threadCheck(3));
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::OverwriteQuestion}));
    EXPECT_EQ(sim().burnedProgram(), "");
}

TEST_F(BurnTest, NoToTheBurnQuestionSendsNoBurn)
{
    transfer.btnDownload_Click();
    sim().clearReceived();
    // The download has asked its question already, so this answer goes to the burn question.
    messages.answer(MsgResult::No);
    transfer.btnBurn_Click();
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), "");
}

TEST_F(BurnTest, ProgressBoxRestartsFromEmptyAfterTwentyFiveSteps)
{
    TransferTiming quick = timing();
    // The timing is handed over on construction, so the test needs a transfer of its own.
    quick.burnPoll = 2ms;
    ProgramTransfer fast(window, *state, files, app, downloaded, quick);
    fast.btnDownload_Click();
    // The reply comes after 400 ms. At one step every 2 ms this leaves ample time for the 30 steps
    // compared below.
    sim().script("BP", {{":", 400ms}});
    fast.btnBurn_Click();

    // Emptied and shown, then "|||" more at each step; the 26th step passes
    // 75 characters and empties the box again.
    QStringList expected{QString()};
    QString bar;
    for (int step = 1; step <= 30; ++step) {
        bar += "|||";
        expected << bar;
        // After 25 steps the bar has exactly 75 characters and stays. The 26th makes 78, is shown
        // once and is followed by an empty text, so 30 steps give 32 texts with the first empty
        // one.
        if (bar.size() > 75) {
            bar.clear();
            expected << bar;
        }
    }
    // The download has left its own texts in the list, so the comparison starts at the first empty
    // one.
    const QStringList texts = window.progressTexts.mid(window.progressTexts.indexOf(QString()));
    ASSERT_GT(texts.size(), expected.size());
    EXPECT_EQ(texts.mid(0, expected.size()), expected);
    EXPECT_EQ(messages.texts().last(), TransferMessages::Burned);
}

TEST_F(BurnTest, UnconfirmedBurnIsReportedAfterItsBound)
{
    TransferTiming quick = timing();
    quick.burnBound = 300ms;
    ProgramTransfer bounded(window, *state, files, app, downloaded, quick);
    bounded.btnDownload_Click();
    // No reply at all, so only the bound can end the wait.
    sim().script("BP", {});
    const auto start = std::chrono::steady_clock::now();
    bounded.btnBurn_Click();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 300ms);
    // The upper limit shows that the shortened bound was used; it leaves room for a slow machine.
    EXPECT_LT(took, 2s);
    // The 0.3 s in the message comes from the 300 ms bound set above.
    EXPECT_EQ(messages.texts().last(),
              "The controller did not confirm the burn within 0.3 s. The program may not be saved in EEPROM !!!");
    EXPECT_EQ(messages.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(window.progressTextShown);
}

}  // namespace
