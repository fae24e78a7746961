/*
 * Checks the rules that turn controller values into set-up values and back, and those that keep a
 * row of the set-up table consistent after a change of unit or motor. The conversions are pure
 * functions; the last two tests change the shared table behind AxisSetup(), so each first sets the
 * fields it depends on.
 */
#include "setup/AxisSetup.h"
#include "setup/AxisSetupRules.h"

#include <gtest/gtest.h>

// Smoothing is (1 - IT) * 256, so 0.75 gives 64. An IT of 0 would give 256, which a byte cannot
// hold; zero and negative values give 0, and anything above 1 gives no value.
TEST(AxisSetupRules, SmoothingFromIT)
{
    struct Case { double it; std::optional<uint8_t> smooth; };
    const Case cases[] = {
        {1.0, 0}, {0.75, 64}, {0.5, 128}, {1.0 / 256, 255}, {0.0, 0}, {-0.5, 0},
        {1.0000001, std::nullopt}, {2.0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmoothFromIT(c.it), c.smooth) << c.it;
}

TEST(AxisSetupRules, ITFromSmoothingIsTheInverse)
{
    EXPECT_DOUBLE_EQ(ITFromSmooth(0), 1.0);
    EXPECT_DOUBLE_EQ(ITFromSmooth(64), 0.75);
    EXPECT_DOUBLE_EQ(ITFromSmooth(255), 1.0 / 256);
}

// CE is the sum of both types, the auxiliary one in steps of 4: 11.5 splits into 8 and 3.5. Above
// 15 nothing is returned.
TEST(AxisSetupRules, EncoderTypesFromCE)
{
    struct Case { double ce; double main; int16_t aux; };
    const Case cases[] = {
        {0, 0, 0}, {3, 3, 0}, {4, 0, 4}, {7, 3, 4}, {8, 0, 8}, {11.5, 3.5, 8},
        {12, 0, 12}, {13, 1, 12}, {15, 3, 12},
    };
    for (const Case& c : cases) {
        const auto types = EncodersFromCE(c.ce);
        ASSERT_TRUE(types) << c.ce;
        EXPECT_DOUBLE_EQ(types->main, c.main) << c.ce;
        EXPECT_EQ(types->aux, c.aux) << c.ce;
    }
    EXPECT_FALSE(EncodersFromCE(16));
    EXPECT_FALSE(EncodersFromCE(15.5));
}

TEST(AxisSetupRules, ServoAtConnectIsPlusOrMinusOne)
{
    EXPECT_TRUE(IsServoAtConnect(1));
    EXPECT_TRUE(IsServoAtConnect(-1));
    EXPECT_FALSE(IsServoAtConnect(2));
    EXPECT_FALSE(IsServoAtConnect(-2));
    EXPECT_FALSE(IsServoAtConnect(0));
}

TEST(AxisSetupRules, UnitFactorBetweenLengthUnits)
{
    enum { inch, foot, mm, cm, count };
    EXPECT_DOUBLE_EQ(*UnitFactorBetween(mm, cm), 0.1);
    EXPECT_DOUBLE_EQ(*UnitFactorBetween(cm, mm), 10);
    EXPECT_DOUBLE_EQ(*UnitFactorBetween(inch, foot), 1.0 / 12);
    // Compared exactly, so even a change in the rounding of the calculation is noticed.
    EXPECT_EQ(*UnitFactorBetween(foot, mm), 304.79999999999995);
    EXPECT_DOUBLE_EQ(*UnitFactorBetween(foot, inch), 12);
    EXPECT_DOUBLE_EQ(*UnitFactorBetween(cm, foot), 1 / 30.48);
    EXPECT_FALSE(UnitFactorBetween(mm, mm));
    EXPECT_FALSE(UnitFactorBetween(mm, count));
    EXPECT_FALSE(UnitFactorBetween(count, mm));
    EXPECT_FALSE(UnitFactorBetween(-1, inch));
}

TEST(AxisSetupRules, UnitChoiceKeepsTheOldFactorWhenNoRuleApplies)
{
    AxisSetupTable& t = AxisSetup();
    t.PrevAxisUnitCode[1] = 2;
    t.AxisUnitFactor[1] = 0;
    UpdateUnitFactor(1, 4);
    EXPECT_EQ(t.AxisUnitFactor[1], 0);
    UpdateUnitFactor(1, 3);
    EXPECT_DOUBLE_EQ(t.AxisUnitFactor[1], 0.1);
    // The factor stays 0.1 because the previous unit is still 2: the update does not move it on,
    // and from 2 to 2 no rule applies.
    UpdateUnitFactor(1, 2);
    EXPECT_DOUBLE_EQ(t.AxisUnitFactor[1], 0.1);
}

TEST(AxisSetupRules, MotorChoiceClearsTheOtherKind)
{
    AxisSetupTable& t = AxisSetup();
    t.AxisKS[2] = 5;
    t.AxisKP[2] = 6;
    t.AxisKD[2] = 40;
    t.AxisSmooth[2] = 64;
    t.AxisAuxEncoder[2] = 12;
    // True keeps the servo gains and clears KS; false does the reverse and also resets smoothing
    // and both encoders.
    ClearOtherKindSettings(2, true);
    EXPECT_EQ(t.AxisKS[2], 0.0);
    EXPECT_EQ(t.AxisKP[2], 6.0);

    t.AxisKS[2] = 5;
    ClearOtherKindSettings(2, false);
    EXPECT_EQ(t.AxisKS[2], 5.0);
    EXPECT_EQ(t.AxisKP[2], 0.0);
    EXPECT_EQ(t.AxisKD[2], 0);
    EXPECT_EQ(t.AxisSmooth[2], 0);
    EXPECT_EQ(t.AxisAuxEncoder[2], 0);
    EXPECT_EQ(t.AxisEncoder[2], 0.0);
}
