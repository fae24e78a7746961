#pragma once
// Exact (case-sensitive) substring search for the short words that list rows
// and code lines are tested for. The rebuild and the reading of a program ask
// this many thousand times a second: the first character is found by the
// library's vectorised character scan and only there is the rest compared, so
// a search costs little more than a pass over the text and never converts or
// copies the word.
#include <QLatin1String>
#include <QStringView>

namespace WordSearch {

namespace Detail {

inline char16_t unit(QLatin1String word, qsizetype i)
{
    return char16_t(uchar(word.data()[i]));
}

inline char16_t unit(QStringView word, qsizetype i)
{
    return word.utf16()[i];
}

template <typename Word>
qsizetype find(QStringView text, Word word, qsizetype from)
{
    const qsizetype n = word.size();
    if (from < 0)
        from = 0;
    if (n == 0)
        return from <= text.size() ? from : -1;
    const char16_t* chars = text.utf16();
    const QChar first(unit(word, 0));
    const qsizetype lastStart = text.size() - n;
    while (from <= lastStart) {
        const qsizetype at = text.indexOf(first, from);
        if (at < 0 || at > lastStart)
            return -1;
        qsizetype k = 1;
        while (k < n && chars[at + k] == unit(word, k))
            ++k;
        if (k == n)
            return at;
        from = at + 1;
    }
    return -1;
}

}  // namespace Detail

// Index of the first `word` in `text` at or after `from`, -1 when none; an
// empty word is found at `from`.
inline qsizetype Find(QStringView text, QLatin1String word, qsizetype from = 0)
{
    return Detail::find(text, word, from);
}

inline qsizetype Find(QStringView text, QStringView word, qsizetype from = 0)
{
    return Detail::find(text, word, from);
}

inline bool Holds(QStringView text, QLatin1String word)
{
    return Find(text, word) >= 0;
}

inline bool Holds(QStringView text, QStringView word)
{
    return Find(text, word) >= 0;
}

}  // namespace WordSearch
