#pragma once
// Exact (case-sensitive) substring search for the short words that list rows
// and code lines are tested for. The rebuild and the reading of a program ask
// this many thousand times a second: one pass over the text compares the
// rest of the word only where its first character stands, and the word is
// never converted or copied.
#include <QLatin1String>
#include <QStringView>
#include <QtGlobal>

#include <cstring>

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

// Index of the first `ch` in chars[from, end), `end` when there is none,
// read four characters at once in one 64-bit word: a 16-bit lane of
// word ^ pattern is zero where `ch` stands, and (x - ones) & ~x & highs is not
// zero exactly when some lane of x is.
inline qsizetype scanGroups(const char16_t* chars, qsizetype from, qsizetype end, char16_t ch)
{
    constexpr quint64 ones = 0x0001000100010001ULL;
    constexpr quint64 highs = 0x8000800080008000ULL;
    const quint64 pattern = ones * ch;
    for (; end - from >= 4; from += 4) {
        quint64 word;
        std::memcpy(&word, chars + from, sizeof word);
        const quint64 x = word ^ pattern;
        if ((x - ones) & ~x & highs)
            break;
    }
    while (from < end && chars[from] != ch)
        ++from;
    return from;
}

constexpr qsizetype kLongStretch = 128;

// The same for any stretch. A row's next character is mostly near, and the
// inline scan finds it sooner than a call into the library; past a row's
// length (a statement's whole text) the library's vectorised scan is quicker.
inline qsizetype findUnit(const char16_t* chars, qsizetype from, qsizetype end, char16_t ch)
{
    const qsizetype near = qMin(end, from + kLongStretch);
    const qsizetype at = scanGroups(chars, from, near, ch);
    if (at < near || near >= end)
        return at;
    const qsizetype far = QStringView(chars + near, end - near).indexOf(QChar(ch));
    return far < 0 ? end : near + far;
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
    const char16_t first = unit(word, 0);
    const qsizetype lastStart = text.size() - n;
    for (qsizetype at = from; at <= lastStart; ++at) {
        at = findUnit(chars, at, lastStart + 1, first);
        if (at > lastStart)
            return -1;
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

// Index of the first `ch` in `text` at or after `from`, -1 when none.
inline qsizetype Find(QStringView text, char16_t ch, qsizetype from = 0)
{
    const qsizetype at = Detail::findUnit(text.utf16(), qMax<qsizetype>(from, 0), text.size(), ch);
    return at < text.size() ? at : -1;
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
