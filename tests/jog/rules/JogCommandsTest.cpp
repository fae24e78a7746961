// The axis prefixes, the store rule and the lines of every jog button.
#include "jog/rules/JogCommands.h"
#include "jog/rules/JogBars.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(AxisAddressing, ValuesStandInACommaListAndActionsTakeTheLetter)
{
    const char* speed[4] = {"SP ", "SP ,", "SP ,,", "SP ,,,"};
    const char* forward[4] = {"PR 5\r\n", "PR ,5\r\n", "PR ,,5\r\n", "PR ,,,5\r\n"};
    const char* backward[4] = {"PR -5\r\n", "PR ,-5\r\n", "PR ,,-5\r\n", "PR ,,,-5\r\n"};
    const char* letters[4] = {"X", "Y", "Z", "W"};
    for (int axis = 0; axis < 4; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_EQ(AxisValuePrefix("SP", axis), speed[axis]);
        EXPECT_EQ(StepLine(axis, JogDirection::Forward, 5), forward[axis]);
        EXPECT_EQ(StepLine(axis, JogDirection::Backward, 5), backward[axis]);
        EXPECT_EQ(AxisLetter(axis), letters[axis]);
    }
}

TEST(PositionJogLines, BarsSendSinglesAndBoxesDoubles)
{
    // 1280 / 1.279961 counts on a scale of 1.
    EXPECT_EQ(BarMotionLine("SP", 0, 1280.0f / (32767.0f / 25600.0f), 1), "SP 1000.03\r\n");
    EXPECT_EQ(BarMotionLine("DC", 2, 20, 4000), "DC ,,80000\r\n");
    EXPECT_EQ(TypedMotionLine("AC", 2, 20, 4000), "AC ,,80000\r\n");
    EXPECT_EQ(TypedMotionLine("SP", 1, 0.1, 25.4f), "SP ,2.53999996185303\r\n");
    EXPECT_EQ(StepLine(2, JogDirection::Forward, 0.25 * 4000), "PR ,,1000\r\n");
    // A step keeps its fraction; a step of 0 still goes out.
    EXPECT_EQ(StepLine(0, JogDirection::Forward, 1.5), "PR 1.5\r\n");
    EXPECT_EQ(StepLine(0, JogDirection::Backward, 0), "PR -0\r\n");
    EXPECT_EQ(BeginLine(2), "BGZ\r\n");
    EXPECT_EQ(StopLine(2), "STZ\r\n");
    EXPECT_EQ(ZeroLine(2), "DPZ=0\r\n");
}

TEST(PositionJogLines, HomeIsHomingOnlyForMotorTypeOne)
{
    EXPECT_EQ(HomeLines(2, 1), "HMZ\r\nBGZ\r\n");
    for (int other : {2, -1, -2, 0})
        EXPECT_EQ(HomeLines(2, other), "FEZ\r\nBGZ\r\n") << other;
}

TEST(SpeedJogLines, SendTheWholePartOfTheBarsCounts)
{
    const float inch = 327.67f;
    EXPECT_EQ(SpeedJogLine(0, JogDirection::Forward, 3277 / inch, 2000), "JGX=20001\r\n");
    EXPECT_EQ(SpeedJogLine(0, JogDirection::Backward, 3277 / inch, 2000), "JGX=-20001\r\n");
    EXPECT_EQ(SpeedJogLine(0, JogDirection::Forward, 3932 / inch, 2000), "JGX=23999\r\n");
    EXPECT_EQ(SpeedJogLine(3, JogDirection::Forward, 0, 2000), "JGW=0\r\n");
    EXPECT_EQ(SpeedJogStopLines(0), "JGX=0\r\nST\r\n");
}

TEST(StoredCounts, KeepTheWholePartPlusOneCount)
{
    EXPECT_EQ(StoredCounts(327 / 327.67f, 1000), 998);
    EXPECT_EQ(StoredCounts(3277 / 327.67f, 2000), 20002);
    EXPECT_EQ(StoredCounts(1280 / (32767.0f / 25600.0f), 1), 1001);
    // Binary noise never costs a count: 1.005 x 1000 is 1005.
    EXPECT_EQ(StoredCounts(1.005, 1000), 1006);
    EXPECT_EQ(StoredCounts(0, 1000), 1);
    // A value beyond 32 bits is held at the limit.
    EXPECT_EQ(StoredCounts(25600, 1e6f), std::numeric_limits<int32_t>::max());
}

} // namespace

// The ends of the bars in each kind of unit: the speed sent and the count kept
// in the set-up table are whole counts that single-precision noise cannot
// take one below, and a bar position stays where it was. The worked example of
// bar 3277 keeps its cut fraction.
TEST(BarCounts, TheEndsOfTheBarsGiveWholeCounts)
{
    struct Case {
        int position;
        float factor;  // positions per unit: inch, mm, counts
        float scale;
        const char* speedLine;
        int32_t stored;
    };
    const float inch = 327.67f;
    const float mm = static_cast<float>(327.67 / 25.4);
    const float counts = 32767.0f / 25600.0f;
    const Case cases[] = {
        {32767, inch, 1000, "JGX=100000\r\n", 100001},  {32767, inch, 2000, "JGX=200000\r\n", 200001},
        {32767, mm, 10, "JGX=25400\r\n", 25401},        {32767, counts, 1, "JGX=25600\r\n", 25601},
        {0, inch, 1000, "JGX=0\r\n", 1},                {3277, inch, 2000, "JGX=20001\r\n", 20002},
        {1, inch, 1000, "JGX=3\r\n", 4},
    };
    for (const Case& c : cases) {
        const float value = PlainValue(c.position, c.factor);
        EXPECT_EQ(SpeedJogLine(0, JogDirection::Forward, value, c.scale), c.speedLine) << c.position << " " << c.factor;
        EXPECT_EQ(StoredCounts(value, c.scale), c.stored) << c.position << " " << c.factor;
        EXPECT_EQ(PlainLoadPosition(value, c.factor), c.position) << c.position << " " << c.factor;
        EXPECT_EQ(InvertedPosition(InvertedValue(JogBarMax - c.position, c.factor), c.factor),
                  JogBarMax - c.position)
            << c.position << " " << c.factor;
    }
}
