#include "core/text/LineBound.h"

#include "core/text/WordSearch.h"

#include <QVarLengthArray>

#include <algorithm>

bool StretchesWithinBound(QStringView text, QStringView separators)
{
    // No stretch is longer than the whole text.
    if (text.size() <= kLongestFileLine)
        return true;
    // The next place of each separator character at or after the stretch's
    // start, searched for again only once the stretch has passed it, so the
    // text is read once for each separator character.
    QVarLengthArray<qsizetype, 4> next(separators.size(), -1);
    for (qsizetype start = 0;;) {
        qsizetype end = text.size();
        for (qsizetype i = 0; i < separators.size(); ++i) {
            if (next[i] < start) {
                const qsizetype found = WordSearch::Find(text, separators[i].unicode(), start);
                next[i] = found < 0 ? text.size() : found;
            }
            end = std::min(end, next[i]);
        }
        if (end - start > kLongestFileLine)
            return false;
        if (end == text.size())
            return true;
        start = end + 1;
    }
}
