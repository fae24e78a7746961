#include "support/WaitWatch.h"

#include <QTimer>

WaitWatch::WaitWatch(vxlsim::Simulator& sim, std::string trigger, std::function<void()> then,
                     std::function<void()> onTick)
    : sim_(sim)
    , trigger_(std::move(trigger))
    , then_(std::move(then))
    , onTick_(std::move(onTick))
    , timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &WaitWatch::tick);
    timer_->start(10);
}

void WaitWatch::tick()
{
    ++ticks_;
    if (onTick_)
        onTick_();
    if (triggered_ || trigger_.empty() || sim_.received().find(trigger_) == std::string::npos)
        return;
    triggered_ = true;
    if (then_)
        then_();
}
