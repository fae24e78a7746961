// What the status display makes of the controller's replies.
#include "tools/rules/StatusRules.h"

#include <gtest/gtest.h>

// Checks the conversions between the controller's raw replies and what the status display shows:
// position texts, lamp states, captions and query names. The position cases share one pair of TP
// and RP replies, and axis and motor type decide which field of which reply is taken before it is
// divided by the scale. The remaining tests call the rule functions directly with single values,
// among them indexes just outside the valid range.
struct PositionCase {
    const char* name;
    int axis;
    int16_t motorType;
    float scale;
    const char* shown;   // nullptr: the box keeps its text
};

class PositionBoxTextTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionBoxTextTest, ShowsTheRightReplyScaled)
{
    const PositionCase& c = GetParam();
    // The two replies differ in every field, so a text taken from the wrong reply or the wrong
    // axis shows up in the comparison.
    const QString tp = " 1000, -2500, 7, 12345678\r\n";
    const QString rp = " 4000, 250, -3, 0\r\n";
    const std::optional<QString> text = PositionBoxText(tp, rp, c.axis, c.motorType, c.scale);
    // A null expectation means that the function must return no text at all, which is not the same
    // as an empty text.
    if (!c.shown)
        EXPECT_FALSE(text);
    else
        EXPECT_EQ(text.value_or("(none)").toStdString(), c.shown);
}

// Motor types 1 and -1 read the TP reply; 2, -2 and 0 read the RP reply. StepperX takes 4000 from
// RP and divides by 1000, giving 4.0. ThreeDecimalsAtMost takes 7 from TP and divides by 3, giving
// 2.333. A whole result still keeps one decimal.
INSTANTIATE_TEST_SUITE_P(
    Axes, PositionBoxTextTest,
    ::testing::Values(PositionCase{"ServoX", 0, 1, 1000, " 1.0"},
                      PositionCase{"StepperX", 0, 2, 1000, " 4.0"},
                      PositionCase{"ReportedServoY", 1, -1, 1000, " -2.5"},
                      PositionCase{"ReportedStepperY", 1, -2, 1000, " 0.25"},
                      PositionCase{"UnknownTypeIsCommanded", 2, 0, 1, " -3.0"},
                      PositionCase{"ThreeDecimalsAtMost", 2, 1, 3, " 2.333"},
                      PositionCase{"LastFieldKeepsItsLineEnd", 3, 1, 1, " 12345678.0"},
                      PositionCase{"MissingField", 3, 2, 1, " 0.0"},
                      PositionCase{"ZeroScale", 0, 1, 0, nullptr}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST(StatusRulesTest, StatusOf192LightsTheErrorAndMotionLampsAndTheClearBits)
{
    // 192 is 128 + 64, so bits 6 and 7 are set and bits 0 to 5 are clear. The lower six lamps
    // light on a clear bit and the upper two on a set bit, with bit 6 showing Error instead of On.
    const LampState expected[8] = {LampState::On,  LampState::On, LampState::On,    LampState::On,
                                   LampState::On,  LampState::On, LampState::Error, LampState::On};
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(StatusLampState(bit, 192), expected[bit]) << bit;
    // 63 is the exact complement of 192 in eight bits, so every lamp must be off.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(StatusLampState(bit, 63), LampState::Off) << bit;
}

TEST(StatusRulesTest, StatusLampCaptionsAndGroups)
{
    EXPECT_STREQ(StatusLampOf(0).caption, "POS Latched");
    EXPECT_STREQ(StatusLampOf(3).caption, "Forward POS Limit");
    EXPECT_STREQ(StatusLampOf(3).group, "Switches");
    EXPECT_STREQ(StatusLampOf(4).caption, "");
    EXPECT_STREQ(StatusLampOf(6).caption, "Axis POS Error");
    EXPECT_STREQ(StatusLampOf(7).group, "Status");
}

TEST(StatusRulesTest, StatusRepliesAreRoundedAndQueriesNameTheAxis)
{
    EXPECT_EQ(StatusValue(" 192\r\n"), 192);
    EXPECT_EQ(StatusValue(" 191.5000\r\n"), 192);
    // A half goes to the even neighbour: 2.5 becomes 2, while 191.5 above becomes 192.
    EXPECT_EQ(StatusValue(" 2.5\r\n"), 2);
    EXPECT_EQ(StatusQuery(0), "TSX");
    EXPECT_EQ(StatusQuery(3), "TSW");
    EXPECT_EQ(StatusQuery(4), "");
    EXPECT_EQ(StatusQuery(-1), "");
}

TEST(StatusRulesTest, ASetInputBitIsAnInputThatIsOff)
{
    // 252 has only bits 0 and 1 clear, and those are the two inputs shown as on.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(InputLampState(bit, 252), bit < 2 ? LampState::On : LampState::Off) << bit;
    // Outputs have the opposite sense: 3 has bits 0 and 1 set, and these light.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(OutputLampState(bit, 3), bit < 2 ? LampState::On : LampState::Off) << bit;
}

TEST(StatusRulesTest, UnitCaptions)
{
    EXPECT_EQ(UnitCaption(0, "x").value(), "in");
    EXPECT_EQ(UnitCaption(1, "x").value(), "ft");
    EXPECT_EQ(UnitCaption(2, "x").value(), "mm");
    EXPECT_EQ(UnitCaption(3, "x").value(), "cm");
    EXPECT_EQ(UnitCaption(4, "x").value(), "CT");
    // Index -1 stands for the caller's own unit text, which comes back unchanged. Indexes beyond
    // -1 to 4 give no caption.
    EXPECT_EQ(UnitCaption(-1, "deg").value(), "deg");
    EXPECT_FALSE(UnitCaption(5, "x"));
    EXPECT_FALSE(UnitCaption(-2, "x"));
}
