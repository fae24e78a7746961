#pragma once
// The program window's transfer commands without the window: DOWNLOAD,
// EXECUTE with the trace of the running line, HALT, BURN and Program Status.
// All of it is command traffic on the main port (core/link) from inside the
// command, which holds the line-busy guard throughout so that no timer polls
// the line meanwhile; while the tool is offline every command does nothing.
//
// One ProgramTransfer serves the program window for the whole run (see
// TransferLink); it reaches the window through TransferWindow.
#include "core/state/AppState.h"
#include "program/files/ProgramFilesState.h"
#include "program/model/ProgramState.h"
#include "program/transfer/DownloadedProgram.h"
#include "program/transfer/TransferWindow.h"

#include <QString>

#include <chrono>

struct TransferTiming {
    using ms = std::chrono::milliseconds;
    ms pieceGap { 20 };        // at least this long between two pieces of a download
    ms executeSettle { 100 };  // EXECUTE: after its CR LF, before the waiting input is dropped
    ms tracePoll { 100 };      // between two polls of the traced line
    ms burnPoll { 100 };       // between two reads for the burn's ":"
    ms burnBound { 30000 };    // BURN gives up waiting for its ":" after this
};

class ProgramTransfer {
public:
    ProgramTransfer(TransferWindow& window, ProgramState& state = Prog(), ProgramFilesState& files = ProgFiles(),
                    AppState& app = App(), ProgramSnapshot& downloaded = DownloadedProgram(),
                    TransferTiming timing = {});

    // " DOWN&LOAD": after the empty-program and duplicate-name checks, the
    // thread check, the question, stop and echo off, the comparison with the
    // program in memory, then "DL", the source line by line and the end mark.
    // ProgDownloaded ends true when the controller holds the program (also
    // after a No to downloading the program that is already there), false
    // otherwise. Refused while offline and while a download or burn runs.
    void btnDownload_Click();

    // "E&XECUTE": asks, sends "XQ", shows the code and traces TraceThread.
    void btnExe_Click();
    // Follows the line that thread TraceThread executes in the trace list
    // until it leaves the listed lines, the controller reports an error, the
    // terminal is open or the window closes. EXECUTE is disabled meanwhile.
    void traceProgram();
    // Option > Trace Program > Thread n, after the window has ticked the item
    // and set TraceThread: traces unless a trace runs already.
    void traceChosenThread();
    bool TraceRunning() const { return traceRunning_; }

    // "&HALT PROG": "HX" and "ST" in one write.
    void btnHalt_Click();

    // " &BURN PROG": downloads first unless the controller holds the program
    // (and stops when it still does not), asks, sends "BP" and waits at most
    // burnBound for its ":".
    void btnBurn_Click();

    // Option > "Program Status": captions the four items with the thread check.
    void btnStatus_Click();

    // A change of the program's statements, list rows or header: ProgDownloaded
    // becomes false when the program now differs from the one downloaded.
    // Changes made by a download or burn while it runs are not looked at.
    void programChanged();

private:
    bool download();
    bool transfer(const QString& code);
    bool recordDownload(const ProgramSnapshot& sent);
    void finishDownload();
    bool burn();
    bool offline() const;
    void pumpUntil(std::chrono::steady_clock::time_point until);
    void pumpFor(std::chrono::milliseconds time);

    TransferWindow& window_;
    ProgramState& state_;
    ProgramFilesState& files_;
    AppState& app_;
    ProgramSnapshot& downloaded_;
    TransferTiming timing_;
    bool traceRunning_ = false;
    bool commandRunning_ = false;
};
