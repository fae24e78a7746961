#pragma once
// The mouse window's playback of the step table: the moves, waits and
// outputs of each entry as immediate commands, each move waited for, its
// speeds shown on the window's bars and its path drawn. Lines and one-axis
// moves send their speed lines only when changed within the call, at the
// larger scale and uncut; arcs send theirs every time at the smaller scale,
// cut down, and make the next line send its speeds again. Without a
// controller nothing is sent, time waits are paused on the PC and input
// waits pass.
#include "teach/TeachLink.h"
#include "teach/TeachState.h"

#include <array>

// What a playback shows of its progress in either teach window.
class ReplaySink {
public:
    virtual ~ReplaySink() = default;
    // The bars show a step's speeds (0 for a wait or output); the window
    // then handles its pending input.
    virtual void showSpeeds(double speed, double accel, double decel) = 0;
    // The step display: the entry's number counted from 1.
    virtual void showEntry(int number) = 0;
};

class MouseReplaySink : public ReplaySink {
public:
    // Draws from the pen to the step's position and moves the pen there.
    virtual void lineTo(const std::array<float, 4>& position) = 0;
    // Draws the step's arc from the pen and moves the pen to its end.
    virtual void arcFromPen(const TeachStep& step) = 0;
};

// Refused: the call ended at a step it cannot replay, with its message.
enum class ReplayEnd { Done, Stopped, NoReply, Refused };

struct ReplayAxes {
    std::array<float, 4> setupScale{};
    int maxAxisIndex = 0;
};

// Replays entries first to last; a single entry shows the waiting message of
// an input wait. The running position is the window's, measured from and
// moved on. Stopped: the window asked to stop; NoReply: a poll had no reply
// ("ST" sent and reported).
ReplayEnd ReplayMouseSteps(TeachLink& link, MouseReplaySink& sink, std::array<double, 4>& running,
                           const ReplayAxes& axes, const TeachStep* steps, int first, int last);
