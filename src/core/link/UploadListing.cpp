#include "core/link/UploadListing.h"

namespace {

const char kEndOfFile = 26;
// The echo of the "EO 0" that callers send just before, when the controller
// still echoed it.
const QByteArray kEchoOffEcho = "EO 0\r\n";
const int kTailLength = 4;

} // namespace

bool UploadListing::Take(const QByteArray& chunk)
{
    listing_ += chunk;
    return chunk.endsWith(':') && listing_.contains(kEndOfFile);
}

FramedUpload UploadListing::Frame() const
{
    FramedUpload framed;
    QByteArray text = listing_;
    if (text.startsWith(kEchoOffEcho))
        text.remove(0, kEchoOffEcho.size());
    if (const qsizetype end = text.indexOf(kEndOfFile); end >= 0)
        text.truncate(end);
    while (framed.leadingPrompts < text.size() && text[framed.leadingPrompts] == ':')
        ++framed.leadingPrompts;
    text.remove(0, framed.leadingPrompts);
    if (text.size() > kTailLength)
        text.chop(kTailLength);
    framed.program = text;
    return framed;
}
