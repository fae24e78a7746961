/*
 * Cuts source text at its carriage returns, for sending and for listing, and turns a piece's
 * number into a progress value.
 */
#include "program/transfer/CodePieces.h"

namespace {

constexpr int ProgressCycle = 252;

}  // namespace

QString TakeDownloadPiece(QString& rest)
{
    const qsizetype cr = rest.indexOf(u'\r');
    // For "SP 100\r\nBG X" cr is 6 and the piece 8 characters; qMin covers a CR that ends the
    // text.
    const qsizetype length = cr < 0 ? 1 : qMin(cr + 2, rest.size());
    const QString piece = rest.left(length);
    rest.remove(0, length);
    return piece;
}

int DownloadProgressValue(int piece)
{
    const int place = piece % ProgressCycle;
    return place < 2 ? 0 : place - 1;
}

QStringList TraceRows(const QString& code)
{
    QStringList rows;
    QString rest = code;
    while (rest.size() > 1) {
        const qsizetype cr = rest.indexOf(u'\r');
        if (cr < 0) {
            rows << rest;
            break;
        }
        rows << rest.left(cr);
        rest.remove(0, cr + 2);
    }
    return rows;
}
