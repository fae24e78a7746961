/*
 * Holds what the transfer commands share: the offline test, the check that withdraws
 * ProgDownloaded, and waits that keep the event loop running. Other code can therefore run during
 * a wait.
 */
#include "program/transfer/ProgramTransfer.h"

#include "core/platform/Wait.h"

using Clock = std::chrono::steady_clock;

ProgramTransfer::ProgramTransfer(TransferWindow& window, ProgramState& state, ProgramFilesState& files,
                                 AppState& app, ProgramSnapshot& downloaded, TransferTiming timing)
    : window_(window), state_(state), files_(files), app_(app), downloaded_(downloaded), timing_(timing)
{
}

bool ProgramTransfer::offline() const
{
    return app_.Offline == -1;
}

void ProgramTransfer::programChanged()
{
    if (commandRunning_ || !files_.ProgDownloaded)
        return;
    // The rows count here, though recordDownload ignores them when it compares; it stores the
    // current rows for this test.
    if (!(TakeSnapshot(state_, window_.listRows()) == downloaded_))
        files_.ProgDownloaded = false;
}

// A time already past returns at once; 0.4 ms left is rounded up to 1, never down to 0.
void ProgramTransfer::pumpUntil(Clock::time_point until)
{
    // The event loop's timers may end a wait a little early; the time must
    // have passed all the same.
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now())
        SleepPumping(int(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
}

void ProgramTransfer::pumpFor(std::chrono::milliseconds time)
{
    pumpUntil(Clock::now() + time);
}
