/*
 * Checks that SleepPumping waits its full time and handles events meanwhile: 100 ms fit about ten
 * 10 ms ticks, and three are enough.
 */
#include "core/platform/Wait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SleepPumping, KeepsTimersRunningForTheWholeWait)
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();

    QElapsedTimer clock;
    clock.start();
    SleepPumping(100);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_GE(ticks, 3);
}
