/*
 * Checks how numbers are turned into text for several purposes. SingleText and DoubleText give the
 * shortest usual form and switch to an exponent for large and small values. Str and StrSingle
 * reshape such text with a sign column and no zero before the point, while Format follows a digit
 * pattern and PlainDecimal avoids exponents. The tables sit mostly at the edges where one form
 * changes into another, so a change in rounding or in a limit shows there first.
 */
#include "core/text/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Basic;

namespace {

TEST(NumberText, SingleShowsAtMostSevenDigitsAndExponentFromTenMillion)
{
    struct Case {
        float value;
        const char* expected;
    };
    // Seven digits are the limit: 9999999 stays plain, 10000000 becomes 1E+07, and 123456789 is
    // rounded to 1.234568E+08. On the small side 0.0001 stays plain and 0.00001 becomes 1E-05.
    // Negative zero loses its sign.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {2.0f, "2"},
        {2.5f, "2.5"},
        {1500.0f, "1500"},
        {0.1f, "0.1"},
        {25.4f, "25.4"},
        {-0.5f, "-0.5"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {25400000.0f, "2.54E+07"},
        {-25400000.0f, "-2.54E+07"},
        {123456789.0f, "1.234568E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleText(c.value), c.expected) << c.value;
}

TEST(NumberText, DoubleShowsAtMostFifteenDigitsAndExponentBeyond)
{
    struct Case {
        double value;
        const char* expected;
    };
    // The switch to an exponent comes between 999999999999999 and 1e15, where a sixteenth digit
    // would be needed. The product of -1e-300 and 1e-300 underflows to negative zero and shows as
    // "0", as do NaN and infinity.
    const Case cases[] = {
        {0.0, "0"},
        {60.0, "60"},
        {1.5 * 40, "60"},
        {0.25 * 1000.5, "250.125"},
        {2.5 * 1000, "2500"},
        {0.1 * static_cast<double>(25.4f), "2.53999996185303"},
        {25400000.0, "25400000"},
        {1.0 / 3.0, "0.333333333333333"},
        {-1.0 / 3.0, "-0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        {-2500.0, "-2500"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {6.5, "6.5"},
        {0.00001, "1E-05"},
        {-1e-300 * 1e-300, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleText(c.value), c.expected) << c.value;
}

TEST(NumberText, StrHasLeadingBlankAndNoZeroBeforeThePoint)
{
    // The leading blank takes the place of the minus sign, so negative numbers have none.
    EXPECT_EQ(Str(12), " 12");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Str(-12.25), "-12.25");
    EXPECT_EQ(Str(1e15), " 1E+15");
    // StrSingle keeps to seven digits, hence the exponent here; as a double the same value would
    // be written out in full. It also keeps 0.1f from showing the digits that widening to double
    // brings in.
    EXPECT_EQ(StrSingle(25400000.0f), " 2.54E+07");
    EXPECT_EQ(StrSingle(0.1f), " .1");
    EXPECT_EQ(StrSingle(1.0f / 3.0f), " .3333333");
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberText, FormatWithDigitPatterns)
{
    // A "#" digit shows only when needed and a "0" digit is forced, but the point always stays: 1
    // with "#.####" gives "1." and 0 gives a lone ".". Digits before the point are never cut, so
    // 1234.5 keeps all four. Rounding starts from the decimal form: 2.675 is stored slightly below
    // that value, yet gives 2.68. 1/256 is 0.00390625, which gives .0039 with four decimals and
    // .004 with three.
    const FormatCase cases[] = {
        // The smoothing factor (256 - s) / 256.
        {1.0, "#.####", "1."},
        {0.5, "#.####", ".5"},
        {0.0039, "#.####", ".0039"},
        {(256 - 255) / 256.0, "#.####", ".0039"},
        {(256 - 64) / 256.0, "#.####", ".75"},
        {(256 - 255) / 256.0, "#.###", ".004"},
        {0.0, "#.####", "."},
        {0.0, "####.####", "."},
        {1234.5, "#.####", "1234.5"},
        {90.0 / 360.0, "####.####", ".25"},
        {-0.5, "#.####", "-.5"},
        // Rounding: at most the pattern's decimals, halves away from zero, on
        // the 15-digit decimal form of the value.
        {0.00005, "#.####", ".0001"},
        {-0.00005, "#.####", "-.0001"},
        {0.00004, "#.####", "."},
        {2.675, "#.##", "2.68"},
        {0.99996, "#.####", "1."},
        {9.99996, "#.####", "10."},
        {2.5, "###0", "3"},
        {-2.5, "###0", "-3"},
        // Forced digits.
        {0.0, "###0.0#", "0.0"},
        {2.5, "###0.0#", "2.5"},
        {1.234, "###0.0#", "1.23"},
        {12.0, "###0.0##", "12.0"},
        {3.14159, "###0.0##", "3.142"},
        {-1.0, "##0.0#", "-1.0"},
        {21645.0, "##0.0#", "21645.0"},
        {0.0, "###0", "0"},
        {7.0, "000", "007"},
        {0.5, "0.00", "0.50"},
        // Characters around the digits stand as they are; the sign stays
        // with the digits.
        {1.5, " ######0.0##", " 1.5"},
        {0.0, " ######0.0##", " 0.0"},
        {21.6454, " ######0.0##", " 21.645"},
        {-1.5, " ######0.0##", " -1.5"},
        {-2.0, "#.# mm", "-2. mm"},
        // A value that rounds to zero carries no sign.
        {-0.001, "##0.0#", "0.0"},
        {-0.00001, "#.####", "."},
        // Values beyond 15 digits keep their size.
        {1e20, "#.##", "100000000000000000000."},
        {1e-20, "0.0#", "0.0"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
}

TEST(NumberText, PlainDecimalNeverUsesExponentForm)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Small and large values are written out with their zeros, so 1.5e-7 becomes 0.00000015. The
    // product 0.1 * 3 is slightly above 0.3 as a double; the text drops that last-digit noise.
    const Case cases[] = {
        {0.5, "0.5"},        {100, "100"},           {1000.0, "1000"},  {0.00001, "0.00001"},
        {-0.25, "-0.25"},    {0, "0"},               {-0.0, "0"},       {2.54e7, "25400000"},
        {1e20, "100000000000000000000"}, {1.5e-7, "0.00000015"}, {0.1 * 3, "0.3"},
        {123456.789, "123456.789"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainDecimal(c.value), QString::fromLatin1(c.expected)) << c.value;
}

TEST(NumberText, HexWritesUpperCaseDigitsWithoutLeadingZeros)
{
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(10), "A");
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(4096), "1000");
    // A negative number shows its 32-bit two's complement pattern, so -1 has eight digits and no
    // minus sign.
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
}

} // namespace
