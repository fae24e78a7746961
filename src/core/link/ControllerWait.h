#pragma once
// A window's bounded wait on the controller: checks a condition (a reply
// read through the link routines, say) until it holds, with the event loop
// running between two checks, so that the window paints and its Stop button
// can be pressed. Every wait has a deadline.
//
//   ControllerWait wait(this, [] { return motionEnded(); }, 10s);
//   wait.stopOn(btnStop, &QAbstractButton::clicked);
//   switch (wait.run()) { ... }
//
// The condition talks to the controller as any link routine does; between
// two checks the line is free, so a window that waits stops the other
// windows' polls first, as for any work of its own on the line.
//
// After WindowGone the caller returns at once: its window no longer exists.
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

enum class WaitEnd { ConditionMet, DeadlinePassed, Stopped, WindowGone };

class ControllerWait : public QObject {
    Q_OBJECT
public:
    // The window the wait works for; its deletion ends the wait.
    ControllerWait(QObject* window, std::function<bool()> condition, std::chrono::milliseconds deadline,
                   std::chrono::milliseconds checkInterval = std::chrono::milliseconds(100));

    // The signal, a Stop button's clicked for one, ends the wait.
    template <typename Sender, typename Signal>
    void stopOn(const Sender* sender, Signal signal)
    {
        connect(sender, signal, this, &ControllerWait::stop);
    }
    // The wait also ends once the flag holds; it is asked before each check.
    void stopWhen(std::function<bool()> flag) { stopFlag_ = std::move(flag); }
    void stop() { stopped_ = true; }

    // Checks at once, then after every interval; the last check falls on
    // the deadline. A stop and the window's deletion count before the
    // condition, the condition before the deadline.
    WaitEnd run();

private:
    bool stopRequested() const;

    QPointer<QObject> window_;
    std::function<bool()> condition_;
    std::chrono::milliseconds deadline_;
    std::chrono::milliseconds interval_;
    std::function<bool()> stopFlag_;
    bool stopped_ = false;
};
