/*
 * Reads, writes and waits on a serial line for the exchanges built on it. PollForReply is the
 * core: it sets polls at fixed instants from its start, hands each chunk to the caller's rules and
 * ends as complete, silent, capped or stopped. Without a port nothing is read, yet the waits still
 * take their time, so silence is declared no sooner than on a quiet line.
 */
#include "core/link/LinePolling.h"

#include "core/platform/Wait.h"

#include <algorithm>
#include <thread>

namespace linepoll {

namespace {

// Waits for input until the instant, or sleeps there without a port.
bool WaitUntil(SerialLine* port, Clock::time_point until, const PollRules& rules)
{
    // Rounded up, since a rest below 1 ms would otherwise become a zero wait and make the caller's
    // loop spin.
    const auto left = std::chrono::ceil<milliseconds>(until - Clock::now());
    if (left.count() <= 0)
        return false;
    if (rules.pumping)
        return WaitForInputPumping(port, left, rules.stopped);
    if (!port) {
        std::this_thread::sleep_for(left);
        return false;
    }
    return port->waitForInput(static_cast<int>(left.count()));
}

} // namespace

QByteArray ReadChunk(SerialLine* port)
{
    if (!port || port->bytesWaiting() <= 0)
        return {};
    return port->readAll();
}

bool WriteBytes(SerialLine* port, const QByteArray& bytes)
{
    if (!port) {
        NoteLinkError("No serial port");
        return false;
    }
    if (!port->write(bytes)) {
        NoteLinkError(port->errorText());
        return false;
    }
    return true;
}

void Pause(milliseconds time)
{
    std::this_thread::sleep_for(time);
}

bool WaitForInputPumping(SerialLine* port, milliseconds time, const std::function<bool()>& stopped)
{
    // Short enough that a stop or an arriving reply is seen at once.
    const milliseconds slice{10};
    const Clock::time_point end = Clock::now() + time;
    for (;;) {
        // Looked at before the time is, so input that came during the last slice still counts.
        if (port && port->bytesWaiting() > 0)
            return true;
        if (stopped && stopped())
            return false;
        const auto left = std::chrono::ceil<milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return false;
        SleepPumping(int(std::min(left, slice).count()));
    }
}

PollEnd PollForReply(SerialLine* port, const PollRules& rules)
{
    const Clock::time_point start = Clock::now();
    const int offset = rules.first == FirstPoll::AtOnce ? 0 : 1;
    for (int counter = 0;; ++counter) {
        // Counted from the start and not from the last poll, so delays do not add up. With 10 ms
        // and AfterInterval the polls fall at 10, 20 and 30 ms; an overdue poll runs at once.
        const Clock::time_point pollAt = start + (counter + offset) * rules.interval;
        bool found = false;
        // Between two polls: whatever arrives is taken at once.
        while (Clock::now() < pollAt) {
            if (rules.stopped && rules.stopped())
                return PollEnd::Stopped;
            if (Clock::now() >= rules.cap)
                return PollEnd::Capped;
            if (!WaitUntil(port, std::min(pollAt, rules.cap), rules))
                continue;
            const QByteArray bytes = ReadChunk(port);
            if (bytes.isEmpty())
                continue;
            // Remembered for the poll below, which would otherwise find the line empty and could
            // call it silent although its bytes were just read.
            found = true;
            if (rules.onBytes(bytes))
                return PollEnd::Complete;
        }
        // The poll itself.
        const QByteArray bytes = ReadChunk(port);
        if (!bytes.isEmpty()) {
            found = true;
            if (rules.onBytes(bytes))
                return PollEnd::Complete;
        }
        if (found && rules.completeAtPoll())
            return PollEnd::Complete;
        // With silentAbove 10, the poll with counter 11 is the first that can end the wait. Bytes
        // put the end off for that poll but do not reset the counter.
        if (!found && counter > rules.silentAbove)
            return PollEnd::Silent;
        // Needed here as well, because an overdue poll skips the loop above and its check of the
        // cap.
        if (Clock::now() >= rules.cap)
            return PollEnd::Capped;
    }
}

} // namespace linepoll
