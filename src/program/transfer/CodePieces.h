#pragma once
// How the generated source is cut for the download and for the trace list.
#include <QString>
#include <QStringList>

// Cuts the next piece off the front of `rest`: one line with its CR and the
// character after it (its LF), or the first character alone when no CR is
// left.
QString TakeDownloadPiece(QString& rest);

// The progress bar before piece `piece` (0 for the first): the pieces go in
// cycles of 252, and the bar shows 0 before the first two pieces of a cycle
// and one less than the piece's place in the cycle (counted from 0) before
// each later one, so 1 before the third and 250 before the 252nd.
int DownloadProgressValue(int piece);

// The rows of the trace list: the text cut at each CR, the LF after it
// dropped, while more than one character is left; a rest of two or more
// characters without CR is the last row.
QStringList TraceRows(const QString& code);
