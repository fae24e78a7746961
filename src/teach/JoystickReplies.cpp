/*
 * Strips one mark per pass until neither end has one, and checks a number before casting it.
 */
#include "teach/JoystickReplies.h"

#include "core/text/NumberValue.h"

#include <cmath>

QString TrimmedJoystickReply(QString reply)
{
    for (;;) {
        if (reply.startsWith(':') || reply.startsWith('?'))
            reply.remove(0, 1);
        else if (reply.endsWith(':'))
            reply.chop(1);
        else
            return reply;
    }
}

int JoystickPointCount(const QString& reply)
{
    const double value = Basic::LeadingNumber(reply);
    // The test comes before the cast: 256 passes, while 2.5 and 257 give -1.
    if (value != std::floor(value) || value < 0 || value > 256)
        return -1;
    return static_cast<int>(value);
}
