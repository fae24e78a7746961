#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"

using namespace linepoll;

namespace {

const milliseconds kPollInterval { 10 };
// The twelfth empty poll (index 11) declares the line silent.
const int kSilentAbove = 10;

bool probe(SerialLine* port, milliseconds answerTime)
{
    LineBusyGuard busy;
    if (port) {
        port->clearOutput();
        ReadChunk(port);
    }
    WriteBytes(port, "TR0\r\n");
    WriteBytes(port, "\x04\x11\r\n\r\n");
    // The controller answers each of the lines; all of it is in when the
    // pause is over.
    Pause(answerTime);

    PollRules rules;
    rules.interval = kPollInterval;
    rules.first = FirstPoll::AfterInterval;
    rules.silentAbove = kSilentAbove;
    rules.cap = Clock::now() + Timing().ProbeCap;
    // Chunks are not joined: a prompt anywhere in one chunk is the answer.
    rules.onBytes = [](const QByteArray& bytes) { return bytes.contains(':'); };
    rules.completeAtPoll = [] { return false; };
    const bool answered = PollForReply(port, rules) == PollEnd::Complete;
    App().Offline = answered ? 0 : -1;
    return answered;
}

} // namespace

bool DetectCntlr()
{
    return probe(MainPort(), milliseconds(1000));
}

bool DetectCntlrAtStart(SerialLine& probePort)
{
    return probe(&probePort, milliseconds(100));
}
