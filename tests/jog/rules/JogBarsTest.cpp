// The inverted and plain bar mappings with their whole parts and end stops,
// and the boxes' "###0.0#".
#include "jog/rules/JogBars.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversions between a scroll bar position, 0 to 32767, and the value it stands for,
// where a factor gives positions per unit. Inverted bars count from the bottom, plain bars from 0.
// Going from value to position differs by source: loading cuts the fraction, typing rounds it, and
// both stop at the bar's ends. The box text is checked on values that come from these same
// conversions.
const float Inch = 327.67f;
// Spreads the bar over 25600 counts, about 1.28 positions for each.
const float Count = 32767.0f / 25600.0f;

TEST(InvertedBar, StandsForTheValueCountedFromTheBottom)
{
    EXPECT_EQ(InvertedValue(32767, Inch), 0.0f);
    EXPECT_FLOAT_EQ(InvertedValue(32440, Inch), 327.0f / Inch);
    // 32767 - 31487 = 1280 positions, and 1280 / 1.279961 is about 1000.03.
    EXPECT_FLOAT_EQ(InvertedValue(31487, Count), 1280.0f / Count);
    EXPECT_FLOAT_EQ(InvertedValue(0, Inch), 100.0f);
}

struct PlaceCase {
    double value;
    float factor;
    int position;
};

class InvertedPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(InvertedPlacement, CutsTheProductAndStopsAtTheEnds)
{
    // The cut applies to the product, before the subtraction: 32767 - 327 = 32440, whereas cutting
    // 32767 - 327.67 would give 32439.
    EXPECT_EQ(InvertedPosition(GetParam().value, GetParam().factor), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvertedPlacement,
                         ::testing::Values(PlaceCase{1.0, Inch, 32440},        // 327.67 cut to 327
                                           PlaceCase{1001.0, Count, 31486},    // 1281.24 cut to 1281
                                           PlaceCase{0.0, Inch, 32767},
                                           PlaceCase{100.0, Inch, 0},
                                           PlaceCase{2000.0, Inch, 0},          // beyond the range: the top
                                           PlaceCase{-5.0, Inch, 32767}));      // negative: the bottom

class PlainLoad : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlainLoad, CutsTheProductAndTakesTheNearerEnd)
{
    // 10 x 327.67 = 3276.7 loads as 3276, while the same value typed gives 3277. 150 would need
    // 49150 positions and stops at 32767.
    EXPECT_EQ(PlainLoadPosition(GetParam().value, GetParam().factor), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainLoad,
                         ::testing::Values(PlaceCase{10.0, Inch, 3276}, PlaceCase{12.0, Inch, 3932},
                                           PlaceCase{150.0, Inch, 32767}, PlaceCase{-3.0, Inch, 0}));

class PlainTyped : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlainTyped, RoundsHalfToEvenWithinTheBar)
{
    // An exact half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(PlainTypedPosition(GetParam().value, GetParam().factor), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainTyped,
                         ::testing::Values(PlaceCase{10.0, Inch, 3277},   // 3276.7
                                           PlaceCase{12.0, Inch, 3932},   // 3932.04
                                           PlaceCase{2.5, 1.0f, 2}, PlaceCase{3.5, 1.0f, 4},
                                           PlaceCase{0.0, Inch, 0}, PlaceCase{-1.0, Inch, 0},
                                           PlaceCase{1000.0, Inch, 32767}));

TEST(PlainBar, StandsForPositionOverFactor)
{
    EXPECT_FLOAT_EQ(PlainValue(3277, Inch), 3277.0f / Inch);
    EXPECT_EQ(PlainValue(0, Inch), 0.0f);
}

TEST(JogBoxText, ShowsOneOrTwoDecimals)
{
    EXPECT_EQ(JogBoxText(0), "0.0");
    EXPECT_EQ(JogBoxText(2.5), "2.5");
    EXPECT_EQ(JogBoxText(1.234), "1.23");
    EXPECT_EQ(JogBoxText(InvertedValue(31487, Count)), "1000.03");
    // 3277 / 327.67 is about 10.001; the second decimal rounds to 0 and is dropped, the first
    // always stays.
    EXPECT_EQ(JogBoxText(PlainValue(3277, Inch)), "10.0");
}

} // namespace
