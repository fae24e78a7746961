// How the vector moves write the values of their boxes and rows into rows and code.
#include "instructions/motion/MotionText.h"

#include <gtest/gtest.h>

using namespace MotionText;

TEST(MotionText, TidiedBoxesArePlainDecimalsOrVariables)
{
    // Only the leading number counts, so "12abc" becomes "12"; blank text and a lone "@" fall back
    // to "0". A small value must stay a plain decimal, never an exponent.
    const struct {
        const char* typed;
        const char* tidy;
    } cases[] = {{".50", "0.5"},   {"1E2", "100"},  {"1000.0", "1000"}, {"0.00001", "0.00001"},
                 {"12abc", "12"},  {"", "0"},       {"  ", "0"},        {"@SPD", "@SPD"},
                 {"@", "0"},       {"-1.50", "-1.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(TidyValue(QString::fromLatin1(c.typed)).toStdString(), c.tidy) << c.typed;
}

TEST(MotionText, ScaledValuesAreWholeCountsThatBinaryNoiseCannotChange)
{
    // Counts round downwards, not towards zero: -0.0001 * 1000 = -0.1 becomes -1, and 1.2 * 25.4 =
    // 30.48 becomes 30. Binary noise must be removed first, because 1.005 * 1000 falls just below
    // 1005 in a double and would otherwise give 1004. A variable cannot be multiplied here, so the
    // product is written out as "SPD*25.4".
    const struct {
        const char* value;
        float scale;
        Digits digits;
        const char* written;
    } cases[] = {
        {"1.005", 1000, Digits::Double, "1005"}, {"-1.2", 1000, Digits::Single, "-1200"},
        {"1.2", 25.4f, Digits::Double, "30"},    {"2.54", 10000000, Digits::Single, "2.54E+07"},
        {"@SPD", 25.4f, Digits::Double, "SPD*25.4"}, {"@", 1000, Digits::Double, "0"},
        {"-0.0001", 1000, Digits::Double, "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledValue(QString::fromLatin1(c.value), c.scale, c.digits).toStdString(), c.written) << c.value;
}
