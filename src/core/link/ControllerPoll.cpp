/*
 * Runs a window's controller queries from a timer that starts out stopped. A tick passes the skip
 * rules first, then does the queries in order with a pause between two, and reports how it ended.
 * Queries and pauses may handle events, so another tick can come due or the window can be deleted
 * midway; a flag and a guarded pointer cover the two cases.
 */
#include "core/link/ControllerPoll.h"

#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/platform/Wait.h"
#include "core/state/AppState.h"

#include <QPointer>
#include <QTimer>

ControllerPoll::ControllerPoll(QObject* window, const QString& timerName, std::chrono::milliseconds interval,
                               PollRules rules, PollSteps steps)
    : QObject(window)
    , timer_(new QTimer(this))
    , rules_(std::move(rules))
    , steps_(std::move(steps))
{
    timer_->setObjectName(timerName);
    timer_->setInterval(interval);
    connect(timer_, &QTimer::timeout, this, &ControllerPoll::tick);
}

bool ControllerPoll::mayTick() const
{
    if (ticking_ || TimerMustWait())
        return false;
    if (!rules_.pollsOffline && App().Offline == -1)
        return false;
    return !rules_.windowBusy || !rules_.windowBusy();
}

ControllerPoll::TickEnd ControllerPoll::tick()
{
    if (!mayTick())
        return TickEnd::Skipped;
    QPointer<ControllerPoll> self(this);
    const auto goOn = [this] { return !steps_.goOn || steps_.goOn(); };
    ticking_ = true;
    for (std::size_t i = 0; i < steps_.queries.size(); ++i) {
        // No pause stands before the first query, so three queries make two pauses.
        if (i > 0 && goOn())
            pause();
        if (!self)
            return TickEnd::WindowGone;
        // Asked again, since an event handled during the pause may have stopped the poll.
        if (goOn()) {
            // A copy: a query that deletes the window deletes the list with it.
            const std::function<void()> query = steps_.queries[i];
            query();
        }
        if (!self)
            return TickEnd::WindowGone;
    }
    // Cleared before afterTick, so that step can itself run a tick. The copy keeps the callable
    // alive if it deletes the window.
    ticking_ = false;
    if (const std::function<void()> after = steps_.afterTick)
        after();
    return TickEnd::Ran;
}

void ControllerPoll::pause() const
{
    if (steps_.pauseKind == PollPause::Pumping)
        SleepPumping(static_cast<int>(steps_.pause.count()));
    else
        linepoll::Pause(steps_.pause);
}
