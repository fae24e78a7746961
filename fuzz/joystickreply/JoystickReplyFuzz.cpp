// Feeds arbitrary bytes to the joystick window's reply readers as a reply:
// a point count is -1 or fits the controller's arrays, and a trimmed reply
// is a part of the reply without its prompts at either end.
#include "core/text/Latin1.h"
#include "teach/JoystickReplies.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = FromLatin1(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const int count = JoystickPointCount(reply);
    if (count < -1 || count > 256)
        std::abort();
    const QString trimmed = TrimmedJoystickReply(reply);
    if (!reply.contains(trimmed) || trimmed.startsWith(u':') || trimmed.startsWith(u'?') || trimmed.endsWith(u':'))
        std::abort();
    return 0;
}
