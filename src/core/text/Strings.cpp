/*
 * Cuts, searches, trims and changes the case of text for callers that count characters from 1, by
 * turning their positions into the 0-based ones of QString and QStringView. Left and the Mid
 * overloads leave all clipping to SpanIn; InStr passes the forward search to WordSearch, while
 * InStrRev and Replace use Qt's own. The functions share no state and leave their arguments
 * unchanged.
 */
#include "core/text/Strings.h"

#include "core/text/WordSearch.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Basic {

namespace {

// The 0-based place and length of the part of the 1-based span
// [start, start + length - 1] that lies in a text of `size` characters;
// nothing when no character of it does.
std::optional<std::pair<qsizetype, qsizetype>> SpanIn(qsizetype size, qsizetype start, qsizetype length)
{
    if (length <= 0)
        return std::nullopt;
    qsizetype first = std::max<qsizetype>(start, 1);
    // The end is taken from the unclipped start, so places before character 1 use up length: start
    // -1 and length 4 in a text of 10 give characters 1 to 2, returned as {0, 2}.
    qsizetype last = std::min<qsizetype>(start + length - 1, size);
    if (first > last)
        return std::nullopt;
    return std::make_pair(first - 1, last - first + 1);
}

QString Span(const QString& text, qsizetype start, qsizetype length)
{
    const auto span = SpanIn(text.size(), start, length);
    return span ? text.mid(span->first, span->second) : QString();
}

// The first and one past the last character of text that is no blank.
std::pair<qsizetype, qsizetype> Unblanked(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    qsizetype first = 0;
    // Bounded by the end found above, so a text of blanks alone gives {0, 0}.
    while (first < end && text[first] == u' ')
        ++first;
    return {first, end};
}

QChar Latin1Case(QChar ch, bool upper)
{
    const QChar mapped = upper ? ch.toUpper() : ch.toLower();
    // A mapping that leaves Latin-1 is dropped: the capital of U+00FF is U+0178, so U+00FF stays.
    return mapped.unicode() <= 0xFF ? mapped : ch;
}

} // namespace

int Len(const QString& text)
{
    return static_cast<int>(text.size());
}

QString Left(const QString& text, int n)
{
    return Span(text, 1, n);
}

QString Right(const QString& text, int n)
{
    // QString::right returns the whole text for a negative count, so this must come first.
    if (n <= 0)
        return QString();
    return text.right(std::min<qsizetype>(n, text.size()));
}

QString Mid(const QString& text, int start)
{
    return Span(text, start, text.size() - start + 1);
}

QString Mid(const QString& text, int start, int length)
{
    return Span(text, start, length);
}

QStringView Mid(QStringView text, int start, int length)
{
    const auto span = SpanIn(text.size(), start, length);
    return span ? text.mid(span->first, span->second) : QStringView();
}

int InStr(const QString& text, const QString& find)
{
    return InStr(1, text, find);
}

int InStr(int start, const QString& text, const QString& find)
{
    start = std::max(start, 1);
    if (start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    // Find's -1 for no match becomes 0 by the same + 1 that makes a place 1-based.
    return static_cast<int>(WordSearch::Find(text, find, start - 1) + 1);
}

int InStrRev(const QString& text, const QString& find, int start)
{
    const qsizetype end = start == -1 ? text.size() : start;
    if (end < 1 || end > text.size())
        return 0;
    if (find.isEmpty())
        return static_cast<int>(end);
    // Without this the index below would be negative, which lastIndexOf counts from the end of the
    // text.
    if (find.size() > end)
        return 0;
    // The search goes back from the last index at which find still ends by end: "bc" in "abcabc"
    // with start 5 begins at index 3 and gives 2.
    return static_cast<int>(text.lastIndexOf(find, end - find.size(), Qt::CaseSensitive) + 1);
}

QString UCase(const QString& text)
{
    QString result = text;
    for (QChar& ch : result)
        ch = Latin1Case(ch, true);
    return result;
}

QString LCase(const QString& text)
{
    QString result = text;
    for (QChar& ch : result)
        ch = Latin1Case(ch, false);
    return result;
}

QString LTrim(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    return text.mid(first);
}

QString RTrim(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString Trim(const QString& text)
{
    const auto [first, end] = Unblanked(text);
    return text.mid(first, end - first);
}

QStringView Trim(QStringView text)
{
    const auto [first, end] = Unblanked(text);
    return text.mid(first, end - first);
}

QString Space(int n)
{
    return String(n, u' ');
}

QString String(int n, QChar ch)
{
    return n > 0 ? QString(n, ch) : QString();
}

QString Replace(const QString& text, const QString& find, const QString& with)
{
    // QString::replace would insert the replacement around every character for an empty find.
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, with, Qt::CaseSensitive);
}

QString Chr(int code)
{
    if (code < 0 || code > 0xFF)
        return QString();
    return QString(QChar(code));
}

int Asc(const QString& text)
{
    // The UTF-16 unit can exceed 255, and Chr gives "" for such a code.
    return text.isEmpty() ? 0 : text[0].unicode();
}

} // namespace Basic
