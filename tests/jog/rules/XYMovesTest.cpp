// The X-Y jog's bar ranges, path and circle scales, and both GO streams.
#include "jog/rules/XYMoves.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic behind an X-Y move, from the bar ranges that the two axis units allow,
// through the scale for a line or circle, to the exact command text that starts or stops it. The
// linear text relies on the path scale and is empty when there is none. This helper supplies the
// units, with "rev" as the user unit's name.
JogUnit unit(int code)
{
    return JogUnitOf(code, "rev");
}

struct RangeCase {
    int xCode;
    int yCode;
    BarRange displacementX;
    BarRange displacementY;
    BarRange path;
    BarRange circle;
};

class XYRanges : public ::testing::TestWithParam<RangeCase> {};

// Upper ends are 50, 100 and 20 inches in the axis's unit: feet give 4.17, 8.33 and 1.67, rounded
// to 4, 8 and 2. The lower end stays -50 whatever the length unit. When X is in counts or a user
// unit, every range takes the full bar, even with Y in mm.
TEST_P(XYRanges, FollowTheUnitsWithUpperEndsHalvesToEven)
{
    const RangeCase& c = GetParam();
    const LinearRanges ranges = LinearBarRanges(unit(c.xCode), unit(c.yCode));
    EXPECT_EQ(ranges.displacementX, c.displacementX);
    EXPECT_EQ(ranges.displacementY, c.displacementY);
    EXPECT_EQ(ranges.path, c.path);
    // Only the X unit counts here, as it does for the path range.
    EXPECT_EQ(CircleBarRange(unit(c.xCode)), c.circle);
}

INSTANTIATE_TEST_SUITE_P(
    Units, XYRanges,
    ::testing::Values(RangeCase{0, 0, {-50, 50}, {-50, 50}, {0, 100}, {0, 20}},
                      RangeCase{1, 1, {-50, 4}, {-50, 4}, {0, 8}, {0, 2}},
                      RangeCase{2, 0, {-50, 1270}, {-50, 50}, {0, 2540}, {0, 508}},
                      RangeCase{3, 4, {-50, 127}, {-50, 50}, {0, 254}, {0, 51}},
                      RangeCase{4, 2, {-32767, 32767}, {-32767, 32767}, {0, 32767}, {0, 32767}},
                      RangeCase{-1, 0, {-32767, 32767}, {-32767, 32767}, {0, 32767}, {0, 32767}}));

TEST(PathScale, AlongTheLinesDirection)
{
    EXPECT_EQ(PathScale(2, -1, 1000, 1000), 1000);
    // Equal scales: the plain scale, also without a displacement.
    EXPECT_EQ(PathScale(0, 0, 1000, 1000), 1000);
    // Length in counts over length in units: sqrt(3000^2 + 8000^2) / 5 = 8544.004 / 5 = 1708.80.
    EXPECT_DOUBLE_EQ(*PathScale(3, 4, 1000, 2000), 1708.800749063506);
    // A move along one axis takes that axis's scale alone.
    EXPECT_DOUBLE_EQ(*PathScale(5, 0, 1000, 4000), 1000);
    EXPECT_DOUBLE_EQ(*PathScale(0, 5, 1000, 4000), 4000);
    // Different scales and no displacement: no direction.
    EXPECT_FALSE(PathScale(0, 0, 1000, 4000).has_value());
}

TEST(CircleScale, IsTheSmallerScale)
{
    EXPECT_EQ(CircleScaleOf(100, 50), 50);
    EXPECT_EQ(CircleScaleOf(1000, 2000), 1000);
    EXPECT_EQ(CircleScaleOf(300, 300), 300);
}

TEST(LinearGo, SendsTheWholeVectorSequence)
{
    EXPECT_EQ(LinearGoLines({2, -1, 4, 40, 40}, 1000, 1000),
              "VM XY\r\nES 1,1\r\nVS 4000\r\nVA 40000\r\nVD 40000\r\nVP 2000, -1000\r\nVE\r\nBGS\r\n");
    EXPECT_EQ(LinearGoLines({5, 0, 2, 20, 20}, 1000, 4000),
              "VM XY\r\nES 1,1\r\nVS 2000\r\nVA 20000\r\nVD 20000\r\nVP 5000, 0\r\nVE\r\nBGS\r\n");
    // VP scales each axis by its own factor, 3 x 1000 and 4 x 2000, while speed and accelerations
    // use the path scale: 10 x 1708.80 = 17088.0.
    EXPECT_EQ(LinearGoLines({3, 4, 10, 100, 100}, 1000, 2000),
              "VM XY\r\nES 1,1\r\nVS 17088.0074906351\r\nVA 170880.074906351\r\nVD 170880.074906351\r\n"
              "VP 3000, 8000\r\nVE\r\nBGS\r\n");
    // No direction means no path scale, so nothing at all is sent, not even the opening VM.
    EXPECT_EQ(LinearGoLines({0, 0, 2, 20, 20}, 1000, 4000), "");
}

TEST(CircularGo, SendsTheArcWithPlainAngles)
{
    // The single scale applies to radius, speed and accelerations (10 x 50 = 500, 20 x 50 = 1000)
    // but not to the angles. The rates come before VM here, unlike in the linear text, and the
    // comparison fixes that order.
    EXPECT_EQ(CircularGoLines({10, 30, -180, 20, 200, 200}, 50),
              "VA 10000\r\nVD 10000\r\nVS 1000\r\nES SFX,SFY\r\nVM XY\r\nCR 500, 30, -180\r\nVE\r\nBGS\r\n");
    EXPECT_EQ(CircularGoLines({2, 0, 90, 5, 50, 50}, 1000),
              "VA 50000\r\nVD 50000\r\nVS 5000\r\nES SFX,SFY\r\nVM XY\r\nCR 2000, 0, 90\r\nVE\r\nBGS\r\n");
    // The radius in whole counts without binary noise, the angles' fractions kept.
    EXPECT_EQ(CircularGoLines({1.005, 12.5, 0.25, 0, 0, 0}, 1000),
              "VA 0\r\nVD 0\r\nVS 0\r\nES SFX,SFY\r\nVM XY\r\nCR 1005, 12.5, 0.25\r\nVE\r\nBGS\r\n");
}

TEST(XYStop, StopsTheVectorMove)
{
    // Names S, as BGS does when it starts the move, instead of the axis letters.
    EXPECT_EQ(VectorStopLine(), "ST S\r\n");
}

} // namespace
