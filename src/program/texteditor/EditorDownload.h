#pragma once
// The editor's download of its text as the controller's program: the running
// check, the question, the comparison with the program in memory, "DL", the
// lines 20 ms apart (a line beginning "REM" left out), the end mark and the
// echo switched on again. Talks through the link routines on the main port.
#include <QString>

#include <functional>
#include <optional>

struct EditorLine {
    QString text;       // the line with its CR LF
    bool last = false;  // no CR was left: the rest of the text, CR LF appended
};

// Cuts the next line off the front of the working copy: up to its first CR
// and the character after it, or, when no CR is left, the whole rest with
// CR LF appended. Nothing while at most one character is left.
std::optional<EditorLine> TakeEditorLine(QString& rest);

// A line beginning "REM" is not sent.
bool LineIsSent(const QString& line);

// What the editor window shows while the download runs.
struct DownloadProgress {
    std::function<void()> start;     // the progress box emptied and shown
    std::function<void()> lineSent;  // "||" more in the progress box
    std::function<void()> end;       // the progress box hidden
};

// Downloads `text` (upper case already). Asks before anything is written to
// the program memory; a failed comparison upload or a failed write ends the
// download with a message.
void DownloadEditorText(const QString& text, const DownloadProgress& progress);
