// Detail row, loader values and code text of the tangent motion.
#include "MotionFixture.h"
#include "instructions/motion/TangentMove.h"

#include <gtest/gtest.h>

using namespace TangentMove;

namespace {

// The exact row that exampleMove() must produce. Its only sign of the clockwise direction is the
// minus in the sweep angle.
const QString ExampleRow = QStringLiteral(
    "   ~ Radius 20 mm, start at 0 deg, sweep angle -90 deg, speed 10 mm/s, accel 100 mm/s^2, decel 100 mm/s^2, "
    "smoothness 0, TNScale 36000, TNOffset 0.");

// The sweep is held without a sign and `clockwise` supplies it, so 90 here becomes -90 in the row
// and in the CR line.
Move exampleMove()
{
    Move m;
    m.radius = "20";
    m.radiusUnit = "mm";
    m.start = "0";
    m.sweep = "90";
    m.clockwise = true;
    m.speed = "10";
    m.speedUnit = "mm/s";
    m.accel = "100";
    m.accelUnit = "mm/s^2";
    m.decel = "100";
    m.decelUnit = "mm/s^2";
    m.smoothness = "0";
    m.scale = "36000";
    m.offset = "0";
    return m;
}

}  // namespace

TEST(TangentRows, ExampleRowAndCode)
{
    EXPECT_EQ(DetailRow(exampleMove()), ExampleRow);
    // With a scale of 1000, speed 10 gives VS 10000 and radius 20 gives CR 20000. TN is the
    // tangent scale divided by 360, so 36000 gives "100.", and smoothness 0 gives "VT 1.".
    const QString code = Code({"%\\VM XYZ", "ES 1,1", "VS 10000", "VA 100000", "VD 100000", "VT 1.", "TN 100.,0",
                               "CR 20000,0,-90", "VE", "BGS"});
    // The values taken straight from a move and those recovered from its row must lead to
    // identical code; otherwise a rebuild would change a statement nobody edited.
    EXPECT_EQ(CodeText(DoneValues(exampleMove()), Scales({1000, 1000})), code);
    EXPECT_EQ(CodeText(RebuildValues(ExampleRow), Scales({1000, 1000})), code);
}

TEST(TangentRows, EllipseScaleLineByScales)
{
    struct Case {
        float SX, SY;
        const char* line;
    };
    // When the larger scale is a whole multiple of the smaller, the line holds the ratio: 2000 and
    // 1000 give 2 to 1. At 1500 to 1000 the ratio is not whole, so both scales are written
    // unchanged. The blank in "ES 2, 1" appears only when X is the larger and is part of the
    // expected text.
    const Case cases[] = {
        {2000, 1000, "ES 2, 1"},       {1000, 2000, "ES 1,2"},       {1000, 1500, "ES 1000,1500"},
        {1500, 1000, "ES 1500,1000"},  {1000, 1000, "ES 1,1"},
        // A scale that rounds to 0 cannot divide: both scales are written.
        {1000, 0.4f, "ES 1000,0.4"},   {0.2f, 1000, "ES 0.2,1000"},  {0, 0, "ES 0,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EllipseScaleLine(c.SX, c.SY), c.line) << c.SX << " " << c.SY;
}

TEST(TangentRows, ValueLines)
{
    struct Case {
        const char* box;
        // A pointer to member lets each case replace one field of the example move while the
        // others keep their values.
        QString Move::*field;
        const char* value;
        const char* line;
    };
    // VT is (256 - smoothness) / 256, so 128 gives .5 and 255 gives .0039 after rounding to four
    // decimals. TN divides the scale by 360: 45720 gives "127." and 1000 gives 2.7778. Speed
    // .00149 times 1000 is 1.49 and is cut to 1. The clockwise minus also applies to a variable,
    // giving -SWP. Each expected line includes its CR LF, so extra digits at the end would fail.
    const Case cases[] = {
        {"smoothness 128", &Move::smoothness, "128", "VT .5\r\n"},
        {"smoothness 255", &Move::smoothness, "255", "VT .0039\r\n"},
        {"scale 45720", &Move::scale, "45720", "TN 127.,0\r\n"},
        {"scale 1000", &Move::scale, "1000", "TN 2.7778,0\r\n"},
        {"radius @RAD", &Move::radius, "@RAD", "CR RAD*1000,0,-90\r\n"},
        {"speed 2.5", &Move::speed, "2.5", "VS 2500\r\n"},
        {"speed 0.00149", &Move::speed, ".00149", "VS 1\r\n"},
        {"start @ST", &Move::start, "@ST", "CR 20000,ST,-90\r\n"},
        {"sweep @SWP", &Move::sweep, "@SWP", "CR 20000,0,-SWP\r\n"},
        {"offset -5", &Move::offset, "-5", "TN 100.,-5\r\n"},
    };
    for (const Case& c : cases) {
        Move m = exampleMove();
        m.*c.field = c.value;
        const AxisSetupTable setup = Scales({1000, 1000});
        EXPECT_TRUE(CodeText(DoneValues(m), setup).contains(c.line)) << c.box;
        EXPECT_TRUE(CodeText(RebuildValues(DetailRow(m)), setup).contains(c.line)) << c.box << " rebuilt";
    }
}

TEST(TangentRows, EmptyAccelerationAndDecelerationLeaveTheirPartsAndLinesOut)
{
    Move m = exampleMove();
    m.accel.clear();
    const QString row = DetailRow(m);
    // The row must close up around the missing part, with one comma between speed and decel.
    EXPECT_TRUE(row.contains("speed 10 mm/s, decel 100 mm/s^2, smoothness"));
    const QString code = CodeText(RebuildValues(row), Scales({1000, 1000}));
    EXPECT_FALSE(code.contains("VA "));
    // VD must follow VS directly, leaving no blank line where VA would have been.
    EXPECT_TRUE(code.contains("VS 10000\r\nVD 100000\r\nVT 1.\r\n"));
    m.decel.clear();
    EXPECT_FALSE(CodeText(DoneValues(m), Scales({1000, 1000})).contains("VD "));
}

TEST(TangentRows, VectorScaleIsTheSmallerOfXAndY)
{
    EXPECT_EQ(VectorScaleOf(Scales({2000, 1000})), 1000);
    EXPECT_EQ(VectorScaleOf(Scales({500, 1000})), 500);
    // The speed uses the smaller scale: 10 * 1000 = 10000, although X alone would give 20000.
    EXPECT_TRUE(CodeText(DoneValues(exampleMove()), Scales({2000, 1000})).contains("ES 2, 1\r\nVS 10000\r\n"));
}

TEST(TangentLoader, ReadsBackWhatTheRowHolds)
{
    const Move v = ReadDetailRow(ExampleRow);
    EXPECT_EQ(v.radius, "20");
    EXPECT_EQ(v.start, "0");
    // The minus of "-90" moves into `clockwise`; keeping it in the sweep as well would apply the
    // sign twice when the row is written again.
    EXPECT_EQ(v.sweep, "90");
    EXPECT_TRUE(v.clockwise);
    EXPECT_EQ(v.speed, "10");
    EXPECT_EQ(v.accel, "100");
    EXPECT_EQ(v.decel, "100");
    EXPECT_EQ(v.smoothness, "0");
    EXPECT_EQ(v.scale, "36000");
    EXPECT_EQ(v.offset, "0");

    // Only the sweep field says the direction.
    Move m = exampleMove();
    m.clockwise = false;
    // A negative start and offset put minus signs in the row while the sweep has none, so a reader
    // looking for any minus would wrongly report clockwise.
    m.start = "-30";
    m.offset = "-200";
    m.accel.clear();
    const Move ccw = ReadDetailRow(DetailRow(m));
    EXPECT_FALSE(ccw.clockwise);
    EXPECT_EQ(ccw.sweep, "90");
    EXPECT_EQ(ccw.start, "-30");
    EXPECT_EQ(ccw.offset, "-200");
    // The missing acceleration must read as empty, not pick up the deceleration that now follows
    // the speed.
    EXPECT_EQ(ccw.accel, "");
}

TEST(TangentRows, UnitsOfTheRow)
{
    Move m = exampleMove();
    m.radiusUnit = "ct";
    m.speedUnit = "ct/s";
    EXPECT_TRUE(DetailRow(m).startsWith("   ~ Radius 20 ct, start at 0 deg, sweep angle -90 deg, speed 10 ct/s,"));
    // The unit is copied into the row as it stands, even when it is not one of the usual ones.
    m.speedUnit = "ab/s";
    EXPECT_TRUE(DetailRow(m).contains("speed 10 ab/s,"));
}
