#include "core/text/LineBound.h"

bool StretchesWithinBound(QStringView text, QStringView separators)
{
    qsizetype stretch = 0;
    for (const QChar c : text) {
        if (separators.contains(c))
            stretch = 0;
        else if (++stretch > kLongestFileLine)
            return false;
    }
    return true;
}
