#pragma once
// One command at a time on the line. A link routine holds a LineBusyGuard
// for as long as its exchange lasts, message boxes included; a timer tick
// that would talk to the controller checks LineBusy() first and skips the
// tick while it is set. Guards nest.
class LineBusyGuard {
public:
    LineBusyGuard();
    ~LineBusyGuard();
    LineBusyGuard(const LineBusyGuard&) = delete;
    LineBusyGuard& operator=(const LineBusyGuard&) = delete;
};

bool LineBusy();

// A timer that would talk to the controller or show a box waits while the
// line is busy and while a message box of the tool is open, so that one
// message stands at a time and no tick runs inside a box's event loop.
bool TimerMustWait();
