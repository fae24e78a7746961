// A window's poll: the queries of a tick byte for byte, the rules that skip
// a tick (a busy line or an open message box among them), stopping and
// starting its timer, and the window deleted in the middle of a tick.
#include "PollFixture.h"

#include "core/link/ControllerPoll.h"
#include "core/link/LineBusy.h"
#include "core/link/LinkRoutines.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Builds polls whose queries go through SendCmd to the simulator. The bytes received show what was
// written, and the journal shows the order of queries and other events, so a test can tell where
// in a tick something happened.
class ControllerPollTest : public PollFixture {
protected:
    // Two queries, "TP" then "TI", each noted in the journal.
    ControllerPoll* makePoll(PollRules rules = {}, PollSteps steps = {})
    {
        // The standard pair is filled in only when a test brings no queries of its own. The poll
        // made below is tied to the window and goes when the window is deleted, so no test deletes
        // it by hand.
        if (steps.queries.empty())
            steps.queries = {[this] { query("TP"); }, [this] { query("TI"); }};
        return new ControllerPoll(window, "testTimer", 50ms, std::move(rules), std::move(steps));
    }
    // The entry is made after SendCmd has returned, so it marks a finished query.
    void query(const char* command)
    {
        SendCmd(command);
        journal.push_back(command);
    }
    // Notes the event when it is handled.
    void postEvent(const char* name)
    {
        // A zero timer fires only when events are next processed, so the entry's place in the
        // journal shows when that was.
        QTimer::singleShot(0, [this, name] { journal.push_back(name); });
    }

    std::vector<std::string> journal;
};

TEST_F(ControllerPollTest, ATickWritesItsQueriesInOrder)
{
    ControllerPoll* poll = makePoll();
    EXPECT_EQ(poll->timer()->objectName(), "testTimer");
    EXPECT_EQ(poll->timer()->interval(), 50);
    // A new poll does not start its own timer, and tick() can be called directly without it.
    EXPECT_FALSE(poll->timer()->isActive());
    EXPECT_EQ(poll->tick(), ControllerPoll::TickEnd::Ran);
    EXPECT_EQ(sim.received(), "TP\r\nTI\r\n");
    EXPECT_FALSE(poll->ticking());
}

// A kind of pause and the order in which the journal must then stand.
struct PauseCase {
    const char* name;
    PollPause kind;
    std::vector<std::string> journal;
};

class PollPauseTest : public ControllerPollTest, public ::testing::WithParamInterface<PauseCase> {};

// An event that comes due during the first query is handled in a pumping
// pause, before the second query; a blocking pause leaves it for later.
TEST_P(PollPauseTest, EventsRunInAPumpingPauseOnly)
{
    // The event is posted before the first query talks to the line, yet "TP" comes first in both
    // journals: SendCmd itself must not let events run.
    ControllerPoll* poll = makePoll({}, {.queries = {[this] {
                                                         postEvent("event");
                                                         query("TP");
                                                     },
                                                     [this] { query("TI"); }},
                                         .pause = 30ms,
                                         .pauseKind = GetParam().kind});
    poll->tick();
    // Handles the event that a blocking pause has left waiting, so that it stands last in the
    // journal.
    QCoreApplication::processEvents();
    EXPECT_EQ(journal, GetParam().journal);
    EXPECT_EQ(sim.received(), "TP\r\nTI\r\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PollPauseTest,
                         ::testing::Values(PauseCase{"Pumping", PollPause::Pumping, {"TP", "event", "TI"}},
                                           PauseCase{"Blocking", PollPause::Blocking, {"TP", "TI", "event"}}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// The state of the line, the window and the program before a tick, and how that tick must end.
struct SkipCase {
    const char* name;
    bool lineBusy;
    int offline;
    bool windowBusy;
    bool pollsOffline;
    ControllerPoll::TickEnd end;
    // One of the tool's message boxes is open in front.
    bool boxOpen = false;
};

class PollSkipTest : public ControllerPollTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(PollSkipTest, TheRulesDecideWhetherATickTalks)
{
    const SkipCase& c = GetParam();
    App().Offline = c.offline;
    ControllerPoll* poll =
        makePoll({.windowBusy = [busy = c.windowBusy] { return busy; }, .pollsOffline = c.pollsOffline});
    {
        // The guard and the box are made only when the case asks for them, and both end with this
        // block, so the line is free again before the next test.
        std::optional<LineBusyGuard> guard;
        if (c.lineBusy)
            guard.emplace();
        std::optional<QMessageBox> box;
        if (c.boxOpen) {
            box.emplace(QMessageBox::Information, "Message", "Open");
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        }
        // mayTick() has to give the same verdict as the tick itself, and it is asked under the
        // same conditions.
        EXPECT_EQ(poll->mayTick(), c.end == ControllerPoll::TickEnd::Ran);
        EXPECT_EQ(poll->tick(), c.end);
    }
    const bool ran = c.end == ControllerPoll::TickEnd::Ran;
    EXPECT_EQ(sim.received(), ran ? "TP\r\nTI\r\n" : "");
}

// Reading while offline lifts only the offline rule: such a poll runs with Offline at -1, but a
// busy line or an open message box still makes it skip.
INSTANTIATE_TEST_SUITE_P(
    Rules, PollSkipTest,
    ::testing::Values(SkipCase{"Free", false, 0, false, false, ControllerPoll::TickEnd::Ran},
                      SkipCase{"LineBusy", true, 0, false, false, ControllerPoll::TickEnd::Skipped},
                      SkipCase{"Offline", false, -1, false, false, ControllerPoll::TickEnd::Skipped},
                      SkipCase{"WindowBusy", false, 0, true, false, ControllerPoll::TickEnd::Skipped},
                      SkipCase{"OfflineReader", false, -1, false, true, ControllerPoll::TickEnd::Ran},
                      SkipCase{"OfflineReaderOnABusyLine", true, -1, false, true, ControllerPoll::TickEnd::Skipped},
                      SkipCase{"MessageBoxOpen", false, 0, false, false, ControllerPoll::TickEnd::Skipped, true},
                      SkipCase{"OfflineReaderUnderAMessageBox", false, -1, false, true,
                               ControllerPoll::TickEnd::Skipped, true}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

// The timer comes due again and the window runs a tick of its own while a
// tick waits in its pause: neither may start inside the running tick.
TEST_F(ControllerPollTest, NoTickStartsInsideARunningTick)
{
    ControllerPoll* poll = nullptr;
    // Starts as Ran, so Skipped at the end proves both that the inner call took place and that it
    // was turned away.
    ControllerPoll::TickEnd nested = ControllerPoll::TickEnd::Ran;
    // The lambda takes poll by reference because the poll does not exist yet while its steps are
    // being written; the pointer is set by the time a tick runs.
    poll = makePoll({}, {.queries = {[&] {
                                         query("TP");
                                         QTimer::singleShot(0, [&] { nested = poll->tick(); });
                                     },
                                     [this] { query("TI"); }},
                         .pause = 200ms});
    // The interval is 50 ms and the pause 200 ms, so the timer comes due several times inside this
    // one tick. One pair of queries on the line shows that none of those started another.
    poll->timer()->start();
    EXPECT_EQ(poll->tick(), ControllerPoll::TickEnd::Ran);
    poll->timer()->stop();
    EXPECT_EQ(nested, ControllerPoll::TickEnd::Skipped);
    EXPECT_EQ(sim.received(), "TP\r\nTI\r\n");
}

// The first query turns goOn false, so the pause and the second query are both left out. The tick
// still counts as Ran, and afterTick still runs once, at a point where ticking() is already false.
TEST_F(ControllerPollTest, WhileTheWindowHoldsThePollItsQueriesAndPausesAreLeftOut)
{
    bool goOn = true;
    int afterTicks = 0;
    ControllerPoll* poll = nullptr;
    poll = makePoll({}, {.queries = {[&] {
                                                         query("TP");
                                                         goOn = false;
                                                     },
                                                     [this] { query("TI"); }},
                                         .pause = 2s,
                                         .goOn = [&] { return goOn; },
                                         .afterTick = [&] {
                                             EXPECT_FALSE(poll->ticking());
                                             ++afterTicks;
                                         }});
    EXPECT_EQ(poll->tick(), ControllerPoll::TickEnd::Ran);
    EXPECT_EQ(sim.received(), "TP\r\n");
    EXPECT_EQ(journal, (std::vector<std::string>{"TP"}));
    EXPECT_EQ(afterTicks, 1);
}

TEST_F(ControllerPollTest, TheTimerStopsAndStartsThePoll)
{
    ControllerPoll* poll = makePoll();
    poll->timer()->start();
    // Four entries are two full ticks, which shows that the timer repeats.
    ASSERT_TRUE(QTest::qWaitFor([this] { return journal.size() >= 4; }, 3000));
    poll->timer()->stop();
    sim.clearReceived();
    // Six intervals of 50 ms without a byte show that the timer has really stopped.
    QTest::qWait(300);
    EXPECT_EQ(sim.received(), "");

    journal.clear();
    poll->timer()->start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return journal.size() >= 2; }, 3000));
    poll->timer()->stop();
    // The 8 bytes are one full tick, "TP\r\nTI\r\n". Only the start is compared, since more ticks
    // may have run before the stop.
    EXPECT_EQ(sim.received().substr(0, 8), "TP\r\nTI\r\n");
}

// Another window stops the poll while a tick waits in its pause: the tick
// ends its queries, and no other follows.
TEST_F(ControllerPollTest, AStopDuringATickEndsTheTicksToCome)
{
    ControllerPoll* poll = nullptr;
    poll = makePoll({}, {.queries = {[&] {
                                         query("TP");
                                         // Queued from within the query, the stop is handled in
                                         // the pause that follows. It ends the timer but not the
                                         // tick under way, so "TI" is still written.
                                         QTimer::singleShot(0, [&] { poll->timer()->stop(); });
                                     },
                                     [this] { query("TI"); }},
                         .pause = 100ms});
    poll->timer()->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return journal.size() == 2; }, 3000));
    EXPECT_FALSE(poll->timer()->isActive());
    // Long enough for several more ticks, had the timer gone on.
    QTest::qWait(300);
    EXPECT_EQ(sim.received(), "TP\r\nTI\r\n");
}

// The kind of pause, and the place in the tick at which the window goes away.
struct DeletionCase {
    const char* name;
    PollPause pauseKind;
    // Where the deletion is handled: in the pause, or inside the first query.
    bool inTheQuery;
};

class PollDeletionTest : public ControllerPollTest, public ::testing::WithParamInterface<DeletionCase> {};

// The window takes the poll with it while that poll's own tick() is on the stack. The tick has to
// notice this before it goes on, and report WindowGone without another query, another question to
// goOn or a call of afterTick.
TEST_P(PollDeletionTest, AWindowDeletedDuringATickIsNeverTouchedAgain)
{
    const DeletionCase& c = GetParam();
    // The counters are locals of the test and not members of the window, so they can still be read
    // after the deletion.
    int afterTicks = 0;
    int asked = 0;
    ControllerPoll* poll = makePoll({}, {.queries = {[&] {
                                                         query("TP");
                                                         QTimer::singleShot(0, [this] { delete window; });
                                                         // Handling events here runs the queued deletion
                                                         // before the query returns. Otherwise it waits for
                                                         // the pumping pause.
                                                         if (c.inTheQuery)
                                                             QCoreApplication::processEvents();
                                                     },
                                                     [this] { query("TI"); }},
                                         .pause = 30ms,
                                         .pauseKind = c.pauseKind,
                                         .goOn = [&] {
                                             ++asked;
                                             return true;
                                         },
                                         .afterTick = [&] { ++afterTicks; }});
    // A QPointer turns null when its object is destroyed, which makes the end of the poll visible
    // without touching it.
    QPointer<ControllerPoll> watched(poll);
    EXPECT_EQ(poll->tick(), ControllerPoll::TickEnd::WindowGone);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(sim.received(), "TP\r\n");
    EXPECT_EQ(afterTicks, 0);
    // Before the first query, and before the pause when the query did not delete.
    EXPECT_EQ(asked, c.inTheQuery ? 1 : 2);
}

// The case inside the query uses a blocking pause, so the deletion can only have been handled by
// the query's own event processing.
INSTANTIATE_TEST_SUITE_P(Places, PollDeletionTest,
                         ::testing::Values(DeletionCase{"InAPumpingPause", PollPause::Pumping, false},
                                           DeletionCase{"InsideAQuery", PollPause::Blocking, true}),
                         [](const ::testing::TestParamInfo<DeletionCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
