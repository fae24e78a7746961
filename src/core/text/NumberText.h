#pragma once
// Numbers written as text the way the BASIC runtime writes them: "." is the
// decimal point whatever the system's locale, no trailing zeros and no
// trailing point, "-" for negative values and never "-0".
#include <QString>

namespace Basic {

// The plain decimal text of a single-precision value: at most 7 significant
// digits, exponent form from 1E+07 on and below 1E-04 ("2.54E+07", "1E-05"),
// "0.5" for a half.
QString SingleText(float value);

// The same for a double-precision value with at most 15 significant digits
// (exponent form from 1E+15 on): 0.1 times the single 25.4 gives
// "2.53999996185303".
QString DoubleText(double value);

// The text of SingleText or DoubleText kept in place instead of in a text of
// its own, for code that writes many numbers into one buffer: it is read
// through view() while the piece lives, and makes no allocation.
class NumberPiece {
public:
    NumberPiece() = default;  // no text
    static NumberPiece Single(float value);
    static NumberPiece Double(double value);
    QStringView view() const { return QStringView(chars_, size_); }

private:
    NumberPiece(double value, int digits);
    char16_t chars_[32];
    qsizetype size_ = 0;
};

// The plain decimal text of a number that came from typed text: a "0"
// before a leading point, no trailing zeros or point, never exponent form,
// at most 15 significant digits (".50" gives "0.5", "1E2" gives "100",
// "1000.0" gives "1000", "0.00001" stays "0.00001").
QString PlainDecimal(double value);

// Str: a leading blank for a value that is not negative and no 0 before the
// point (" 12", " .5", "-.5", " 2.54E+07"); 15 digits for a double, 7 for a
// single.
QString Str(double value);
QString StrSingle(float value);

// Format with a digit pattern such as "#.####", "####.####", "##0.0#",
// "###0.0##", " ######0.0##" or "###0". In front of the point a "0" is a
// digit always written and a "#" one written only when it is needed; after
// the point a "0" is a decimal always written and a "#" one written only when
// not zero. The point, when the pattern has one, is always written, so
// "#.####" gives "1." for 1, ".5" for 0.5 and ".0039" for 0.00390625. The
// value is rounded to the pattern's decimals, halves away from zero, on its
// 15-digit decimal form. Any other characters in front of or after the digits
// are written as they stand, and the "-" of a negative value stands right
// before the digits, so that " ######0.0##" writes what a blank followed by
// the value formatted "######0.0##" writes (-1.5 gives " -1.5"). A value that
// rounds to zero is written without its "-".
QString Format(double value, const QString& pattern);

// Upper-case hexadecimal digits without leading zeros (a negative value as
// its 32-bit two's complement).
QString Hex(int value);

} // namespace Basic
