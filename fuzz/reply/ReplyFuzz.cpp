// Feeds arbitrary bytes to the link's reply handling: ParseInt and CommaField
// over the bytes as a reply, and the upload framing over the bytes cut into
// chunks at each byte 255, as the polls would read them.
#include "core/link/LinkRoutines.h"
#include "core/link/UploadListing.h"
#include "core/text/Latin1.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void parse(const QString& reply)
{
    // The first character is only the sign's place.
    const QString rest = reply.mid(1);
    const int positive = ParseInt(u' ' + rest);
    const int negative = ParseInt(u'-' + rest);
    if (positive != 0 && negative != -positive)
        std::abort();
    if (!reply.contains(u'\r') && ParseInt(reply) != 0)
        std::abort();
    for (int n = -1; n <= 4; ++n) {
        const QString field = CommaField(n, reply);
        if (field.contains(u',') || !reply.contains(field) || (n < 1 && !field.isEmpty()))
            std::abort();
    }
}

void upload(const QByteArray& bytes)
{
    UploadListing listing;
    bool ended = false;
    for (const QByteArray& chunk : bytes.split('\xff'))
        if ((ended = listing.Take(chunk)))
            break;
    const FramedUpload framed = listing.Frame();
    if (framed.leadingPrompts < 0 || framed.program.startsWith(':') || (ended && framed.program.contains('\x1a')))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    parse(FromLatin1(bytes));
    upload(bytes);
    return 0;
}
