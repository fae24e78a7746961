#pragma once
// Watches a wait on the line from the event loop: a timer that counts its
// ticks (a wait that blocks the event loop gets none) and, once the
// simulator has received the trigger text (and the timer has ticked so many
// times more), runs a step once, as a person who clicks while the tool
// waits. It watches from its making to its end.
#include "sim/Simulator.h"

#include <QObject>

#include <functional>
#include <string>

class QTimer;

struct WaitWatchPace {
    int intervalMs = 10;
    int ticksAfterTrigger = 0;
};

class WaitWatch : public QObject {
public:
    // `onTick` (when given) runs at every tick, before the trigger test.
    WaitWatch(vxlsim::Simulator& sim, std::string trigger = {}, std::function<void()> then = {},
              std::function<void()> onTick = {}, WaitWatchPace pace = {});

    int ticks() const { return ticks_; }
    // True once the step ran.
    bool triggered() const { return triggered_; }

private:
    void tick();

    vxlsim::Simulator& sim_;
    std::string trigger_;
    std::function<void()> then_;
    std::function<void()> onTick_;
    QTimer* timer_ = nullptr;
    int ticksAfterTrigger_;
    int ticks_ = 0;
    int sinceTrigger_ = -1;
    bool triggered_ = false;
};
