#include "core/text/Strings.h"

#include "core/text/WordSearch.h"

#include <algorithm>

namespace Basic {

namespace {

// The part of the 1-based span [start, start + length - 1] that lies in text.
QString Span(const QString& text, qsizetype start, qsizetype length)
{
    if (length <= 0)
        return QString();
    qsizetype first = std::max<qsizetype>(start, 1);
    qsizetype last = std::min<qsizetype>(start + length - 1, text.size());
    if (first > last)
        return QString();
    return text.mid(first - 1, last - first + 1);
}

QChar Latin1Case(QChar ch, bool upper)
{
    const QChar mapped = upper ? ch.toUpper() : ch.toLower();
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
    return static_cast<int>(WordSearch::Find(text, find, start - 1) + 1);
}

int InStrRev(const QString& text, const QString& find, int start)
{
    const qsizetype end = start == -1 ? text.size() : start;
    if (end < 1 || end > text.size())
        return 0;
    if (find.isEmpty())
        return static_cast<int>(end);
    if (find.size() > end)
        return 0;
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
    return LTrim(RTrim(text));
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
    return text.isEmpty() ? 0 : text[0].unicode();
}

} // namespace Basic
