#pragma once
// Immediate commands whose answers are read: a window writes its commands
// once (never again: a command that moves an axis, sent twice, moves it
// twice) and reads the prompts the controller answers them with, with the
// event loop running. When no prompt comes within SendCmd's silence time
// (a silent line, or one that sends only noise), the not-responding question
// is asked, once per loss: a silent line is not
// asked about again until it has answered, a lost line once (as
// ReportLineLoss). The caller blocks the tool's input meanwhile.
#include <QByteArray>

struct ImmediateAnswer {
    // What waited before the commands and what came after them.
    QByteArray bytes;
    // Whether a prompt came after the commands.
    bool answered = false;
};

// Writes the command lines (each ends CR LF) as they stand and waits until
// one prompt (":" or "?") per line has come, or the silence time has passed.
ImmediateAnswer WriteAndReadPrompts(const QByteArray& lines);
