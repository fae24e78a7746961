/*
 * Sends "UL" and gathers the listing chunk by chunk until UploadListing finds it ended, then
 * returns the framed program text. The loop blocks its caller under a LineBusyGuard and ends in
 * failure when either of two time bounds passes.
 */
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/link/UploadListing.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"

using namespace linepoll;

namespace {

const milliseconds kOverallBound { 30000 };
const int kIdleWaitMs = 10;
const milliseconds kPromptPause { 100 };

UploadResult failure(const QString& why)
{
    UploadResult result;
    result.error = why;
    return result;
}

} // namespace

UploadResult UploadProgram()
{
    LineBusyGuard busy;
    FlushComm();
    SerialLine* port = MainPort();
    if (!WriteBytes(port, "UL\r\n"))
        return failure(PendingLinkError());

    const Clock::time_point start = Clock::now();
    Clock::time_point lastByte = start;
    UploadListing listing;
    for (;;) {
        // Both bounds are tested before each short wait. The overall one runs from start, so a
        // controller that keeps sending cannot hold the loop; the quiet one restarts with each
        // non-empty chunk.
        const Clock::time_point now = Clock::now();
        if (now - start >= kOverallBound)
            return failure("The upload did not end within 30 s");
        if (now - lastByte >= Timing().UploadQuietBound)
            return failure("The controller sent nothing for 10 s");
        if (!port->waitForInput(kIdleWaitMs))
            continue;
        const QByteArray chunk = ReadChunk(port);
        if (chunk.isEmpty())
            continue;
        lastByte = Clock::now();
        if (listing.Take(chunk))
            break;
    }

    // A pause for each leading prompt dropped.
    const FramedUpload framed = listing.Frame();
    // Three leading prompts give 300 ms, none gives no pause time.
    Pause(framed.leadingPrompts * kPromptPause);

    UploadResult result;
    result.ok = true;
    result.program = FromLatin1(framed.program);
    return result;
}
