#pragma once
// The poll step of the line, for the link routines and for every window
// that writes commands and reads replies on the main port itself. Polls at
// fixed instants decide resend, question and time-out, while bytes that
// arrive between two polls are read at once, so that a complete reply ends
// the wait without waiting for the next poll. Hold a LineBusyGuard around
// any exchange built from these.
#include "core/link/SerialLine.h"

#include <QByteArray>

#include <chrono>
#include <functional>

namespace linepoll {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Everything waiting on the port as one chunk; empty when nothing waits or
// there is no port.
QByteArray ReadChunk(SerialLine* port);

// Writes and notes a failure as the pending link error.
bool WriteBytes(SerialLine* port, const QByteArray& bytes);

// Sleeps without handling events.
void Pause(milliseconds time);

// Waits up to `time` for input with the event loop running, for a window's
// long wait; ends as soon as input waits or `stopped` (when given) holds.
// True when input waits.
bool WaitForInputPumping(SerialLine* port, milliseconds time, const std::function<bool()>& stopped = {});

enum class FirstPoll { AtOnce, AfterInterval };
enum class PollEnd { Complete, Silent, Capped, Stopped };

struct PollRules {
    milliseconds interval;
    FirstPoll first = FirstPoll::AtOnce;
    // A poll that finds nothing while its counter is above this ends the
    // wait as silent; every poll counts, also one that read something.
    int silentAbove = 0;
    // The wait ends as capped at this instant whatever arrives.
    Clock::time_point cap;
    // Takes bytes as they arrive; true when they complete the reply.
    std::function<bool(const QByteArray& bytes)> onBytes;
    // Asked at a poll that found bytes; true when the reply is complete.
    std::function<bool()> completeAtPoll;
    // A window's long wait: the event loop runs while the poll waits for
    // input, and the wait ends as stopped once `stopped` (when given) holds.
    bool pumping = false;
    std::function<bool()> stopped;
};

PollEnd PollForReply(SerialLine* port, const PollRules& rules);

// Notes an error for PendingLinkError().
void NoteLinkError(const QString& error);

} // namespace linepoll
