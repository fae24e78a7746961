#include "core/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace Basic {

namespace {

// 10 to the power of 7 or 15, the precisions of the general form, exactly.
double TenTo(int digits)
{
    return digits == 7 ? 1e7 : digits == 15 ? 1e15 : std::pow(10.0, digits);
}

// A piece as a text of its own; zero, the most frequent, without allocation.
QString TextOf(const NumberPiece& piece)
{
    const QStringView text = piece.view();
    return text == u"0" ? QStringLiteral("0") : text.toString();
}

QString WithoutLeadingZero(const QString& text)
{
    if (text.startsWith(QLatin1String("0.")))
        return text.mid(1);
    if (text.startsWith(QLatin1String("-0.")))
        return QLatin1Char('-') + text.mid(2);
    return text;
}

QString StrOf(const QString& general)
{
    const QString text = WithoutLeadingZero(general);
    return text.startsWith(u'-') ? text : QLatin1Char(' ') + text;
}

bool IsPatternChar(QChar ch)
{
    return ch == u'#' || ch == u'0' || ch == u'.';
}

// The magnitude of a value as decimal digits rounded to `decimals` places,
// halves away from zero, starting from its 15-digit form: `digits` holds
// the digits and `pointPos` how many of them stand before the point (it may
// be negative, or larger than the number of digits).
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

// The 15-digit form of a magnitude, unrounded further.
Decimal FifteenDigits(double magnitude)
{
    Decimal result;
    if (!std::isfinite(magnitude) || magnitude == 0.0)
        return result;
    // "d.dddddddddddddde±x": the first digit, the 14 after the point, and
    // the exponent.
    char buffer[64];
    const std::to_chars_result end = std::to_chars(
        buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer, std::size_t(end.ptr - buffer));
    const std::size_t mark = text.find('e');
    result.digits.reserve(mark - 1);
    result.digits += text.front();
    result.digits += text.substr(2, mark - 2);
    const char* exponent = buffer + mark + 1;
    if (*exponent == '+')
        ++exponent;
    int power = 0;
    std::from_chars(exponent, end.ptr, power);
    result.pointPos = power + 1;
    return result;
}

Decimal RoundedDecimal(double magnitude, int decimals)
{
    Decimal result = FifteenDigits(magnitude);
    if (result.digits.empty())
        return result;
    const long long keep = static_cast<long long>(result.pointPos) + decimals;
    if (keep >= static_cast<long long>(result.digits.size()))
        return result;
    if (keep < 0) {
        result.digits.clear();
        return result;
    }
    const bool up = result.digits[static_cast<std::size_t>(keep)] >= '5';
    result.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = result.digits.size();
        while (i > 0 && result.digits[i - 1] == '9')
            result.digits[--i] = '0';
        if (i > 0) {
            ++result.digits[i - 1];
        } else {
            result.digits.insert(result.digits.begin(), '1');
            ++result.pointPos;
        }
    }
    return result;
}

} // namespace

// The shortest text of value with at most `digits` significant digits, as
// the runtime's general form writes it: exponent form (mantissa, "E", sign,
// at least two digits) when the exponent is below -4 or not below `digits`.
NumberPiece::NumberPiece(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0) {
        chars_[size_++] = u'0';
        return;
    }
    // A whole number of fewer digits than the precision is written as its
    // digits, as the general format writes it; most counts are.
    const bool countable = std::fabs(value) < TenTo(digits);
    const long long whole = countable ? static_cast<long long>(value) : 0;
    if (countable && static_cast<double>(whole) == value) {
        unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                 : static_cast<unsigned long long>(whole);
        char16_t reversed[24];
        qsizetype count = 0;
        do {
            reversed[count++] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (whole < 0)
            chars_[size_++] = u'-';
        while (count > 0)
            chars_[size_++] = reversed[--count];
        return;
    }
    // At most a sign, 15 digits, the point and a four-character exponent.
    char buffer[sizeof chars_ / sizeof chars_[0]];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    for (const char* at = buffer; at != result.ptr; ++at)
        chars_[size_++] = *at == 'e' ? u'E' : char16_t(uchar(*at));
}

NumberPiece NumberPiece::Single(float value)
{
    return NumberPiece(value, 7);
}

NumberPiece NumberPiece::Double(double value)
{
    return NumberPiece(value, 15);
}

QString SingleText(float value)
{
    return TextOf(NumberPiece::Single(value));
}

QString DoubleText(double value)
{
    return TextOf(NumberPiece::Double(value));
}

QString PlainDecimal(double value)
{
    Decimal decimal = FifteenDigits(std::fabs(value));
    std::string& digits = decimal.digits;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return QStringLiteral("0");
    const int count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (decimal.pointPos <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-decimal.pointPos), '0') + digits;
    } else if (decimal.pointPos >= count) {
        text += digits + std::string(static_cast<std::size_t>(decimal.pointPos - count), '0');
    } else {
        const auto split = static_cast<std::size_t>(decimal.pointPos);
        text += digits.substr(0, split) + '.' + digits.substr(split);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Str(double value)
{
    return StrOf(DoubleText(value));
}

QString StrSingle(float value)
{
    return StrOf(SingleText(value));
}

QString Format(double value, const QString& pattern)
{
    qsizetype first = 0;
    while (first < pattern.size() && !IsPatternChar(pattern[first]))
        ++first;
    qsizetype last = first;
    while (last < pattern.size() && IsPatternChar(pattern[last]))
        ++last;
    const QStringView prefix = QStringView(pattern).left(first);
    const QStringView digitsPattern = QStringView(pattern).mid(first, last - first);
    const QStringView suffix = QStringView(pattern).mid(last);

    const qsizetype point = digitsPattern.indexOf(u'.');
    const bool hasPoint = point >= 0;
    const QStringView intPattern = hasPoint ? digitsPattern.left(point) : digitsPattern;
    // The decimals: every "#" and "0" after the first point (a further point counts for none).
    const QStringView fracPattern = hasPoint ? digitsPattern.mid(point + 1) : QStringView();
    const int minInt = static_cast<int>(intPattern.count(u'0'));
    const int maxDec = static_cast<int>(fracPattern.size() - fracPattern.count(u'.'));
    const int minDec = static_cast<int>(fracPattern.count(u'0'));

    const Decimal decimal = RoundedDecimal(std::fabs(value), maxDec);
    const int count = static_cast<int>(decimal.digits.size());

    std::string intDigits;
    std::string fracDigits;
    for (int k = 0; k < decimal.pointPos; ++k)
        intDigits += k < count ? decimal.digits[static_cast<std::size_t>(k)] : '0';
    for (int k = decimal.pointPos; k < decimal.pointPos + maxDec; ++k)
        fracDigits += (k >= 0 && k < count) ? decimal.digits[static_cast<std::size_t>(k)] : '0';

    while (static_cast<int>(fracDigits.size()) > minDec && fracDigits.back() == '0')
        fracDigits.pop_back();
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');

    const bool zero = decimal.digits.find_first_not_of('0') == std::string::npos;
    QString text;
    text.reserve(prefix.size() + 1 + qsizetype(intDigits.size()) + 1 + qsizetype(fracDigits.size()) + suffix.size());
    text += prefix;
    if (value < 0 && !zero)
        text += u'-';
    text += QLatin1String(intDigits.data(), static_cast<qsizetype>(intDigits.size()));
    if (hasPoint) {
        text += u'.';
        text += QLatin1String(fracDigits.data(), static_cast<qsizetype>(fracDigits.size()));
    }
    text += suffix;
    return text;
}

QString Hex(int value)
{
    return QString::number(static_cast<uint32_t>(value), 16).toUpper();
}

} // namespace Basic
