/*
 * Sends the editor's text to the controller as its program, over the main port. DownloadEditorText
 * holds the line for the whole exchange, asks, uploads the program in memory to compare it, then
 * lets sendLines cut the text up with TakeEditorLine and write it line by line. Once
 * progress.start has run, every way out calls progress.end.
 */
#include "program/texteditor/EditorDownload.h"

#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/text/Latin1.h"
#include "program/texteditor/FileEditorText.h"
#include "program/transfer/ThreadStatus.h"

namespace {

constexpr int LinePauseMs = 20;
const QLatin1String CRLF("\r\n");

bool write(const QByteArray& bytes)
{
    return linepoll::WriteBytes(MainPort(), bytes);
}

bool ask(const QString& question, std::optional<MsgResult> defaultButton = std::nullopt)
{
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::None, QString(), defaultButton) == MsgResult::Yes;
}

// The body: every line of the text but the REM lines, 20 ms apart. False
// when a write failed.
bool sendLines(const QString& text, const DownloadProgress& progress)
{
    QString rest = text;
    while (const std::optional<EditorLine> line = TakeEditorLine(rest)) {
        // A REM line is skipped only in the writing: it still advances the progress and takes its
        // pause.
        if (LineIsSent(line->text) && !write(ToLatin1(line->text)))
            return false;
        // Only a rest without a CR sets this. A text ending in CR LF leaves an empty rest instead,
        // and the loop condition ends the loop.
        if (line->last)
            break;
        progress.lineSent();
        SleepPumping(LinePauseMs);
    }
    return true;
}

}  // namespace

std::optional<EditorLine> TakeEditorLine(QString& rest)
{
    // What is left after the last CR LF is a line of its own, unless it is a
    // lone CR or LF.
    if (rest.isEmpty() || rest == QLatin1String("\r") || rest == QLatin1String("\n"))
        return std::nullopt;
    EditorLine line;
    const qsizetype cr = rest.indexOf(u'\r');
    if (cr < 0) {
        line.text = rest + CRLF;
        line.last = true;
        rest.clear();
        return line;
    }
    // Takes the CR and whatever character follows it: for "A\r\nB" the CR is at 1, so three
    // characters go and "B" stays. left stops at the end of the text when the CR is its last
    // character.
    line.text = rest.left(cr + 2);
    rest.remove(0, line.text.size());
    return line;
}

bool LineIsSent(const QString& line)
{
    return !line.startsWith(QLatin1String("REM"));
}

void DownloadEditorText(const QString& text, const DownloadProgress& progress)
{
    if (text.isEmpty()) {
        MsgBox(FileEditorText::NoProgram, MsgButtons::Ok, MsgIcon::Information, FileEditorText::Title);
        return;
    }
    // Held until the function returns, so also while the questions and messages are open.
    LineBusyGuard busy;
    progress.start();
    // Thread 0 counts as running; a negative number means that none is.
    const bool running = FirstRunningThread() >= 0;
    if (!ask(running ? FileEditorText::RunningQuestion : FileEditorText::OverwriteQuestion)) {
        progress.end();
        return;
    }
    write("EO 0\r\n");
    const UploadResult memory = UploadProgram();
    if (!memory.ok) {
        progress.end();
        MsgBox(FileEditorText::downloadCompareFailed(memory.error), MsgButtons::Ok, MsgIcon::Information,
               FileEditorText::Title);
        return;
    }
    // The second question comes only when memory already holds exactly this text, and its default
    // button is No.
    if (memory.program == text && !ask(FileEditorText::SameProgramQuestion, MsgResult::No)) {
        progress.end();
        return;
    }
    // When "DL" cannot be written, no line of the text follows.
    const bool sent = write("DL\r\n") && sendLines(text, progress);
    // Fetched before the closing writes and ClearErr, so that the message tells of the failure in
    // the body.
    const QString failure = sent ? QString() : PendingLinkError();
    // The end mark goes out after a failed body as well.
    write("\x04\x1a\r\n");
    write("EO 1\r\n");
    ClearErr(0);
    FlushComm();
    progress.end();
    if (!sent)
        MsgBox(FileEditorText::downloadWriteFailed(failure), MsgButtons::Ok, MsgIcon::Information,
               FileEditorText::Title);
}
