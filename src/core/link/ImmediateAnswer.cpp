/*
 * Sends command lines once and collects the controller's bytes until the expected prompts are in
 * or the time is over. Bytes that waited beforehand go into the answer but do not count as
 * prompts. The record of a told silence lives in the run state, so it spans calls until a prompt
 * clears it.
 */
#include "core/link/ImmediateAnswer.h"

#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/state/RunState.h"

using namespace linepoll;

namespace {

// Whether the user was told of a silence that lasts: the question then waits
// until the controller answers again.
struct SilenceTold {
    bool told = false;
};

int promptsIn(const QByteArray& bytes)
{
    return int(bytes.count(':') + bytes.count('?'));
}

void tellOfSilence(SerialLine* port)
{
    if (port && port->isLost()) {
        ReportLineLoss(port);
        return;
    }
    bool& told = RunStateOf<SilenceTold>().told;
    if (told)
        return;
    told = true;
    if (AskNotResponding() == MsgResult::Retry)
        FlushComm();
}

} // namespace

ImmediateAnswer WriteAndReadPrompts(const QByteArray& lines)
{
    LineBusyGuard busy;
    SerialLine* port = MainPort();
    ImmediateAnswer answer;
    answer.bytes = ReadChunk(port);
    WriteBytes(port, lines);
    // A loss the user was already told of costs no wait and no second question.
    if (port && port->lossReported())
        return answer;
    // Two lines hold two line feeds, so two prompts are awaited; ":" and "?" count alike.
    const int expected = int(lines.count('\n'));
    const Clock::time_point end = Clock::now() + SendCmdSilenceTime();
    QByteArray after;
    while (promptsIn(after) < expected) {
        const auto left = std::chrono::ceil<milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            break;
        if (WaitForInputPumping(port, left))
            after += ReadChunk(port);
    }
    answer.bytes += after;
    // One prompt out of several is enough here, even when the time ran out before the rest.
    answer.answered = promptsIn(after) > 0;
    if (answer.answered)
        RunStateOf<SilenceTold>().told = false;
    else
        tellOfSilence(port);
    return answer;
}
