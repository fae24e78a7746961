/*
 * A repeating timer owned by the object drives everything through tick(), which needs a running
 * event loop.
 */
#include "support/WaitWatch.h"

#include <QTimer>

WaitWatch::WaitWatch(vxlsim::Simulator& sim, std::string trigger, std::function<void()> then,
                     std::function<void()> onTick, WaitWatchPace pace)
    : sim_(sim)
    , trigger_(std::move(trigger))
    , then_(std::move(then))
    , onTick_(std::move(onTick))
    , timer_(new QTimer(this))
    , ticksAfterTrigger_(pace.ticksAfterTrigger)
{
    connect(timer_, &QTimer::timeout, this, &WaitWatch::tick);
    timer_->start(pace.intervalMs);
}

void WaitWatch::tick()
{
    ++ticks_;
    if (onTick_)
        onTick_();
    if (triggered_ || trigger_.empty())
        return;
    // The count starts at -1 and the finding tick makes it 0: a delay of 0 acts at once, 2 two
    // ticks later.
    if (sinceTrigger_ < 0 && sim_.received().find(trigger_) == std::string::npos)
        return;
    if (++sinceTrigger_ < ticksAfterTrigger_)
        return;
    triggered_ = true;
    if (then_)
        then_();
}
