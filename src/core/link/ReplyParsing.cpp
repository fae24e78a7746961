/*
 * Pulls numbers and fields out of reply text; a reply that doesn't fit gives 0 or an empty string.
 */
#include "core/link/LinkRoutines.h"

#include <cstdint>

int ParseInt(const QString& reply)
{
    const qsizetype end = reply.indexOf('\r');
    if (end < 0)
        return 0;
    const bool negative = reply.startsWith('-');
    // The first character is the sign's place, never a digit.
    std::int64_t value = 0;
    const std::int64_t limit = negative ? std::int64_t(INT32_MAX) + 1 : INT32_MAX;
    // Starting at 1 makes "-12\r" give -12 but "12\r" give 2; other characters are skipped, so "
    // 1.5\r" gives 15.
    for (qsizetype i = 1; i < end; ++i) {
        const char16_t c = reply[i].unicode();
        if (c < u'0' || c > u'9')
            continue;
        value = value * 10 + (c - u'0');
        // Testing after each digit keeps value far below 64-bit overflow.
        if (value > limit)
            return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

// Fields count from the first comma: for "a,b,c", n = 1 gives "b".
QString CommaField(int n, const QString& text)
{
    if (n < 1)
        return QString();
    qsizetype comma = -1;
    for (int i = 0; i < n; ++i) {
        comma = text.indexOf(',', comma + 1);
        if (comma < 0)
            return QString();
    }
    const qsizetype next = text.indexOf(',', comma + 1);
    return text.mid(comma + 1, next < 0 ? -1 : next - comma - 1);
}
