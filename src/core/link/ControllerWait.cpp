/*
 * Checks a condition in a loop until it holds, a stop is asked for, the deadline passes or the
 * window is deleted, and sleeps with events running in between. The object is not made a child of
 * the window, so it can still report the window's end. A stop is not cleared again, so a later run
 * ends at once.
 */
#include "core/link/ControllerWait.h"

#include "core/platform/Wait.h"

#include <algorithm>

ControllerWait::ControllerWait(QObject* window, std::function<bool()> condition, std::chrono::milliseconds deadline,
                               std::chrono::milliseconds checkInterval)
    : window_(window)
    , condition_(std::move(condition))
    , deadline_(deadline)
    , interval_(std::max(checkInterval, std::chrono::milliseconds(1)))
{
}

bool ControllerWait::stopRequested() const
{
    return stopped_ || (stopFlag_ && stopFlag_());
}

WaitEnd ControllerWait::run()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + deadline_;
    for (;;) {
        if (!window_)
            return WaitEnd::WindowGone;
        if (stopRequested())
            return WaitEnd::Stopped;
        const bool met = condition_();
        // The condition may have answered a question box, and the window
        // gone meanwhile.
        if (!window_)
            return WaitEnd::WindowGone;
        if (met)
            return WaitEnd::ConditionMet;
        // Rounded up so that the last sleep reaches the deadline: 250 ms with 100 ms checks sleeps
        // 100, 100 and 50 when the checks take no time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return WaitEnd::DeadlinePassed;
        SleepPumping(static_cast<int>(std::min(left, interval_).count()));
    }
}
