#include "core/link/EndProgram.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"

using namespace linepoll;

namespace {

// Polls of the first sending and of the resend before an empty poll gives up.
const int kFirstSilentAbove = 10;
const int kSecondSilentAbove = 20;

// The test of the controller's prompt: the last byte is ":" and at least two
// bytes came.
bool endsWithPrompt(const QByteArray& reply)
{
    return reply.size() >= 2 && reply.endsWith(':');
}

// Drops every leading ":" and "?" and every trailing ":", in any mix.
QByteArray strip(QByteArray reply)
{
    for (;;) {
        while (!reply.isEmpty() && (reply.front() == ':' || reply.front() == '?'))
            reply.remove(0, 1);
        if (!reply.endsWith(':'))
            return reply;
        reply.chop(1);
    }
}

void writeCommand(const QString& command)
{
    WriteBytes(MainPort(), ToLatin1(command) + "\r\n");
}

// One sending's wait. A reply that holds something besides prompts ends the
// wait the moment it is complete. Prompts alone are only taken at a poll,
// as they would be in a reply gathered over one poll interval, so that a
// value that follows stray prompts within that interval is kept.
PollEnd awaitReply(QByteArray& reply, int silentAbove, Clock::time_point cap, const std::function<bool()>* stopped)
{
    PollRules rules;
    if (stopped) {
        rules.pumping = true;
        rules.stopped = *stopped;
    }
    rules.interval = Timing().ReplyPollInterval;
    rules.first = FirstPoll::AtOnce;
    rules.silentAbove = silentAbove;
    rules.cap = cap;
    rules.onBytes = [&reply](const QByteArray& bytes) {
        reply += bytes;
        return endsWithPrompt(reply) && !strip(reply).isEmpty();
    };
    rules.completeAtPoll = [&reply] { return endsWithPrompt(reply); };
    return PollForReply(MainPort(), rules);
}

} // namespace

void FlushComm()
{
    SerialLine* port = MainPort();
    if (!port)
        return;
    ReadChunk(port);
    port->clearInput();
}

MsgResult AskNotResponding()
{
    // Enter answers Retry: one Enter meant for the window underneath must
    // not end the tool with its work unsaved.
    const MsgResult answer = MsgBox("Controller is not responding or serial communication error !!!",
                                    MsgButtons::AbortRetryIgnore, MsgIcon::None, "Message", MsgResult::Retry);
    if (answer == MsgResult::Abort)
        EndProgram();
    return answer;
}

void ReportLineLoss(SerialLine* port)
{
    if (!port || !port->isLost() || port->lossReported())
        return;
    LineBusyGuard busy;
    port->setLossReported();
    AskNotResponding();
}

namespace {

// The exchange of SendCmd; with `stopped` its waits let the event loop run
// and end, without the question, once it holds.
QString exchange(const QString& command, const std::function<bool()>* stopped)
{
    LineBusyGuard busy;
    // A lost line cannot answer: once the user has been told, the queries
    // that follow end at once, without a wait or a question of their own.
    if (const SerialLine* port = MainPort(); port && port->lossReported())
        return QString();
    const Clock::time_point cap = Clock::now() + Timing().ReplyCap;

    FlushComm();
    writeCommand(command);
    QByteArray reply;
    PollEnd end = awaitReply(reply, kFirstSilentAbove, cap, stopped);
    if (end == PollEnd::Silent) {
        FlushComm();
        writeCommand(command);
        reply.clear();
        end = awaitReply(reply, kSecondSilentAbove, cap, stopped);
    }
    if (end == PollEnd::Complete)
        return FromLatin1(strip(reply));
    if (end == PollEnd::Stopped)
        return QString();

    if (SerialLine* port = MainPort(); port && port->isLost())
        port->setLossReported();
    if (AskNotResponding() == MsgResult::Retry)
        FlushComm();
    return QString();
}

} // namespace

QString SendCmd(const QString& command)
{
    return exchange(command, nullptr);
}

QString SendCmdPumping(const QString& command, const std::function<bool()>& stopped)
{
    const std::function<bool()> stop = stopped ? stopped : [] { return false; };
    return exchange(command, &stop);
}

std::chrono::milliseconds SendCmdSilenceTime()
{
    return Timing().ReplyPollInterval * (kFirstSilentAbove + 1 + kSecondSilentAbove + 1);
}
