// The trace on a line that does not answer: its queries let the timers fire
// and hold the tool's input but the program window's, send the trace's bytes
// and their one resend, show one box at a time, and end at once when the
// program window closes.
#include "TransferFixture.h"

#include "core/state/Timing.h"
#include "support/WaitWatch.h"

#include <QElapsedTimer>

#include <functional>

namespace {

const QString NotResponding = "Controller is not responding or serial communication error !!!";

class TraceWaitTest : public TransferTest {
protected:
    TraceWaitTest()
    {
        // A silent query asks after 0.64 s, not 3.2 s.
        Timing().ReplyPollInterval = std::chrono::milliseconds(20);
        app.Offline = 0;
        program({Statement::code("#Set speed.", "%SP 1000\r\n"), Statement::code("#Begin all motion.", "%BG \r\n")});
        messages.holdOpen(100);
    }
    ~TraceWaitTest() override { Timing() = TimingState{}; }

    // Traces thread 0 while a timer counts its ticks and those at which the
    // tool's input was held; once the simulator has received `trigger` (when
    // given), runs `then` once. Returns the milliseconds the trace took.
    qint64 trace(const std::string& trigger = {}, const std::function<void()>& then = {})
    {
        const WaitWatch watch(sim(), trigger, then, [this] { heldTicks += window.inputHeld ? 1 : 0; });
        QElapsedTimer clock;
        clock.start();
        transfer.traceChosenThread();
        ticks = watch.ticks();
        return clock.elapsed();
    }

    int ticks = 0;
    int heldTicks = 0;
};

TEST_F(TraceWaitTest, OnASilentLineEachQueryAsksOnceAndTheTraceEnds)
{
    sim().setSilent(true);
    const qint64 took = trace();
    // Three silent queries: the line, the line once more, "TC 1".
    EXPECT_GT(took, 3 * 600);
    EXPECT_LT(took, 6000);
    EXPECT_GE(ticks, 100);
    EXPECT_GE(heldTicks, 100);
    EXPECT_FALSE(window.inputHeld);
    ASSERT_TRUE(sim().waitForReceived("TC 1\r\nTC 1\r\n", std::chrono::milliseconds(1000)));
    EXPECT_EQ(sim().received(), "LINE=_XQ0\r\nLINE=\r\nLINE=\r\nLINE=\r\nLINE=\r\nTC 1\r\nTC 1\r\n");
    EXPECT_EQ(messages.texts(), QStringList({NotResponding, NotResponding, NotResponding, "Error "}));
    EXPECT_EQ(messages.mostOpenAtOnce(), 1);
    EXPECT_TRUE(window.selectedRows.isEmpty());
    EXPECT_FALSE(transfer.TraceRunning());
}

TEST_F(TraceWaitTest, OnAClosedLineTheLossIsAskedOnce)
{
    sim().closeLine();
    const qint64 took = trace();
    EXPECT_LT(took, 3000);
    // The first query waits out its silence before the line counts as lost.
    EXPECT_GE(heldTicks, 20);
    EXPECT_EQ(messages.texts(), QStringList({NotResponding, "Error "}));
    EXPECT_EQ(messages.mostOpenAtOnce(), 1);
    EXPECT_FALSE(window.inputHeld);
    EXPECT_FALSE(transfer.TraceRunning());
}

TEST_F(TraceWaitTest, ClosingTheProgramWindowEndsAQuerysWaitWithinASecond)
{
    const struct {
        const char* name;
        std::function<void(vxlsim::Simulator&)> fault;
        std::string trigger;
        std::string bytes;
    } cases[] = {
        {"line query", [](vxlsim::Simulator& s) { s.setSilent(true); }, "LINE=\r\n", "LINE=_XQ0\r\nLINE=\r\n"},
        {"tell code",
         [](vxlsim::Simulator& s) {
             s.setThreadTrace(0, {-1});
             s.script("TC 1", {});
         },
         "TC 1\r\n", "LINE=_XQ0\r\nLINE=\r\nTC 1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim().setSilent(false);
        sim().clearReceived();
        messages.clear();
        window.open = true;
        c.fault(sim());
        QElapsedTimer sinceClose;
        trace(c.trigger, [&] {
            sinceClose.start();
            window.open = false;
        });
        EXPECT_LT(sinceClose.elapsed(), 1000);
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(sim().received(), c.bytes);
        EXPECT_FALSE(window.inputHeld);
        EXPECT_FALSE(transfer.TraceRunning());
    }
}

} // namespace
