/*
 * Keeps count of the replies that written commands still owe, so that a later query reads its own
 * reply and not an older prompt. Each write adds to the count; a query or a discard first takes
 * prompts off the line until the count is met or the time bound is reached, then starts again from
 * 0. The two wait loops use only the abstract link: they assign a variable on the controller,
 * pause, ask for its value and go round until the condition, a stop request or an empty reply ends
 * them.
 */
#include "teach/TeachLink.h"

#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/state/AppState.h"
#include "core/text/Latin1.h"
#include "core/text/NumberValue.h"
#include "teach/TeachMessage.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// Every command of a line, and each of those joined by ";", gets a reply
// that ends in ":" (or "?" for an error).
int CommandsIn(const QString& text)
{
    int commands = 0;
    // "FLAG=1\r\nFLAG=_BGS\r\n" splits into two commands and an empty tail, which is skipped, so
    // it counts 2; "A;B" on one line also counts 2.
    for (const QString& line : text.split("\r\n"))
        if (!line.trimmed().isEmpty())
            commands += 1 + int(line.count(';'));
    return commands;
}

int PromptsIn(const QByteArray& bytes)
{
    return int(bytes.count(':') + bytes.count('?'));
}

// How long a query waits at most for replies still on their way.
constexpr std::chrono::milliseconds kUnansweredBound{300};
constexpr std::chrono::milliseconds kUnansweredPoll{10};

}  // namespace

MainPortLink::MainPortLink(std::function<bool()> stopRequested)
    : stopRequested_(std::move(stopRequested))
{
}

bool MainPortLink::live() const
{
    return App().Offline != -1;
}

void MainPortLink::write(const QString& text)
{
    // Offline nothing is counted either, so later queries have no replies to wait for.
    if (!live())
        return;
    linepoll::WriteBytes(MainPort(), ToLatin1(text));
    unanswered_ += CommandsIn(text);
}

void MainPortLink::awaitUnanswered()
{
    if (unanswered_ <= 0)
        return;
    LineBusyGuard busy;
    int prompts = 0;
    linepoll::PollRules rules;
    rules.interval = kUnansweredPoll;
    rules.first = linepoll::FirstPoll::AtOnce;
    rules.silentAbove = int(kUnansweredBound / kUnansweredPoll);
    rules.cap = linepoll::Clock::now() + kUnansweredBound;
    rules.onBytes = [&](const QByteArray& bytes) {
        // The replies may come in several pieces, so the prompts are added up over all calls.
        prompts += PromptsIn(bytes);
        return prompts >= unanswered_;
    };
    rules.completeAtPoll = [&] { return prompts >= unanswered_; };
    linepoll::PollForReply(MainPort(), rules);
    // Cleared even when the bound ran out: a reply that never comes delays one query, not each one
    // after it.
    unanswered_ = 0;
}

QString MainPortLink::query(const QString& command)
{
    awaitUnanswered();
    return SendCmd(command);
}

QString MainPortLink::queryHandlingEvents(const QString& command, const std::function<bool()>& left)
{
    awaitUnanswered();
    return SendCmdPumping(command, left);
}

void MainPortLink::pause(int ms)
{
    if (ms > 0)
        SleepPumping(ms);
    else
        QCoreApplication::processEvents();
}

bool MainPortLink::stopRequested() const
{
    return stopRequested_ && stopRequested_();
}

void MainPortLink::discardInput()
{
    awaitUnanswered();
    FlushComm();
}

QString MainPortLink::readWaiting()
{
    return FromLatin1(linepoll::ReadChunk(MainPort()));
}

WaitResult WaitForMotionEnd(TeachLink& link, const MotionPoll& poll)
{
    if (!link.live())
        return WaitResult::Met;
    for (;;) {
        if (link.stopRequested())
            return WaitResult::Stopped;
        // FLAG is set to 1 first, so if the second assignment does not take effect the value still
        // reads as moving, not as finished.
        link.write(QString("FLAG=1\r\nFLAG=") + poll.expression + "\r\n");
        link.pause(poll.pauseBeforeQuery);
        // The pause lets the window handle events, so a stop may have been asked for since the
        // test above.
        if (link.stopRequested())
            return WaitResult::Stopped;
        const QString reply = link.query("FLAG=?");
        if (reply.isEmpty())
            return WaitResult::NoReply;
        if (!(Basic::Val(reply) > 0))
            return WaitResult::Met;
        link.pause(poll.pauseBetween);
    }
}

WaitResult WaitForInput(TeachLink& link, int input)
{
    if (!link.live())
        return WaitResult::Met;
    for (;;) {
        if (link.stopRequested())
            return WaitResult::Stopped;
        // The sign only selects the level to wait for: -3 asks for input 3 and is met once that
        // reads 0.
        link.send("INP=@IN[" + QString::number(std::abs(input)) + "]");
        link.pause(200);
        if (link.stopRequested())
            return WaitResult::Stopped;
        const QString reply = link.query("INP=?");
        if (reply.isEmpty())
            return WaitResult::NoReply;
        const bool high = ParseInt(reply) > 0;
        if (input > 0 ? high : !high)
            return WaitResult::Met;
        link.pause(20);
    }
}

void StopUnanswered(TeachLink& link)
{
    // Sent before the message box, so the stop does not wait for the user's answer.
    link.send("ST");
    MsgBox("Controller is not responding, motion is stopped !!!", MsgButtons::Ok, MsgIcon::Information,
           TeachMessageTitle);
}
