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
