#pragma once
// The shared routines of the controller link. Commands are ASCII text with
// CR LF; the controller ends every reply with the prompt ":" and marks an
// error with "?". The routines block the calling thread while they wait and
// handle no window events meanwhile (but SendCmdPumping, for a window's long
// wait); each one holds the line-busy guard (core/link/LineBusy.h) for as
// long as it runs.
#include "core/link/SerialLine.h"
#include "core/platform/MessageBox.h"

#include <QString>

#include <chrono>
#include <functional>

// Queries the controller on the main port: discards waiting input, writes
// the command with CR LF and returns the reply without its leading ":" and
// "?" and its trailing ":" (a value reply keeps its leading blank and its
// CR LF: " 1000.0000\r\n"). Without a reply it sends the command once more,
// then asks "Controller is not responding or serial communication error !!!"
// (Abort, Retry, Ignore): Abort ends the program, Retry and Ignore return ""
// (Retry after discarding waiting input). A line that keeps sending without
// completing a reply is given up after 5 s, with the same question.
// On a lost line (SerialLine::isLost) the question is asked once for the
// loss; the queries after it return "" at once.
QString SendCmd(const QString& command);

// SendCmd for a window's long wait: the same bytes, resend and question, but
// the event loop runs while it waits for the reply, and once `stopped`
// holds the exchange ends at once with "", without its question.
QString SendCmdPumping(const QString& command, const std::function<bool()>& stopped = {});

// How long SendCmd waits for a reply before its question: both sendings'
// polls without an answer.
std::chrono::milliseconds SendCmdSilenceTime();

// The question of SendCmd; Abort ends the program. Only its buttons answer
// it, and Enter answers Retry.
MsgResult AskNotResponding();

// Asks the question for a lost line unless it was asked for this loss already.
void ReportLineLoss(SerialLine* port);

// Makes sure the main port exists (the main-port provider creates the main
// form when needed), then drops every waiting input byte.
void FlushComm();

// The whole number of a reply: -1 times when the first character is "-"; the
// decimal digits from the second character up to the first CR, every other
// character skipped; 0 when there is no CR or the number does not fit into
// 32 bits.
int ParseInt(const QString& reply);

// The text after the n-th comma up to the next comma or the end; "" when
// there are fewer than n commas and for n below 1.
QString CommaField(int n, const QString& text);

struct UploadResult {
    bool ok = false;
    QString program;  // the program in the controller's memory when ok
    QString error;    // why the upload failed when not ok
};

// Reads the program in the controller's memory ("UL"): the text up to the
// end-of-file character 26, without a leading echo of "EO 0", leading
// prompts and the listing's four-character tail. Fails when the line cannot
// be written, when 10 s pass without a byte, or when the upload has not
// ended after 30 s.
UploadResult UploadProgram();

// Probes for the controller on the main port ("TR0", the characters 4 and
// 17, then 1 s for the answer); sets App().Offline to 0 on an answer and to
// -1 on silence.
bool DetectCntlr();

// The same probe on the start-up's own port, with 100 ms for the answer.
bool DetectCntlrAtStart(SerialLine& probePort);

// The error that a link routine last met and ignored (a write that failed),
// "" when none is pending.
QString PendingLinkError();

// Clears the pending error; the number is not looked at.
void ClearErr(int errorNumber);
