#include "core/text/NumberValue.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

using namespace Basic;

namespace {

struct ValueCase {
    QString text;
    double val;
    double leading;
};

TEST(NumberValue, LeadingNumberOfTheText)
{
    const ValueCase cases[] = {
        {"12abc", 12, 12},
        {"-3.5e", -3.5, -3.5},
        {"@SPD", 0, 0},
        {"", 0, 0},
        {"abc", 0, 0},
        {" 1000.0000\r\n:", 1000, 1000},
        {"  -45\r", -45, -45},
        {"+7", 7, 7},
        {".5", 0.5, 0.5},
        {"-.25x", -0.25, -0.25},
        {"5.", 5, 5},
        {"1.2.3", 1.2, 1.2},
        {"1,5", 1, 1},
        {"9.9x", 9.9, 9.9},
        {"--5", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"-.", 0, 0},
        // Blanks, tabs and line feeds are skipped wherever they stand.
        {" 1 2 3", 123, 123},
        {"- 5", -5, -5},
        {"\t\n7", 7, 7},
        // A carriage return is not skipped.
        {"1\r2", 1, 1},
        // The exponent counts only for Val.
        {"1.5E3", 1500, 1.5},
        {"1.5e+3x", 1500, 1.5},
        {"25e-1", 2.5, 25},
        {"2D2", 200, 2},
        {"2d 2", 200, 2},
        {"2.54E+07", 25400000, 2.54},
        {"3E", 3, 3},
        {"3E+", 3, 3},
        {"3Ex", 3, 3},
        {"1E999", 0, 1},
        // Whole numbers up to 15 digits and beyond.
        {"007", 7, 7},
        {"-123456789012345", -123456789012345.0, -123456789012345.0},
        {"12345678901234567", 12345678901234567.0, 12345678901234567.0},
        {"1 000 000E2", 1e8, 1e6},
        {"+12345678901234567", 12345678901234567.0, 12345678901234567.0},
        {"+1.5E3", 1500, 1.5},
        {"+ 2.5e-1", 0.25, 2.5},
        // Longer than any number a row holds: the digits are all read.
        {QString(70, u'0') + "1.5", 1.5, 1.5},
        {"-" + QString(70, u'0') + "1.25E2", -125, -1.25},
        {"2.5" + QString(60, u'0') + "E+0001", 25, 2.5},
    };
    for (const ValueCase& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.val) << "Val of '" << c.text.toStdString() << "'";
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.leading)
            << "LeadingNumber of '" << c.text.toStdString() << "'";
    }
}

// A decimal of up to 15 digits is the nearest double to it, to the last bit:
// the same value as the library's conversion of the text gives.
TEST(NumberValue, DecimalsAreTheNearestDouble)
{
    const char* const wholes[] = {"0", "1", "7", "25", "100", "4096", "99999", "1234567", "98765432109"};
    const char* const fractions[] = {"1", "01", "3", "05", "1234", "333333", "0000001", "9999", "142857", "0625"};
    for (const char* whole : wholes) {
        for (const char* fraction : fractions) {
            const std::string text = std::string(whole) + "." + fraction;
            if (text.size() > 16)
                continue;
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            EXPECT_EQ(Val(QString::fromStdString(text)), expected) << text;
            EXPECT_EQ(Val(QString::fromStdString("-" + text)), -expected) << "-" << text;
            EXPECT_EQ(LeadingNumber(QString::fromStdString(text)), expected) << text;
        }
    }
}

TEST(NumberValue, AtSignMarksAControllerVariable)
{
    EXPECT_TRUE(IsVariable("@SPD"));
    EXPECT_TRUE(IsVariable("@"));
    EXPECT_FALSE(IsVariable(" @SPD"));
    EXPECT_FALSE(IsVariable("12"));
    EXPECT_FALSE(IsVariable(""));
    EXPECT_EQ(VariableName("@SPD"), "SPD");
    EXPECT_EQ(VariableName("@"), "");
    EXPECT_EQ(VariableName("SPD"), "SPD");
}

} // namespace
