#pragma once
// Exact (case-sensitive) substring search for the short words that list rows
// and code lines are tested for. The rebuild and the reading of a program ask
// this many thousand times a second: one pass over the text, eight places at
// a time, and the word is never converted or copied.
#include <QLatin1String>
#include <QStringView>
#include <QtGlobal>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Eight places at once: the mask of the places among chars[0, 8) that hold
// `ch`, one bit a place (bit 2 * i for place i), so the first one is found by
// counting trailing zeros. SSE2 (every x86-64) compares all eight in one
// instruction; elsewhere they are compared one by one to the same mask.
constexpr qsizetype kLanes = 8;

#if defined(__SSE2__)
using Pattern = __m128i;

inline Pattern repeated(char16_t ch)
{
    return _mm_set1_epi16(short(ch));
}

inline unsigned equalMask(const char16_t* chars, Pattern pattern)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, pattern))) & 0x5555u;
}
#else
using Pattern = char16_t;

inline Pattern repeated(char16_t ch)
{
    return ch;
}

inline unsigned equalMask(const char16_t* chars, Pattern pattern)
{
    unsigned mask = 0;
    for (qsizetype lane = 0; lane < kLanes; ++lane)
        if (chars[lane] == pattern)
            mask |= 1u << (2 * lane);
    return mask;
}
#endif

inline qsizetype lowestPlace(unsigned mask)
{
    return std::countr_zero(mask) / 2;
}

// Index of the first `ch` in chars[from, end), `end` when there is none.
inline qsizetype findUnit(const char16_t* chars, qsizetype from, qsizetype end, char16_t ch)
{
    const Pattern pattern = repeated(ch);
    for (; end - from >= kLanes; from += kLanes)
        if (const unsigned mask = equalMask(chars + from, pattern))
            return from + lowestPlace(mask);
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
    const Pattern firsts = repeated(first);
    const Pattern lasts = repeated(last);
    // The places of `mask`, counted from `base`, in order until one holds the word.
    const auto placeOfWord = [&](qsizetype base, unsigned mask) -> qsizetype {
        for (; mask != 0; mask &= mask - 1)
            if (middleMatches(base + lowestPlace(mask)))
                return base + lowestPlace(mask);
        return -1;
    };
    const auto candidates = [&](qsizetype base) {
        return equalMask(chars + base, firsts) & equalMask(chars + base + n - 1, lasts);
    };

    qsizetype at = from;
    // Sixteen places a turn over a long text, where most turns find none:
    // the last characters are looked at only where a first one stands.
    for (; lastStart - at >= 2 * kLanes - 1; at += 2 * kLanes) {
        const unsigned low = equalMask(chars + at, firsts);
        const unsigned high = equalMask(chars + at + kLanes, firsts);
        if ((low | high) == 0)
            continue;
        const unsigned both = (low & equalMask(chars + at + n - 1, lasts))
            | (high & equalMask(chars + at + kLanes + n - 1, lasts)) << 16;
        if (const qsizetype place = placeOfWord(at, both); place >= 0)
            return place;
    }
    for (; lastStart - at >= kLanes - 1; at += kLanes)
        if (const qsizetype place = placeOfWord(at, candidates(at)); place >= 0)
            return place;
    if (at > lastStart)
        return -1;
    // The places left over are the end of the last block of eight that fits
    // in the text; when the text has no such block they are tested singly.
    if (lastStart - from >= kLanes - 1) {
        const qsizetype base = lastStart - (kLanes - 1);
        return placeOfWord(base, candidates(base) & (~0u << (2 * (at - base))));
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
