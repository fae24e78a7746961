// EXECUTE with the trace of the running line, HALT and Program Status.
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "program/files/SourceGeneration.h"
#include "program/transfer/CodePieces.h"
#include "program/transfer/ProgramTransfer.h"
#include "program/transfer/ThreadStatus.h"
#include "program/transfer/TransferText.h"
#include "tools/state/ToolsState.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

using linepoll::WriteBytes;

namespace {

// A letter or an error mark: any character above "9".
bool holdsError(const QString& reply)
{
    // An empty reply holds no error.
    for (const QChar c : reply)
        if (c > u'9')
            return true;
    return false;
}

// The "TC 1" reply of a thread that ended without an error.
bool cleanStop(const QString& tellCode)
{
    // Mid counts from 1, so this compares the second to fourth characters of the reply.
    return tellCode.contains(QLatin1String("1 Unrecognized")) || Basic::Mid(tellCode, 2, 3) == QLatin1String("000");
}

// A query of the trace waits seconds on a silent line: meanwhile the windows
// repaint and only the program window takes input.
class WaitHold {
public:
    explicit WaitHold(TransferWindow& window)
        : window_(window)
    {
        window_.holdInputForWait(true);
    }
    // Releasing in the destructor ends the hold however the query returns.
    ~WaitHold() { window_.holdInputForWait(false); }
    WaitHold(const WaitHold&) = delete;
    WaitHold& operator=(const WaitHold&) = delete;

private:
    TransferWindow& window_;
};

}  // namespace

void ProgramTransfer::btnExe_Click()
{
    if (offline())
        return;
    if (MsgBox(TransferText::ExecuteQuestion, MsgButtons::YesNo, MsgIcon::None, TransferText::Title)
        != MsgResult::Yes)
        return;
    {
        // The guard covers only this exchange; traceProgram takes its own.
        LineBusyGuard busy;
        WriteBytes(MainPort(), "\r\n");
        // Gives the answer to the bare line end time to arrive, so that FlushComm removes it
        // before "XQ" goes out and the trace does not read it as its first reply.
        linepoll::Pause(timing_.executeSettle);
        FlushComm();
        WriteBytes(MainPort(), "XQ\r\n");
    }
    window_.pressViewCode();
    traceProgram();
}

void ProgramTransfer::traceChosenThread()
{
    // The trace runs the event loop, so this can be called in the middle of one. The running trace
    // keeps its thread, because its query text is built once at the start.
    if (!traceRunning_)
        traceProgram();
}

void ProgramTransfer::traceProgram()
{
    if (offline())
        return;
    traceRunning_ = true;
    // From here the loop is left by break and not by return, so that the button's earlier state
    // and traceRunning_ are put back at the end.
    const bool executeWasEnabled = window_.executeEnabled();
    window_.setExecuteEnabled(false);
    LineBusyGuard busy;

    const QStringList rows = TraceRows(GenerateSource(state_));
    window_.showTraceList(rows);
    const QByteArray copyLine = "LINE=_XQ" + QByteArray::number(state_.TraceThread) + "\r\n";
    // Closing the program window ends the trace, also in the middle of a
    // query's wait.
    const std::function<bool()> closed = [this] { return !window_.windowOpen(); };
    const auto tellCode = [this, &closed] {
        const WaitHold hold(window_);
        return SendCmdPumping(QStringLiteral("TC 1"), closed);
    };
    // Holds the last listed line reported, for the error message; it is still 0 when the first
    // reply is already an error.
    int line = 0;
    bool ended = false;
    while (!ended) {
        WriteBytes(MainPort(), copyLine);
        // Breaking out leaves ended false, which skips the "TC 1" query below: the terminal or the
        // closing window has ended the trace, not the thread.
        if (Tools().TerminalActive == -1 || closed())
            break;
        QString reply;
        {
            // Input is held for the query only; the pause between polls runs without the hold.
            const WaitHold hold(window_);
            reply = QueryLine(closed);
        }
        if (closed())
            break;
        if (holdsError(reply)) {
            const QString code = tellCode();
            if (!closed())
                MsgBox(TransferText::errorOnLine(line, code));
            break;
        }
        const double reported = std::floor(Basic::Val(reply));
        // The range is tested on the double before the conversion to int. Lines count from 1 and
        // rows from 0: with 40 rows, a reply of 3 selects row 2, while 0, -1 or 41 ends the trace.
        if (reported >= 1 && reported <= rows.size()) {
            line = int(reported);
            window_.selectTraceRow(line - 1);
            pumpFor(timing_.tracePoll);
            continue;
        }
        ended = true;
    }
    if (ended) {
        // Leaving the listed lines does not tell why the thread ended, so the error code is asked
        // for once.
        const QString code = tellCode();
        QCoreApplication::processEvents();
        if (!closed()) {
            // Row -1 clears the selection after a clean end; after an error the last traced row
            // stays selected behind the message.
            if (cleanStop(code))
                window_.selectTraceRow(-1);
            else
                MsgBox(TransferText::errorLeft(code));
        }
    }
    window_.setExecuteEnabled(executeWasEnabled);
    traceRunning_ = false;
}

void ProgramTransfer::btnHalt_Click()
{
    if (offline())
        return;
    LineBusyGuard busy;
    // A running trace is not told of the halt; it goes on until its own query shows the end.
    WriteBytes(MainPort(), "HX\r\nST\r\n");
}

void ProgramTransfer::btnStatus_Click()
{
    if (offline())
        return;
    LineBusyGuard busy;
    // One guard spans the checks of all threads, so no timer poll comes between them.
    for (int thread = 0; thread < ThreadCount; ++thread)
        window_.setThreadStatus(thread, TransferText::threadStatus(thread, ThreadRunning(thread)));
}
