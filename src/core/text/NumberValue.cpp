#include "core/text/NumberValue.h"

#include <charconv>
#include <string>

namespace Basic {

namespace {

bool Skipped(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// Collects the leading number of text, without the blanks, and converts it
// with "." as the point whatever the locale.
double ReadLeadingNumber(const QString& text, bool withExponent)
{
    std::string number;
    qsizetype i = 0;
    auto skip = [&] {
        while (i < text.size() && Skipped(text[i]))
            ++i;
    };

    skip();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }

    bool digits = false;
    bool point = false;
    for (skip(); i < text.size(); ++i, skip()) {
        const QChar ch = text[i];
        if (IsDigit(ch)) {
            number += static_cast<char>(ch.unicode());
            digits = true;
        } else if (ch == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;

    if (withExponent && i < text.size()) {
        const char16_t mark = text[i].toUpper().unicode();
        if (mark == u'E' || mark == u'D') {
            std::string exponent = "e";
            ++i;
            skip();
            if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
                exponent += static_cast<char>(text[i++].unicode());
                skip();
            }
            bool exponentDigits = false;
            for (; i < text.size() && IsDigit(text[i]); ++i, skip()) {
                exponent += static_cast<char>(text[i].unicode());
                exponentDigits = true;
            }
            if (exponentDigits)
                number += exponent;
        }
    }

    double value = 0.0;
    const std::from_chars_result result =
        std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

} // namespace

double Val(const QString& text)
{
    return ReadLeadingNumber(text, true);
}

double LeadingNumber(const QString& text)
{
    return ReadLeadingNumber(text, false);
}

bool IsVariable(const QString& text)
{
    return text.startsWith(u'@');
}

QString VariableName(const QString& text)
{
    return IsVariable(text) ? text.mid(1) : text;
}

} // namespace Basic
