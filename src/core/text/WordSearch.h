#pragma once
// Exact (case-sensitive) substring search for the short words that list rows
// and code lines are tested for. The rebuild and the reading of a program ask
// this many thousand times a second: one pass over the text compares the
// rest of the word only where its first character stands, and the word is
// never converted or copied.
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

constexpr qsizetype kLongStretch = 64;

template <typename Word>
qsizetype find(QStringView text, Word word, qsizetype from)
{
    const qsizetype n = word.size();
    if (from < 0)
        from = 0;
    if (n == 0)
        return from <= text.size() ? from : -1;
    const char16_t* chars = text.utf16();
    const char16_t first = unit(word, 0);
    const qsizetype lastStart = text.size() - n;
    for (qsizetype at = from; at <= lastStart; ++at) {
        // Over a long stretch the library's vectorised scan finds the first
        // character sooner; over a short one its call costs more than it saves.
        if (lastStart - at >= kLongStretch) {
            at = text.indexOf(QChar(first), at);
            if (at < 0 || at > lastStart)
                return -1;
        } else if (chars[at] != first) {
            continue;
        }
        qsizetype k = 1;
        while (k < n && chars[at + k] == unit(word, k))
            ++k;
        if (k == n)
            return at;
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
