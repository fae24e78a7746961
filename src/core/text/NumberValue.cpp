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

// The characters of a number for its conversion: on the stack, and on the
// heap only for a text longer than any number a row holds.
class NumberChars {
public:
    void add(char ch)
    {
        if (size_ < sizeof local_) {
            local_[size_] = ch;
        } else {
            if (heap_.empty())
                heap_.assign(local_, sizeof local_);
            heap_ += ch;
        }
        ++size_;
    }
    void add(const NumberChars& more)
    {
        for (std::size_t i = 0; i < more.size_; ++i)
            add(more.data()[i]);
    }
    const char* data() const { return size_ <= sizeof local_ ? local_ : heap_.data(); }
    std::size_t size() const { return size_; }

private:
    char local_[64];
    std::string heap_;
    std::size_t size_ = 0;
};

// Collects the leading number of text, without the blanks, and converts it
// with "." as the point whatever the locale.
double ReadLeadingNumber(QStringView text, bool withExponent)
{
    NumberChars number;
    qsizetype i = 0;
    auto skip = [&] {
        while (i < text.size() && Skipped(text[i]))
            ++i;
    };

    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        if (negative)
            number.add('-');
        ++i;
    }

    bool digits = false;
    bool point = false;
    // A whole number of at most 15 digits is exact as it is summed up here,
    // and is taken without the conversion of its digits.
    int count = 0;
    long long whole = 0;
    for (skip(); i < text.size(); ++i, skip()) {
        const QChar ch = text[i];
        if (IsDigit(ch)) {
            number.add(static_cast<char>(ch.unicode()));
            digits = true;
            if (++count <= 15)
                whole = whole * 10 + (ch.unicode() - u'0');
        } else if (ch == u'.' && !point) {
            number.add('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;

    bool raised = false;
    if (withExponent && i < text.size()) {
        const char16_t mark = text[i].toUpper().unicode();
        if (mark == u'E' || mark == u'D') {
            NumberChars exponent;
            exponent.add('e');
            ++i;
            skip();
            if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
                exponent.add(static_cast<char>(text[i++].unicode()));
                skip();
            }
            bool exponentDigits = false;
            for (; i < text.size() && IsDigit(text[i]); ++i, skip()) {
                exponent.add(static_cast<char>(text[i].unicode()));
                exponentDigits = true;
            }
            if (exponentDigits) {
                number.add(exponent);
                raised = true;
            }
        }
    }
    if (!point && !raised && count <= 15)
        return negative ? -double(whole) : double(whole);

    double value = 0.0;
    const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() ? value : 0.0;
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
