// A window's bounded wait on a controller variable read through the link:
// each way the wait can end, and what it sent on the way.
#include "PollFixture.h"

#include "core/link/ControllerWait.h"
#include "core/link/LinkRoutines.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <string>

using namespace std::chrono_literals;

namespace {

class ControllerWaitTest : public PollFixture {
protected:
    ControllerWaitTest() { sim.setVariable("DONE", 0); }

    // The condition: the controller reports DONE as 1.
    bool done()
    {
        ++checks;
        return SendCmd("DONE=?") == " 1.0000\r\n";
    }
    // Every line received was the condition's query.
    ::testing::AssertionResult onlyQueries() const
    {
        std::string expected;
        for (int i = 0; i < checks; ++i)
            expected += "DONE=?\r\n";
        if (checks > 0 && sim.received() == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << checks << " checks, received \"" << sim.received() << '"';
    }

    int checks = 0;
};

TEST_F(ControllerWaitTest, TheConditionMetEndsTheWait)
{
    QTimer::singleShot(150, [this] { sim.setVariable("DONE", 1); });
    ControllerWait wait(window, [this] { return done(); }, 5s, 50ms);
    EXPECT_EQ(wait.run(), WaitEnd::ConditionMet);
    EXPECT_GE(checks, 2);
    EXPECT_TRUE(onlyQueries());
}

TEST_F(ControllerWaitTest, AConditionAlreadyMetIsCheckedOnce)
{
    sim.setVariable("DONE", 1);
    ControllerWait wait(window, [this] { return done(); }, 5s, 50ms);
    EXPECT_EQ(wait.run(), WaitEnd::ConditionMet);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(onlyQueries());
}

// The wait ends at its deadline, with one last check there.
TEST_F(ControllerWaitTest, TheDeadlineEndsAWaitThatNeverSeesTheCondition)
{
    ControllerWait wait(window, [this] { return done(); }, 300ms, 100ms);
    EXPECT_EQ(wait.run(), WaitEnd::DeadlinePassed);
    // At 0, 100, 200 and 300 ms at the most.
    EXPECT_LE(checks, 4);
    EXPECT_TRUE(onlyQueries());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A Stop button pressed while the wait runs the event loop: the wait ends
// without another query.
TEST_F(ControllerWaitTest, TheStopButtonEndsTheWaitAtOnce)
{
    QPushButton stop("&STOP");
    int checksAtClick = -1;
    QTimer::singleShot(150, [&] {
        checksAtClick = checks;
        stop.click();
    });
    ControllerWait wait(window, [this] { return done(); }, 5s, 50ms);
    wait.stopOn(&stop, &QAbstractButton::clicked);
    EXPECT_EQ(wait.run(), WaitEnd::Stopped);
    EXPECT_GE(checksAtClick, 1);
    EXPECT_EQ(checks, checksAtClick);
    EXPECT_TRUE(onlyQueries());
}

TEST_F(ControllerWaitTest, AStopFlagEndsTheWait)
{
    bool stopRequested = false;
    QTimer::singleShot(150, [&] { stopRequested = true; });
    ControllerWait wait(window, [this] { return done(); }, 5s, 50ms);
    wait.stopWhen([&] { return stopRequested; });
    EXPECT_EQ(wait.run(), WaitEnd::Stopped);
    EXPECT_TRUE(onlyQueries());
}

TEST_F(ControllerWaitTest, AWindowDeletedDuringThePauseEndsTheWait)
{
    int checksAtDeletion = -1;
    QTimer::singleShot(150, [&] {
        checksAtDeletion = checks;
        delete window;
    });
    ControllerWait wait(window, [this] { return done(); }, 5s, 50ms);
    EXPECT_EQ(wait.run(), WaitEnd::WindowGone);
    EXPECT_EQ(checks, checksAtDeletion);
    EXPECT_TRUE(onlyQueries());
}

// A condition whose reply met it, but whose question box let the window be
// closed: the caller must not take it as met and touch its window.
TEST_F(ControllerWaitTest, AWindowDeletedWhileTheConditionRanIsGoneNotMet)
{
    sim.setVariable("DONE", 1);
    ControllerWait wait(window, [this] {
        QTimer::singleShot(0, [this] { delete window; });
        QCoreApplication::processEvents();
        return done();
    }, 5s, 50ms);
    EXPECT_EQ(wait.run(), WaitEnd::WindowGone);
    EXPECT_EQ(checks, 1);
}

} // namespace
