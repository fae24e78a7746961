/*
 * Checks how doubles become whole numbers: by rounding to the nearest, by cutting, and by
 * WholeCount, which first allows for the error a product carries. Tables of cases run through
 * EXPECT_EQ, which compares doubles exactly, so an expected value must be the very double the
 * function returns. Each failure prints the input value.
 */
#include "core/text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Basic;

namespace {

TEST(Rounding, RoundedTakesHalvesToTheEvenNeighbour)
{
    struct Case {
        double value;
        double expected;
    };
    // A tie goes to the even side: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4. For
    // -0.5 a negative zero would pass too, since it compares equal to 0.
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), static_cast<int32_t>(c.expected)) << c.value;
        EXPECT_EQ(CInt(c.value), static_cast<int16_t>(c.expected)) << c.value;
    }
    // 1e20 lies beyond the 64-bit integers, so rounding by way of one would fail here.
    EXPECT_EQ(RoundHalfEven(1e20), 1e20);
}

TEST(Rounding, WholeNumbersBeyondTheirRangeStopAtItsEnds)
{
    EXPECT_EQ(CInt(32767.4), 32767);
    // The tie between 32767 and 32768 goes to the even 32768, which is past the top and is held at
    // 32767. At the lower end -32768.5 ties to -32768, which still fits.
    EXPECT_EQ(CInt(32767.5), 32767);
    EXPECT_EQ(CInt(40000), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(CInt(-1e9), -32768);
    EXPECT_EQ(CInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CLng(3e9), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(CLng(-3e9), -2147483647 - 1);
    EXPECT_EQ(CLng(-std::numeric_limits<double>::infinity()), -2147483647 - 1);
}

TEST(Rounding, IntCutsDownAndFixCutsTowardZero)
{
    struct Case {
        double value;
        double cutDown;
        double towardZero;
    };
    // The two cuts differ only below zero: -2.1 gives -3 downward and -2 toward zero.
    const Case cases[] = {
        {2.9, 2, 2},    {-2.1, -3, -2},    {-2.5, -3, -2},  {1501.5, 1501, 1501},
        {-1501.5, -1502, -1501}, {333.33, 333, 333}, {333.9, 333, 333}, {0.00149 * 1000, 1, 1},
        {-0.0001, -1, 0}, {7, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.value), c.cutDown) << c.value;
        EXPECT_EQ(Fix(c.value), c.towardZero) << c.value;
    }
}

TEST(Rounding, WholeCountsIgnoreBinaryNoise)
{
    struct Case {
        double value;
        WholeRule rule;
        double expected;
    };
    // The cosine of a quarter turn comes out near 6e-17 instead of 0, so this is about 1.2e-13.
    // Its negative would be cut down to -1 without the allowance for noise.
    const double quarterTurn = 2 * std::cos(std::acos(-1.0) / 2) * 1000;
    // 1.005 * 1000 falls just short of 1005 in binary and must still count as 1005, but 1004.9999
    // is too far off and stays 1004.
    const Case cases[] = {
        {1.005 * 1000, WholeRule::Down, 1005},
        {1.005 * 1000, WholeRule::TowardZero, 1005},
        {SingleValue(-1.2f) * 1000, WholeRule::Down, -1200},
        {double(-1.2f) * 1000, WholeRule::Down, -1201},
        {quarterTurn, WholeRule::Down, 0},
        {-quarterTurn, WholeRule::Down, 0},
        {-quarterTurn, WholeRule::TowardZero, 0},
        {2.5, WholeRule::HalfEven, 2},
        {3.5, WholeRule::HalfEven, 4},
        {-2.7, WholeRule::Down, -3},
        {-2.7, WholeRule::TowardZero, -2},
        {1004.9, WholeRule::Down, 1004},
        {1004.9999, WholeRule::TowardZero, 1004},
    };
    for (const Case& c : cases) {
        const double count = WholeCount(c.value, c.rule);
        EXPECT_EQ(count, c.expected) << c.value;
        // EXPECT_EQ takes -0.0 for 0, so the sign of a zero is checked apart.
        EXPECT_FALSE(std::signbit(count) && count == 0) << c.value;
    }
}

// Products of single-precision values: within their error of a whole number
// they are that number; a fraction above it, or a double product's noise
// rule, is unchanged.
TEST(Rounding, WholeCountsOfSingleOperands)
{
    struct Case {
        double value;
        WholeRule rule;
        Operands operands;
        double expected;
    };
    // The nearest float to this quotient is just under 100, and a thousand times it is about 0.008
    // short of 100000. Single operands forgive that gap; double operands cut it to 99999.
    const float top = 32767 / 327.67f;
    const Case cases[] = {
        {double(top * 1000.0f), WholeRule::Down, Operands::Single, 100000},
        {double(top * 1000.0f), WholeRule::Down, Operands::Double, 99999},
        {double(-top * 2000.0f), WholeRule::TowardZero, Operands::Single, -200000},
        {double(-1.2f) * 1000, WholeRule::Down, Operands::Single, -1200},
        {20001.83, WholeRule::Down, Operands::Single, 20001},
        {99999.9, WholeRule::Down, Operands::Single, 99999},
        {1004.9999, WholeRule::TowardZero, Operands::Double, 1004},
        {2.5, WholeRule::HalfEven, Operands::Single, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeCount(c.value, c.rule, c.operands), c.expected) << c.value;
}

TEST(Rounding, SingleValueIsTheSevenDigitForm)
{
    EXPECT_EQ(SingleValue(1.2f), 1.2);
    EXPECT_EQ(SingleValue(25.4f), 25.4);
    EXPECT_EQ(SingleValue(1000.0f), 1000.0);
    // The right side is multiplied too, because 0.1 * 3 is not the double 0.3.
    EXPECT_EQ(SingleValue(0.1f) * 3, 0.1 * 3);
}

} // namespace
