/*
 * Prepares received bytes for the terminal log and finds where the log is to be cut. A receiver
 * carries one flag from piece to piece, so pieces must pass through the same object in the order
 * they arrived.
 */
#include "tools/rules/TerminalLog.h"

#include "core/platform/ProfileIni.h"
#include "core/text/Latin1.h"

namespace {

constexpr int ModelPrefixLength = 5;

void removeFirst(QString& text, QChar c)
{
    const qsizetype at = text.indexOf(c);
    if (at >= 0)
        text.remove(at, 1);
}

} // namespace

TerminalReceiver::TerminalReceiver(const QString& modelPrefix)
    : modelPrefix_(modelPrefix.size() == ModelPrefixLength ? modelPrefix : QString())
{
}

QString TerminalReceiver::take(const QByteArray& bytes)
{
    QString text = FromLatin1(bytes);
    if (!modelPrefix_.isEmpty()) {
        const qsizetype at = text.indexOf(modelPrefix_);
        if (at >= 0)
            text.replace(at, modelPrefix_.size(), "VXL-");
    }
    removeFirst(text, QChar(18));
    removeFirst(text, QChar(22));

    QString lines;
    lines.reserve(text.size());
    for (const QChar c : text) {
        // For "A", CR in one piece and LF, "B" in the next, the CR has already given the line end,
        // so this LF is skipped.
        if (c == '\n' && afterCR_) {
            afterCR_ = false;
            continue;
        }
        afterCR_ = c == '\r';
        lines += c == '\r' ? QChar('\n') : c;
    }
    return lines;
}

QString ModelPrefixSetting()
{
    return GetProfileString("Terminal", "ModelPrefix");
}

std::optional<qsizetype> ClearScreenCut(const QString& log, const QString& lastLineSent)
{
    if (lastLineSent.contains("LS"))
        return std::nullopt;
    const qsizetype marker = log.indexOf(ClearScreenMarker);
    if (marker < 0)
        return std::nullopt;
    // For "A\nMG CLRSCRN\nB" the marker is at 2 and its line end at 12, so the cut is 13 and "B"
    // stays.
    const qsizetype lineEnd = log.indexOf('\n', marker + ClearScreenMarker.size());
    if (lineEnd < 0)
        return std::nullopt;
    return lineEnd + 1;
}
