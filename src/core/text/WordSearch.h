#pragma once
// Exact (case-sensitive) substring search for the short words that list rows
// and code lines are tested for. The rebuild and the reading of a program ask
// this many thousand times a second: one pass over the text, eight places at
// a time, and the word is never converted or copied.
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

// Eight characters at once in one vector: GCC and Clang compile these lanes
// to the processor's vector instructions (SSE2 on x86-64). A lane is read by
// its index, so the order of bytes in memory does not matter.
typedef quint16 Lanes __attribute__((vector_size(16)));
constexpr qsizetype kLanes = 8;

inline Lanes load(const char16_t* chars)
{
    Lanes lanes;
    std::memcpy(&lanes, chars, sizeof lanes);
    return lanes;
}

inline Lanes repeated(char16_t ch)
{
    return Lanes{ch, ch, ch, ch, ch, ch, ch, ch};
}

// Whether any lane of a comparison's result is set.
template <typename Mask>
inline bool any(Mask mask)
{
    quint64 halves[2];
    static_assert(sizeof mask == sizeof halves);
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Index of the first `ch` in chars[from, end), `end` when there is none.
inline qsizetype findUnit(const char16_t* chars, qsizetype from, qsizetype end, char16_t ch)
{
    const Lanes pattern = repeated(ch);
    for (; end - from >= kLanes; from += kLanes) {
        const auto equal = load(chars + from) == pattern;
        if (!any(equal))
            continue;
        for (qsizetype lane = 0;; ++lane)
            if (equal[lane])
                return from + lane;
    }
    while (from < end && chars[from] != ch)
        ++from;
    return from;
}

// The word's place is a place where both its first and its last character
// stand: eight places are tested at once for both, and only a place that
// passes both has the rest of the word compared, so a common first letter
// costs next to nothing.
template <typename Word>
qsizetype find(QStringView text, Word word, qsizetype from)
{
    const qsizetype n = word.size();
    if (from < 0)
        from = 0;
    if (n == 0)
        return from <= text.size() ? from : -1;
    const char16_t* chars = text.utf16();
    const qsizetype lastStart = text.size() - n;
    if (from > lastStart)
        return -1;
    const char16_t first = unit(word, 0);
    const char16_t last = unit(word, n - 1);
    const auto middleMatches = [&](qsizetype at) {
        for (qsizetype k = 1; k < n - 1; ++k)
            if (chars[at + k] != unit(word, k))
                return false;
        return true;
    };

    qsizetype at = from;
    const Lanes firsts = repeated(first);
    const Lanes lasts = repeated(last);
    const auto candidates = [&](qsizetype place) {
        return (load(chars + place) == firsts) & (load(chars + place + n - 1) == lasts);
    };
    // Sixteen places a turn over a long text, where most turns find none:
    // the last characters are looked at only where a first one stands.
    for (; lastStart - at >= 2 * kLanes - 1; at += 2 * kLanes) {
        const auto lowFirst = load(chars + at) == firsts;
        const auto highFirst = load(chars + at + kLanes) == firsts;
        if (!any(lowFirst | highFirst))
            continue;
        const auto low = lowFirst & (load(chars + at + n - 1) == lasts);
        const auto high = highFirst & (load(chars + at + kLanes + n - 1) == lasts);
        if (!any(low | high))
            continue;
        for (qsizetype lane = 0; lane < kLanes; ++lane)
            if (low[lane] && middleMatches(at + lane))
                return at + lane;
        for (qsizetype lane = 0; lane < kLanes; ++lane)
            if (high[lane] && middleMatches(at + kLanes + lane))
                return at + kLanes + lane;
    }
    for (; lastStart - at >= kLanes - 1; at += kLanes) {
        const auto both = candidates(at);
        if (!any(both))
            continue;
        for (qsizetype lane = 0; lane < kLanes; ++lane)
            if (both[lane] && middleMatches(at + lane))
                return at + lane;
    }
    for (; at <= lastStart; ++at)
        if (chars[at] == first && chars[at + n - 1] == last && middleMatches(at))
            return at;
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
