/*
 * Sends set-up commands as one block and counts the prompts that come back, so an answer is
 * matched to its command by position alone. The burn starts with the same download and goes on
 * only when that was accepted; a silent "BN" ends it before "BV" is sent. Waiting input is flushed
 * before the download, before "BN" and before "BV", because a leftover prompt would be taken for
 * the answer to the next command.
 */
#include "setup/SetupStream.h"

#include "core/link/LineBusy.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/Wait.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

constexpr int kReadSlice = 10;

void writeCommands(SerialLine* port, const QStringList& commands)
{
    QByteArray bytes;
    for (const QString& command : commands)
        bytes += command.toLatin1() + "\r\n";
    port->write(bytes);
}

// Reads up to `count` prompts; the index of the first "?" is kept.
SetupStreamResult readPrompts(SerialLine* port, const QStringList& commands, const SetupTiming& timing)
{
    SetupStreamResult result;
    int prompts = 0;
    int firstRejected = -1;
    QElapsedTimer all, quiet;
    all.start();
    quiet.start();
    // Echo and other text is skipped, and only prompts advance the count. Three commands answered
    // ":", "?", ":" leave firstRejected at 1, which names commands[1]. An empty list ends at once
    // as Accepted.
    while (prompts < commands.size()) {
        if (port->bytesWaiting() > 0) {
            for (const char c : port->readAll()) {
                if (c != ':' && c != '?')
                    continue;
                if (c == '?' && firstRejected < 0)
                    firstRejected = prompts;
                ++prompts;
            }
            // Whatever arrives restarts the gap, even characters that hold no prompt.
            quiet.restart();
            continue;
        }
        if (quiet.elapsed() >= timing.promptGap.count() || all.elapsed() >= timing.promptBound.count())
            break;
        SleepPumping(kReadSlice);
    }
    // One read can bring more prompts than there are commands, so the index is checked before it
    // is used. A "?" also outranks silence: a rejection followed by missing prompts is reported as
    // Rejected.
    if (firstRejected >= 0 && firstRejected < commands.size()) {
        result.end = SetupStreamEnd::Rejected;
        result.rejected = commands[firstRejected];
    } else if (prompts < commands.size()) {
        result.end = SetupStreamEnd::Silent;
    }
    return result;
}

SetupStreamResult sendAndRead(SerialLine* port, const QStringList& commands, const SetupTiming& timing)
{
    if (!port)
        return {SetupStreamEnd::Silent, {}};
    writeCommands(port, commands);
    return readPrompts(port, commands, timing);
}

// Polls for a reply ending in ":", at most timing.burnPolls times.
bool pollForPrompt(SerialLine* port, const SetupTiming& timing, const std::function<void()>& progress)
{
    QByteArray reply;
    // With the defaults, 101 polls of 150 ms give up after about 15 seconds. A null port runs
    // through the same polls, so progress is still called each time.
    for (int polls = 0; polls < timing.burnPolls; ++polls) {
        progress();
        if (port && port->bytesWaiting() > 0) {
            // The pieces are joined across polls, since the closing ":" may come in a later read
            // than the rest of the reply.
            reply += port->readAll();
            if (reply.endsWith(':'))
                return true;
        }
        SleepPumping(int(timing.burnPoll.count()));
    }
    return false;
}

void sendLine(SerialLine* port, const char* command)
{
    if (port)
        port->write(QByteArray(command) + "\r\n");
}

} // namespace

SetupStreamResult SendSetupCommands(const QStringList& commands, const SetupTiming& timing)
{
    // BurnSetup already holds a guard when it calls this, so two are alive at once during its
    // download.
    LineBusyGuard busy;
    FlushComm();
    return sendAndRead(MainPort(), commands, timing);
}

QString SetupStreamMessage(const SetupStreamResult& result)
{
    if (result.end == SetupStreamEnd::Rejected)
        return QStringLiteral("Controller rejected setup command ") + result.rejected + " !!!";
    return QStringLiteral("Controller does not respond to setup download !!!");
}

BurnResult BurnSetup(const QStringList& downloadCommands, const SetupTiming& timing,
                     const std::function<void()>& progress)
{
    LineBusyGuard busy;
    BurnResult result;
    progress();
    result.download = SendSetupCommands(downloadCommands, timing);
    if (result.download.end != SetupStreamEnd::Accepted) {
        result.end = BurnEnd::DownloadFailed;
        return result;
    }
    SerialLine* port = MainPort();
    const QStringList stopAndEcho{"AC 0,0,0,0", "DC 0,0,0,0", "SP 0,0,0,0", "VA 0", "VD 0", "VS 0", "EO 1"};
    // The result is dropped, but the read is needed: it takes up these commands' prompts, which
    // could otherwise pass for the reply to "BN".
    sendAndRead(port, stopAndEcho, timing);
    FlushComm();
    sendLine(port, "BN");
    SleepPumping(int(timing.afterBN.count()));
    if (!pollForPrompt(port, timing, progress)) {
        result.end = BurnEnd::ParametersSilent;
        return result;
    }
    FlushComm();
    sendLine(port, "BV");
    if (!pollForPrompt(port, timing, progress))
        result.end = BurnEnd::VariablesSilent;
    return result;
}
