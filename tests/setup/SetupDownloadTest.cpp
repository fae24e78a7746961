/*
 * Checks the command list built from the axis set-up table and the reading of scale boxes that
 * feed it. The list goes from motor off through scales and units to the motor types and then the
 * settings of each axis. Order matters, so whole lists are compared. The tables are local, which
 * keeps the tests independent of each other.
 */
#include "setup/ScaleBox.h"
#include "setup/SetupDownload.h"
#include "ServoAxisSample.h"

#include <gtest/gtest.h>

namespace {

// One servo axis X in cm with every setting given, rows Y to W at 0.
AxisSetupTable servoX()
{
    AxisSetupTable t;
    t.AxisMotorType[0] = 1;
    t.SetupScale[0] = 1000;
    GiveServoSettingsToX(t);
    return t;
}

} // namespace

TEST(SetupDownload, OneServoAxisInOrder)
{
    // CEX is the sum of both encoder types, 2 + 8, and ITX is 1 - 64 / 256.
    EXPECT_EQ(SetupDownloadCommands(servoX(), 0),
              QStringList({"EO 0", "SFX=1000", "SFV=SFX", "UNITx=3", "USTRGx=\"\"", "MT 1,0,0,0", "CEX = 10",
                           "KIX = 1.5", "FVX = 10", "FAX = 20", "ITX = 0.75", "KPX = 12", "KDX = 96"}));
}

TEST(SetupDownload, UnsetKiAndFvAreLeftOutAndUnsetKpGoesAsZero)
{
    AxisSetupTable t = servoX();
    t.AxisKI[0].reset();
    t.AxisFV[0].reset();
    t.AxisKP[0].reset();
    t.AxisEncoder[0].reset();
    const QStringList commands = SetupDownloadCommands(t, 0);
    // The first six commands, up to MT, are skipped. An unset encoder counts as 0, which leaves
    // the auxiliary 8.
    EXPECT_EQ(commands.mid(6), QStringList({"CEX = 8", "FAX = 20", "ITX = 0.75", "KPX = 0", "KDX = 96"}));
}

TEST(SetupDownload, StepperAxesSendOnlyTheirSmoothing)
{
    AxisSetupTable t;
    t.SetupScale = {2000, 500, 0, 0};
    // Y has no KS and adds no line of its own after MT. The vector scale follows Y because 500 is
    // below 2000.
    t.AxisMotorType = {2, -1, 0, 0};
    t.AxisKS[0] = 5;
    t.AxisUnitCode[1] = -1;
    t.AxisUserUnit[1] = "deg";
    EXPECT_EQ(SetupDownloadCommands(t, 1),
              QStringList({"EO 0", "SFX=2000", "SFY=500", "UNITx=0", "UNITy=-1", "USTRGx=\"\"", "USTRGy=\"deg\"",
                           "SFV=SFY", "MT 2,-1,0,0", "KSX = 5"}));
}

TEST(SetupDownload, ScaleGoesAsPlainDecimalOfSevenDigits)
{
    AxisSetupTable t;
    // Seven significant digits turn 12345678 into 12345680, written out without an exponent.
    t.SetupScale[0] = 12345678.0f;
    EXPECT_EQ(SetupDownloadCommands(t, 0)[1], "SFX=12345680");
    t.SetupScale[0] = 0.1f;
    EXPECT_EQ(SetupDownloadCommands(t, 0)[1], "SFX=0.1");
}

struct VectorCase {
    PerAxis<float> scales;
    int maxAxisIndex;
    int axis;
};

class VectorScale : public ::testing::TestWithParam<VectorCase> {};

// Two equal axes give the first, but among three or four a tie goes to the later one: {1000, 500,
// 500} gives 2. Axes beyond the highest index do not count, even with a smaller scale.
TEST_P(VectorScale, PicksTheSmallestWithTheTieRule)
{
    EXPECT_EQ(VectorScaleAxis(GetParam().scales, GetParam().maxAxisIndex), GetParam().axis);
}

INSTANTIATE_TEST_SUITE_P(Cases, VectorScale,
                         ::testing::Values(VectorCase{{1000, 500, 500, 0}, 2, 2}, VectorCase{{1000, 1000, 0, 0}, 1, 0},
                                           VectorCase{{7, 7, 7, 7}, 3, 3}, VectorCase{{1000, 500, 0, 0}, 1, 1},
                                           VectorCase{{200, 500, 300, 100}, 2, 0},
                                           VectorCase{{5, 0, 0, 0}, 0, 0}));

struct BoxCase {
    const char* text;
    std::optional<float> scale;
};

class ScaleBoxText : public ::testing::TestWithParam<BoxCase> {};

// The limit must be checked before the value becomes a float: 2147483647 and 2147483648 round to
// the same float, yet the first is taken and the second refused.
TEST_P(ScaleBoxText, TakesOnlyALeadingNumberAboveZero)
{
    EXPECT_EQ(ScaleFromBox(GetParam().text), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleBoxText,
                         ::testing::Values(BoxCase{"1000.0", 1000.0f}, BoxCase{"500;XQ", 500.0f},
                                           BoxCase{" 12.5mm", 12.5f}, BoxCase{"abc", std::nullopt},
                                           BoxCase{"0", std::nullopt}, BoxCase{"", std::nullopt},
                                           BoxCase{"-5", std::nullopt}, BoxCase{"2147483647", 2147483647.0f},
                                           BoxCase{"2147483648", std::nullopt},
                                           BoxCase{"99999999999999999999", std::nullopt},
                                           BoxCase{"1e30", std::nullopt}));

// This check is stricter than ScaleFromBox, which takes 12.5 out of "12.5mm"; here the whole text
// must be the number.
TEST(ScaleBoxRules, WholeTextNumbersAndTheRefusal)
{
    EXPECT_TRUE(IsWholePositiveNumber(" 12.5 "));
    EXPECT_FALSE(IsWholePositiveNumber("12.5mm"));
    EXPECT_FALSE(IsWholePositiveNumber("0"));
    EXPECT_FALSE(IsWholePositiveNumber(""));
    EXPECT_TRUE(IsWholePositiveNumber("2147483647"));
    EXPECT_FALSE(IsWholePositiveNumber("2147483648"));
    EXPECT_FALSE(IsWholePositiveNumber("1e30"));
    // The first bad axis is reported, 1 and not 2. With a highest index of 1 the bad texts behind
    // it are not looked at.
    EXPECT_EQ(FirstRefusedScaleAxis({"1000", "abc", "0", ""}, 2), 1);
    EXPECT_EQ(FirstRefusedScaleAxis({"1000", "2", "0", ""}, 1), std::nullopt);
    EXPECT_EQ(ScaleRefusedMessage(3), "Scale of axis W must be a number greater than 0 !!!");
}
