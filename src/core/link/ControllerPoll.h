#pragma once
// A window's poll of the controller: its timer, the rules that skip a tick,
// and the tick itself, the window's query steps in order with a pause
// between two of them.
//
// A tick is skipped while another exchange holds the line or a message box
// of the tool is open (TimerMustWait), while no controller is attached
// (Offline -1; a poll may read regardless), while the window says it is
// busy, and while a tick of the same poll still runs.
// A step or a pause that handles events may see the window deleted: the tick
// then ends at once and touches nothing of the window again.
//
// Stopping the timer (windows stop each other's polls through it) ends the
// ticks to come; a tick that already runs ends its steps. Starting it again
// begins a fresh interval.
//
// The poll is a child of its window: it goes with the window.
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

class QTimer;

// The pause between two steps: one that sleeps without handling events, as
// the link routines' own waits do, or one that keeps the event loop running.
enum class PollPause { Blocking, Pumping };

struct PollRules {
    // True while the window cannot take a tick; the tick is skipped.
    std::function<bool()> windowBusy{};
    // A poll that only reads what waits on the line may run offline too.
    bool pollsOffline = false;
};

struct PollSteps {
    // The queries of one tick, each written and read through the link routines.
    std::vector<std::function<void()>> queries{};
    std::chrono::milliseconds pause{0};
    PollPause pauseKind = PollPause::Pumping;
    // Asked before every query and every pause: while it is false they are
    // left out (the window has stopped its poll for the moment). Unset: always.
    std::function<bool()> goOn{};
    // Runs after a tick that started, once the tick counts as ended, unless
    // the window was deleted meanwhile.
    std::function<void()> afterTick{};
};

class ControllerPoll : public QObject {
    Q_OBJECT
public:
    enum class TickEnd { Skipped, Ran, WindowGone };

    // The timer gets the name and the interval and is stopped until the
    // window starts it.
    ControllerPoll(QObject* window, const QString& timerName, std::chrono::milliseconds interval,
                   PollRules rules, PollSteps steps);

    QTimer* timer() const { return timer_; }
    // True while a tick runs.
    bool ticking() const { return ticking_; }
    // Whether a tick started now would run.
    bool mayTick() const;
    // One tick under the rules; the timer runs it at each interval, and a
    // window may run one itself. WindowGone: the window, and with it the
    // poll, was deleted during the tick.
    TickEnd tick();

private:
    void pause() const;

    QTimer* timer_ = nullptr;
    PollRules rules_;
    PollSteps steps_;
    bool ticking_ = false;
};
