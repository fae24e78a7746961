#include "core/text/LineBound.h"

bool StretchesWithinBound(QStringView text, QStringView separators)
{
    // No stretch is longer than the whole text.
    if (text.size() <= kLongestFileLine)
        return true;
    qsizetype stretch = 0;
    const auto separator = [separators](QChar c) {
        for (const QChar s : separators)
            if (c == s)
                return true;
        return false;
    };
    for (const QChar c : text) {
        if (separator(c))
            stretch = 0;
        else if (++stretch > kLongestFileLine)
            return false;
    }
    return true;
}
