/*
 * Supplies the PrintTo overloads that GoogleTest looks up when an assertion fails, the list
 * overload printing its elements through the string one.
 */
#pragma once
// Texts in failure messages, control characters shown as escapes.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"';
    for (const QChar ch : text) {
        // Hex is unpadded, so a tab prints as \x9; std::dec restores the stream's base.
        if (ch == u'\r')
            *out << "\\r";
        else if (ch == u'\n')
            *out << "\\n";
        else if (ch.unicode() < 32)
            *out << "\\x" << std::hex << int(ch.unicode()) << std::dec;
        else
            *out << QString(ch).toStdString();
    }
    *out << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{ ";
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}
