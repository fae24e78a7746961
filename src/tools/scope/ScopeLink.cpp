/*
 * Talks to the controller for the scope: sends the recording program, asks for its status values
 * and reads a recorded array back. Text goes out as Latin-1 through write(), and each exchange
 * holds a LineBusyGuard until it returns. The upload gathers the raw reply piece by piece and
 * hands it to ParseUpload only once its end has been found.
 */
#include "tools/scope/ScopeLink.h"

#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/state/AppState.h"
#include "core/text/Latin1.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeSetup.h"
#include "tools/scope/UploadParse.h"

using namespace linepoll;

namespace {

const milliseconds PollInterval{100};
const milliseconds RecordingPause{200};
// Manual tuning's copy takes a lone "?" as the end only after this many polls.
const int ErrorReplyAfter = 100;

void write(const QString& text)
{
    WriteBytes(MainPort(), ToLatin1(text));
}

bool lossReported(const SerialLine* port)
{
    return port && port->lossReported();
}

} // namespace

void DownloadRecProg(const QString& messageTitle)
{
    const ScopeSlot& slot = Scope();
    if (App().ScopeSetCount < 1) {
        MsgBox("Please first select data under setup !!!", MsgButtons::Ok, MsgIcon::Information, messageTitle);
        return;
    }
    if (slot.ScopeTrigger < 0)
        return;
    LineBusyGuard busy;
    write(RecordProgramText(slot, App().ScopeSetCount) + DownloadEndMark());
    FlushComm();
    write("XQ #REC,3\r\n");
    // Set as soon as the start command is written; no reply is read here, so it does not prove
    // that the program runs.
    Scope().ScopeRecorded = -1;
}

bool CheckTriggerFired()
{
    LineBusyGuard busy;
    return ParseInt(SendCmdPumping("RC_FLG=?")) > 0;
}

bool CheckRecording(const std::function<bool()>& stopped)
{
    LineBusyGuard busy;
    // The pause comes before the question whatever stopped says, since only the question is given
    // it.
    SleepPumping(int(RecordingPause.count()));
    return ParseInt(SendCmdPumping("RC?", stopped)) > 0;
}

UploadEnd UploadChannel(const QString& operand, PlotData& graph, UploadCopy copy, const std::function<bool()>& stopped)
{
    LineBusyGuard busy;
    FlushComm();
    SerialLine* port = MainPort();
    if (stopped && stopped())
        return UploadEnd::Stopped;
    if (lossReported(port))
        return UploadEnd::Failed;
    write("QU R" + operand + "[]\r\n");
    // Polls count whether they bring bytes or not: 500 samples give a cap of 1500, about 150 s on
    // a silent line.
    const int cap = 3 * Scope().ScopeSamples;
    QByteArray reply;
    int polls = 0;
    for (;;) {
        if (stopped && stopped())
            return UploadEnd::Stopped;
        if (lossReported(port))
            return UploadEnd::Failed;
        ++polls;
        const QByteArray piece = ReadChunk(port);
        if (!piece.isEmpty()) {
            // The lone "?" is not added to reply, so when nothing came before it the size test
            // below gives Failed.
            if (copy == UploadCopy::Manual && polls > ErrorReplyAfter && piece == "?")
                break;
            reply += piece;
            if (piece.endsWith(':'))
                break;
        } else {
            // Sleeps the poll interval, or less when bytes arrive meanwhile.
            WaitForInputPumping(port, PollInterval, stopped);
        }
        if (polls > cap)
            break;
    }
    // The end must come before the poll that reaches the cap: with 2 samples the cap is 6, and a
    // colon on poll 5 is in time but one on poll 6 is not.
    if (!(polls < cap && reply.size() > 1))
        return UploadEnd::Failed;
    const int end = reply.indexOf(char(26));
    if (end < 0)
        return UploadEnd::Failed;
    // The graph is first touched here, after the last test that can fail; moving this up would
    // lose the old points on a failure.
    graph.ThisPoint = 1;
    for (const float value : ParseUpload(reply.left(end)))
        graph.setGraphData(value);
    return UploadEnd::Uploaded;
}
