#include "core/text/NumberValue.h"

#include <charconv>
#include <string>

namespace Basic {

namespace {

bool Skipped(char16_t ch)
{
    return ch <= u' ' && (ch == u' ' || ch == u'\t' || ch == u'\n');
}

bool IsDigit(char16_t ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool IsExponentMark(char16_t ch)
{
    return ch == u'E' || ch == u'e' || ch == u'D' || ch == u'd';
}

// The powers of ten a number of at most 15 digits can have after its point,
// each exact as a double.
constexpr double kTenPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The number of text[from, to) without its blanks, its exponent mark as
// "e", converted with "." as the point whatever the locale.
double Converted(QStringView text, qsizetype from, qsizetype to)
{
    std::string number;
    number.reserve(std::size_t(to - from));
    for (qsizetype i = from; i < to; ++i) {
        const char16_t ch = text.utf16()[i];
        if (!Skipped(ch))
            number += IsExponentMark(ch) ? 'e' : static_cast<char>(ch);
    }
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

// The leading number of text. Most numbers of a row have at most 15 digits
// and no exponent: their digits, summed up as a whole number, and the power
// of ten of their decimals are both exact, so one division gives the nearest
// double, the same value the conversion of their text gives, and the text is
// converted only for longer numbers and exponents.
double ReadLeadingNumber(QStringView text, bool withExponent)
{
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    auto skip = [&] {
        while (i < size && Skipped(chars[i]))
            ++i;
    };

    skip();
    // The conversion takes a "-" but no "+".
    qsizetype start = i;
    bool negative = false;
    if (i < size && (chars[i] == u'-' || chars[i] == u'+')) {
        negative = chars[i] == u'-';
        ++i;
        if (!negative)
            start = i;
    }

    bool digits = false;
    bool point = false;
    int count = 0;
    int decimals = 0;
    long long whole = 0;
    for (skip(); i < size; ++i, skip()) {
        const char16_t ch = chars[i];
        if (IsDigit(ch)) {
            digits = true;
            if (++count <= 15) {
                whole = whole * 10 + (ch - u'0');
                decimals += point ? 1 : 0;
            }
        } else if (ch == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;

    // An exponent counts only with at least one digit.
    qsizetype end = i;
    bool raised = false;
    if (withExponent && i < size && IsExponentMark(chars[i])) {
        ++i;
        skip();
        if (i < size && (chars[i] == u'-' || chars[i] == u'+')) {
            ++i;
            skip();
        }
        for (; i < size && IsDigit(chars[i]); ++i, skip())
            raised = true;
        if (raised)
            end = i;
    }
    if (raised || count > 15)
        return Converted(text, start, end);
    const double magnitude = double(whole) / kTenPowers[decimals];
    return negative ? -magnitude : magnitude;
}

} // namespace

double Val(QStringView text)
{
    return ReadLeadingNumber(text, true);
}

double LeadingNumber(QStringView text)
{
    return ReadLeadingNumber(text, false);
}

bool IsVariable(QStringView text)
{
    return text.startsWith(u'@');
}

QString VariableName(const QString& text)
{
    return IsVariable(text) ? text.mid(1) : text;
}

} // namespace Basic
