#pragma once
// The text helpers of the BASIC runtime that list text, code text and
// controller replies are built and taken apart with. Positions are 1-based
// (the first character is character 1) and a search that finds nothing gives
// 0. None of them throws or reads past the text: a negative length gives "",
// a length past the end gives what lies inside, a start past the end gives "".
// Comparisons are exact (case counts).
#include <QChar>
#include <QString>
#include <QStringView>

namespace Basic {

int Len(const QString& text);

// The first / last n characters (all of them when n >= Len, "" when n <= 0).
QString Left(const QString& text, int n);
QString Right(const QString& text, int n);

// From character start to the end, or at most length characters from it.
// Only the part of [start, start + length - 1] that lies in the text is taken,
// so a start before 1 shortens the result rather than failing.
QString Mid(const QString& text, int start);
QString Mid(const QString& text, int start, int length);
// The same part as a view of `text`, for the readers that only look at it.
QStringView Mid(QStringView text, int start, int length);

// Place of the first find in text at or after character start (1 when
// omitted); 0 when there is none or start lies past the end. An empty find is
// found at start.
int InStr(const QString& text, const QString& find);
int InStr(int start, const QString& text, const QString& find);

// Place of the last find in text that ends at or before character start
// (the end of the text when start is -1, as when it is omitted); 0 when none.
int InStrRev(const QString& text, const QString& find, int start = -1);

// Case of the Latin-1 letters; every other character stays as it is, so the
// length never changes.
QString UCase(const QString& text);
QString LCase(const QString& text);

// Blanks (character 32 only; tabs, CR and LF stay) removed at the start, the
// end, or both.
QString LTrim(const QString& text);
QString RTrim(const QString& text);
QString Trim(const QString& text);
// The same as a view of `text`.
QStringView Trim(QStringView text);

// n blanks; n copies of ch ("" when n <= 0).
QString Space(int n);
QString String(int n, QChar ch);

// Every find in text replaced by with, left to right without overlaps; an
// empty find leaves the text unchanged.
QString Replace(const QString& text, const QString& find, const QString& with);

// The character of a code 0 to 255 ("" for any other code); the code of the
// first character of text (0 for "").
QString Chr(int code);
int Asc(const QString& text);

} // namespace Basic
