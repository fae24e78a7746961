// The code of both teach windows and the scale line of their arcs.
#include "teach/TeachCode.h"
#include "teach/TeachNumbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds small step tables and compares the controller code made from them as whole texts. Each
// helper sets the fields of one kind of step and leaves the rest at their defaults; input() adds
// the scales and the highest axis index, where 0 gives one-axis code, 1 code for X and Y, and 2
// code for X, Y and Z. The writers walk the table in order and carry state along: a speed is not
// repeated while it stays the same, and a later line is measured from where the one before it
// ended. The arc scale line and the number forms are tested on their own at the end.
TeachStep line(float x, float y, float speed, float accel, float decel, float z = 0)
{
    TeachStep s;
    s.Pos = {x, y, z, 0};
    s.Speed = speed;
    s.Accel = accel;
    s.Decel = decel;
    return s;
}

// The position stays 0, 0: where an arc ends follows from its radius, start angle and sweep,
// measured from the end of the step before.
TeachStep arc(float radius, float start, float sweep, float speed, float accel, float decel)
{
    TeachStep s = line(0, 0, speed, accel, decel);
    s.ArcRadius = radius;
    s.ArcStart = start;
    s.ArcSweep = sweep;
    return s;
}

TeachStep timeWait(int16_t ms)
{
    TeachStep s;
    s.WaitTime = ms;
    return s;
}

// Both waits may be set at once; the input then wins, so input 3 with 100 ms writes AI 3 and no
// WT.
TeachStep inputWait(int16_t input, int16_t ms = 0)
{
    TeachStep s;
    s.WaitInput = input;
    s.WaitTime = ms;
    return s;
}

// Sign and size choose the command: 3 gives SB 3, -2 gives CB 2, 1005 gives OP 5, and 12 writes
// nothing.
TeachStep output(int16_t value)
{
    TeachStep s;
    s.Output = value;
    return s;
}

// The result points into steps and owns nothing. A table built inside the call lives only to the
// end of the full expression, so the result must be used there.
TeachCodeInput input(const std::vector<TeachStep>& steps, float sx, float sy, int maxAxisIndex)
{
    return {steps.data(), int(steps.size()), {sx, sy, 1000, 1000}, maxAxisIndex};
}

TEST(MouseTeachCode, WritesLinesWaitsAndOutputs)
{
    // Speeds use the scale 200: 4 gives VS800. The first line subtracts _RPX and _RPY because the
    // start position is known only when the code runs; the second is a plain increment, 0 and (3 -
    // 1.5) * 200 = 300.
    const std::vector<TeachStep> steps{line(2, 1.5f, 4, 40, 40), line(2, 3, 4, 40, 40), timeWait(250), output(-2),
                                       inputWait(-4)};
    EXPECT_EQ(MouseTeachCode(input(steps, 500, 200, 1)).value(),
              "VS800\r\nVA8000\r\nVD8000\r\nLM XY\r\nLI 1000-_RPX,300-_RPY\r\nLE;BGS;AMS\r\nLI 0,300\r\nLE;BGS;AMS\r\n"
              "WT250\r\nCB 2\r\nAI -4\r\n");
}

TEST(MouseTeachCode, WritesTheModeLineAgainAfterAnArc)
{
    // The arc starts at 2, 1 with radius 1 and angle 0, so its centre is 1, 1 and after 90 degrees
    // it ends at 1, 2. The line to 3, 3 is therefore 2000,1000. Speeds of 0 write no speed lines.
    const std::vector<TeachStep> steps{line(1, 1, 0, 0, 0), line(2, 1, 0, 0, 0), arc(1, 0, 90, 0, 0, 0),
                                       line(3, 3, 0, 0, 0), line(4, 3, 0, 0, 0)};
    EXPECT_EQ(MouseTeachCode(input(steps, 1000, 1000, 1)).value(),
              "LM XY\r\nLI 1000-_RPX,1000-_RPY\r\nLE;BGS;AMS\r\nLI 1000,0\r\nLE;BGS;AMS\r\n"
              "VM XY\r\nES 1,1\r\nCR 1000,0,90\r\nVE;BGS;AMS\r\n"
              "LM XY\r\nLI 2000,1000\r\nLE;BGS;AMS\r\nLM XY\r\nLI 1000,0\r\nLE;BGS;AMS\r\n");
    // With Z the mode line comes back once after the arc, while the two-axis code above has it
    // before each later line. The arc itself stays in VM XY.
    EXPECT_EQ(MouseTeachCode(input(steps, 1000, 1000, 2)).value(),
              "LM XYZ\r\nLI 1000-_RPX,1000-_RPY,0-_RPZ\r\nLE;BGS;AMS\r\nLI 1000,0,0\r\nLE;BGS;AMS\r\n"
              "VM XY\r\nES 1,1\r\nCR 1000,0,90\r\nVE;BGS;AMS\r\n"
              "LM XYZ\r\nLI 2000,1000,0\r\nLE;BGS;AMS\r\nLI 1000,0,0\r\nLE;BGS;AMS\r\n");
}

TEST(MouseTeachCode, CutsCountsAsTheirDecimalValues)
{
    // -1.2 held in single precision times 1000 counts -1200, and the
    // increment after a quarter arc comes out whole.
    const std::vector<TeachStep> steps{line(-1.2f, 0.5f, 2.5f, 10, 10), arc(1, 0, 90, 2.5f, 10, 10),
                                       line(-1.2f, 2.5f, 2.5f, 10, 10)};
    // In single precision -1.2 lies slightly below -1.2, and cutting its raw product down would
    // give -1201. The arc ends at -2.2, 1.5, which makes the last increment 1000,1000.
    EXPECT_EQ(MouseTeachCode(input(steps, 1000, 1000, 1)).value(),
              "VS2500\r\nVA10000\r\nVD10000\r\nLM XY\r\nLI -1200-_RPX,500-_RPY\r\nLE;BGS;AMS\r\n"
              "VM XY\r\nES 1,1\r\nCR 1000,0,90\r\nVE;BGS;AMS\r\nLM XY\r\nLI 1000,1000\r\nLE;BGS;AMS\r\n");
}

TEST(MouseTeachCode, OneAxisWritesPointMovesAndTargetZeroAsOne)
{
    // One axis uses absolute moves, so no increments are carried. Only the acceleration changes at
    // the second step, so AC30000 stands alone, and the target 0 is written as PA 1.
    const std::vector<TeachStep> steps{line(1.5f, 0, 2, 20, 20), line(0, 0, 2, 30, 20), output(1005), output(12),
                                       inputWait(3, 100)};
    EXPECT_EQ(MouseTeachCode(input(steps, 1000, 1, 0)).value(),
              "SP2000\r\nAC20000\r\nDC20000\r\nPA 1500;BGX;AMX\r\nAC30000\r\nPA 1;BGX;AMX\r\nOP 5\r\nAI 3\r\n");
}

TEST(MouseTeachCode, OneAxisTargetsThatCutDownToZeroAreWrittenAsOne)
{
    // The cut comes before the test for zero: 0.96 is cut down to 0 and written as 1, while -0.4
    // is cut down to -1 and stays.
    const std::vector<TeachStep> steps{line(0.96f, 0, 5, 20, 20), line(-0.4f, 0, 5, 20, 20), line(1, 0, 5, 20, 20)};
    EXPECT_EQ(MouseTeachCode(input(steps, 1, 1, 0)).value(),
              "SP5\r\nAC20\r\nDC20\r\nPA 1;BGX;AMX\r\nPA -1;BGX;AMX\r\nPA 1;BGX;AMX\r\n");
}

TEST(TeachCode, EmptyTableGivesNothing)
{
    // An empty table gives no value at all, not an empty text, so a caller has to check before
    // using value().
    EXPECT_FALSE(MouseTeachCode(input({}, 1000, 1000, 1)).has_value());
    EXPECT_FALSE(JoystickTeachCode(input({}, 1000, 1000, 1)).has_value());
}

TEST(JoystickTeachCode, WritesVectorSegmentsAndSkipsArcs)
{
    // Here speeds take the X scale, 2 * 1000 = 2000, although the Y scale is smaller. The skipped
    // arc does not move the reference: the second line is measured from 0.5, 1.25, giving 1000 and
    // -1 * 400 = -400.
    const std::vector<TeachStep> steps{line(0.5f, 1.25f, 2, 20, 20), arc(1, 0, 90, 2, 20, 20),
                                       line(1.5f, 0.25f, 2, 20, 20), timeWait(100), output(3)};
    EXPECT_EQ(JoystickTeachCode(input(steps, 1000, 400, 1)).value(),
              "VS2000\r\nVA20000\r\nVD20000\r\nVM XY\r\nVP 500-_RPX,500-_RPY\r\nVE;BGS;AMS\r\nVP 1000,-400\r\n"
              "VE;BGS;AMS\r\nWT100\r\nSB 3\r\n");
}

TEST(JoystickTeachCode, OneAxisWritesTargetZeroAsZero)
{
    const std::vector<TeachStep> steps{line(0, 0, 1, 10, 10)};
    EXPECT_EQ(JoystickTeachCode(input(steps, 2000, 1, 0)).value(), "SP2000\r\nAC20000\r\nDC20000\r\nPA 0;BGX;AMX\r\n");
}

TEST(ArcScaleLine, GivesTheRatioWhenTheScalesDivide)
{
    struct Case {
        float sx, sy;
        const char* line;
    };
    // 3000 to 1000 divides evenly and shortens to 3,1; 1500 to 1000 does not, so both scales are
    // written in full.
    const Case cases[] = {{3000, 1000, "ES 3,1"}, {1000, 4000, "ES 1,4"}, {1000, 1500, "ES 1000,1500"},
                          {1000, 300, "ES 1000,300"}, {500, 500, "ES 1,1"}, {400, 1000, "ES 400,1000"},
                          {0.4f, 1000, "ES 0.4,1000"}};
    for (const Case& c : cases)
        EXPECT_EQ(teach::ArcScaleLine(c.sx, c.sy), c.line) << c.sx << " " << c.sy;
}

// A taught value at the end of a bar is a whole number of units in single
// precision; its count is whole, cut either way, and a fraction well above the
// noise is still cut.
TEST(TeachNumbers, CountsAtTheEndsOfTheBarsAreWhole)
{
    struct Case {
        float value;
        float scale;
        const char* down;
        const char* towardZero;
    };
    // 3277 / 327.67 is about 10.0009, times 2000 about 20001.8: a real fraction, cut to 20001, and
    // for the negative value to -20002 down or -20001 toward zero. The other values differ from
    // whole counts only by rounding noise.
    const Case cases[] = {
        {32767 / 327.67f, 1000, "100000", "100000"},   {-32767 / 327.67f, 1000, "-100000", "-100000"},
        {32767 / 327.67f, 2000, "200000", "200000"},   {50.0f / 3 * 3, 1000, "50000", "50000"},
        {3277 / 327.67f, 2000, "20001", "20001"},       {-3277 / 327.67f, 2000, "-20002", "-20001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(teach::Down(teach::Counts(c.value, c.scale)), c.down) << c.value;
        EXPECT_EQ(teach::TowardZero(teach::Counts(c.value, c.scale)), c.towardZero) << c.value;
        // An increment from 0 has to agree with the count itself, or relative and absolute moves
        // to one target would differ.
        EXPECT_EQ(teach::Down(teach::Increment(c.value, 0, c.scale)), c.down) << c.value;
    }
}

TEST(TeachNumbers, CutAndUncutForms)
{
    EXPECT_EQ(teach::Down(-2.5), "-3");
    EXPECT_EQ(teach::TowardZero(-2.5), "-2");
    EXPECT_EQ(teach::Down(teach::Counts(-1.2f, 1000)), "-1200");
    EXPECT_EQ(teach::DownSingle(1e7), "1E+07");
    EXPECT_EQ(teach::Single(2.5), "2.5");
}

} // namespace
