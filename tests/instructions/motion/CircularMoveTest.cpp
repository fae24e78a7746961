// Rows, loader values, DONE's code and the rebuild's code of the circular move.
#include "MotionFixture.h"
#include "instructions/motion/CircularMove.h"

#include <gtest/gtest.h>

using namespace CircularMove;

namespace {

const QString ExampleRow = QStringLiteral(
    "   ~ Radius 2 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, accel 10 in/s^2, decel 10 in/s^2, "
    "smoothness 0, Axis XY. Dir +X, -Y, CCW.");

Move exampleMove()
{
    Move m;
    m.radius = "2";
    m.radiusUnit = "in";
    m.start = "0";
    m.sweep = "90";
    m.speed = "1";
    m.speedUnit = "in/s";
    m.accel = "10";
    m.accelUnit = "in/s^2";
    m.decel = "10";
    m.decelUnit = "in/s^2";
    m.smoothness = "0";
    m.plane = "XY";
    m.firstLabel = "+X";
    m.secondLabel = "-Y";
    return m;
}

// Only the plane and the units are set in the move; radius, speed and the other values are read
// from the listing. The input keeps a pointer to flags, so the array must outlive the result.
DoneInput done(const QStringList& listing, const std::array<uint8_t, kMoveEndCells>& flags, DialogScales scales)
{
    DoneInput in;
    in.listing = listing;
    in.move.plane = "XY";
    in.move.speedUnit = "in/s";
    in.move.accelUnit = "in/s^2";
    in.move.decelUnit = "in/s^2";
    in.move.radiusUnit = "in";
    in.moveEndFlags = &flags;
    in.scales = scales;
    return in;
}

}  // namespace

TEST(CircularRows, TitleAndExampleRow)
{
    EXPECT_EQ(TitleRow("XY"), "#XY Circular Move.");
    EXPECT_EQ(TitleRow("XY", true), "#XY- Circular Move.");
    EXPECT_EQ(MoveRow(exampleMove()), ExampleRow);
}

TEST(CircularRows, EndingsAndContinuation)
{
    Move m = exampleMove();
    m.noTrippoint = true;
    EXPECT_TRUE(MoveRow(m).endsWith(", smoothness 0, Axis XY, no trippoint. Dir +X, -Y, CCW."));
    // noTrippoint is still true here, but continuing to the next move takes its place in the row.
    m.continuousToNext = true;
    EXPECT_TRUE(MoveRow(m).endsWith(", Axis XY, continuous to next. Dir +X, -Y, CCW."));
    // A continued move drops acceleration, deceleration and smoothness from its row and keeps the
    // speed.
    m.continued = true;
    EXPECT_EQ(MoveRow(m), "   ~ Radius 2 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, Axis XY, continuous "
                          "from last 2D vector move, continuous to next. Dir +X, -Y, CCW.");
    m.continuousToNext = false;
    EXPECT_TRUE(MoveRow(m).endsWith(", continuous from last 2D vector move, no trippoint. Dir +X, -Y, CCW."));
    m.noTrippoint = false;
    EXPECT_TRUE(MoveRow(m).endsWith(", continuous from last 2D vector move. Dir +X, -Y, CCW."));
}

TEST(CircularRows, ClockwiseSignsTheSweep)
{
    Move m = exampleMove();
    m.clockwise = true;
    const QString row = MoveRow(m);
    EXPECT_TRUE(row.contains("sweep angle -90 deg"));
    EXPECT_TRUE(row.endsWith("Dir +X, -Y, CW."));
    // A variable sweep takes the sign before its "@".
    m.sweep = "@SWP";
    EXPECT_TRUE(MoveRow(m).contains("sweep angle -@SWP deg"));
}

TEST(CircularRows, MirroredLabelsStoreTheOtherDirectionAndTheLoaderUndoesIt)
{
    // Two labels of the same sign mirror the plane, so a counterclockwise 90 is written as -90
    // with CW. The reader flips it back by the same labels, which is why clockwise then reads as
    // false.
    Move m = exampleMove();
    m.secondLabel = "+Y";
    const QString row = MoveRow(m);
    EXPECT_TRUE(row.contains("sweep angle -90 deg"));
    EXPECT_TRUE(row.endsWith("Dir +X, +Y, CW."));
    // The option stays as chosen, so the same move twice gives the same row.
    EXPECT_EQ(MoveRow(m), row);
    EXPECT_FALSE(ReadMoveRow(row).clockwise);

    m.firstLabel = "-X";
    m.secondLabel = "-Y";
    // The other way round, a clockwise move with -X, -Y is written as CCW and still reads back as
    // clockwise.
    m.clockwise = true;
    EXPECT_TRUE(MoveRow(m).endsWith("Dir -X, -Y, CCW."));
    EXPECT_TRUE(ReadMoveRow(MoveRow(m)).clockwise);
    // Other label pairs never mirror.
    m.firstLabel = "+X";
    EXPECT_TRUE(MoveRow(m).endsWith("Dir +X, -Y, CW."));
}

TEST(CircularLoader, ReadsBackWhatTheRowHolds)
{
    Move m = exampleMove();
    m.plane = "ZX";
    m.firstLabel = "+Z";
    m.secondLabel = "-X";
    m.clockwise = true;
    m.sweep = "45";
    // "0" and empty have to stay apart: accel 0 is written and comes back as 0, while the empty
    // decel has no part in the row.
    m.accel = "0";
    m.decel.clear();
    m.smoothness = "12";
    m.continuousToNext = true;
    const Move v = ReadMoveRow(MoveRow(m));
    EXPECT_EQ(v.plane, "ZX");
    EXPECT_EQ(v.radius, "2");
    EXPECT_EQ(v.start, "0");
    // The row holds -45, which the reader splits into a plain 45 and the clockwise flag.
    EXPECT_EQ(v.sweep, "45");
    EXPECT_TRUE(v.clockwise);
    EXPECT_EQ(v.speed, "1");
    EXPECT_EQ(v.accel, "0");
    EXPECT_EQ(v.decel, "");
    EXPECT_EQ(v.smoothness, "12");
    EXPECT_TRUE(v.continuousToNext);
    EXPECT_FALSE(v.continued);
    EXPECT_EQ(v.firstLabel, "+Z");
    EXPECT_EQ(v.secondLabel, "-X");

    Move c = exampleMove();
    c.continued = true;
    c.sweep = "@SWP";
    const Move cv = ReadMoveRow(MoveRow(c));
    EXPECT_TRUE(cv.continued);
    EXPECT_EQ(cv.sweep, "@SWP");
    EXPECT_EQ(cv.smoothness, "");
}

TEST(CircularScales, DialogScalesOfThePlane)
{
    // S1 and S2 follow the letters of the plane, not the order of the axes: W comes first with
    // 2000, then Z with 3000.
    const DialogScales s = PlaneScales("WZ", Scales({1, 1, 3000, 2000}));
    EXPECT_EQ(s.S1, 2000);
    EXPECT_EQ(s.S2, 3000);
    EXPECT_EQ(s.SV, 2000);
}

TEST(CircularDone, ExampleWithSecondAxisSpeedScale)
{
    std::array<uint8_t, kMoveEndCells> flags{};
    // The speed is multiplied by the second scale, 1 * 2000, while radius and acceleration take
    // 1000: 2 in gives 2000 and 10 in/s^2 gives 10000.
    const ProgStatement record = DoneRecord(done({TitleRow("XY"), ExampleRow}, flags, {1000, 2000, 1000}));
    EXPECT_EQ(record.InstType, 200);
    EXPECT_EQ(record.NumLines, 2);
    EXPECT_EQ(record.StmtText, TitleRow("XY") + ExampleRow);
    EXPECT_EQ(record.CmdText, Code({"%VM XY", "ES 1000,2000", "\\VS 2000", "VA 10000", "VD 10000", "VT 1.",
                                    "CR 2000,0,90", "VE;BGS;AMS"}));
}

TEST(CircularDone, ParameterLinesFollowTheAccelerationAndDecelerationFields)
{
    struct Case {
        const char* accel;
        const char* decel;
        const char* code;
    };
    // A filled acceleration brings VS and VA, a filled deceleration brings VD and VT. With both
    // empty none of these lines is written, and the speed goes on the arc after "<", there scaled
    // by 1000.
    const Case cases[] = {
        {"", "", "\\CR 2000,0,90 < 1000\r\n"},
        {"10", "", "\\VS 2000\r\nVA 10000\r\nCR 2000,0,90\r\n"},
        {"", "10", "\\VD 10000\r\nVT 1.\r\nCR 2000,0,90\r\n"},
    };
    for (const Case& c : cases) {
        Move m = exampleMove();
        m.accel = c.accel;
        m.decel = c.decel;
        std::array<uint8_t, kMoveEndCells> flags{};
        const QString code = DoneRecord(done({TitleRow("XY"), MoveRow(m)}, flags, {1000, 2000, 1000})).CmdText;
        EXPECT_EQ(code, Code({"%VM XY", "ES 1000,2000"}) + c.code + "VE;BGS;AMS\r\n") << c.accel << c.decel;
    }
}

TEST(CircularDone, SequenceEndsBetweenMoves)
{
    Move second = exampleMove();
    second.speed = "3";
    // Flags of 0 stand for "End of move", so VE;BGS;AMS closes the first arc before the new speed,
    // 3 * 2000 = 6000.
    std::array<uint8_t, kMoveEndCells> flags{};
    // End of move, then a new speed: one sequence end between the arcs, then the new speed.
    EXPECT_EQ(DoneRecord(done({TitleRow("XY"), ExampleRow, MoveRow(second)}, flags, {1000, 2000, 1000})).CmdText,
              Code({"%VM XY", "ES 1000,2000", "\\VS 2000", "VA 10000", "VD 10000", "VT 1.", "CR 2000,0,90",
                    "VE;BGS;AMS", "\\VS 6000", "CR 2000,0,90", "VE;BGS;AMS"}));
    // Continuous to next, then equal values: no end between the arcs.
    flags[1] = 1;
    // The flag index is the row in the listing, where the title is 0, so flags[1] belongs to the
    // first arc. The equal second arc then writes only its CR line.
    EXPECT_EQ(DoneRecord(done({TitleRow("XY"), ExampleRow, ExampleRow}, flags, {1000, 2000, 1000})).CmdText,
              Code({"%VM XY", "ES 1000,2000", "\\VS 2000", "VA 10000", "VD 10000", "VT 1.", "CR 2000,0,90",
                    "\\CR 2000,0,90", "VE;BGS;AMS"}));
}

TEST(CircularDone, ContinuedStatementAndVariables)
{
    Move m = exampleMove();
    m.continued = true;
    m.radius = "@RAD";
    m.speed = "@SPD";
    m.sweep = "@SWP";
    m.clockwise = true;
    std::array<uint8_t, kMoveEndCells> flags{};
    DoneInput in = done({TitleRow("XY"), MoveRow(m)}, flags, {1000, 2000, 1000});
    // The continued choice turns the title code into NO VM. Variables lose their "@" and get the
    // scale as a factor, RAD*1000, and the clockwise sign goes before the name, as -SWP.
    in.move.continued = true;
    // The ellipse scale stays while "End of move" is the choice at DONE.
    EXPECT_EQ(DoneRecord(in).CmdText,
              Code({"%NO VM XY", "ES 1000,2000", "\\CR RAD*1000,0,-SWP < SPD*1000", "VE;BGS;AMS"}));
    // With both continuing choices set the ES line is gone, and the arc follows the title code at
    // once.
    in.move.continuousToNext = true;
    EXPECT_TRUE(DoneRecord(in).CmdText.startsWith("%NO VM XY\r\n\\CR"));
}

TEST(CircularRebuild, ExampleWithVectorAndRadiusScales)
{
    // The rebuild takes its scales from the setup, and the speed uses 1000 here, giving VS 1000.
    const ProgStatement record = RebuildStatement({TitleRow("XY"), ExampleRow}, Scales({1000, 2000}));
    EXPECT_EQ(record.NumLines, 2);
    EXPECT_EQ(record.CmdText, Code({"%VM XY", "ES 1000,2000", "\\VS 1000", "VA 10000", "VD 10000", "VT 1.",
                                    "CR 2000,0,90", "VE;BGS;AMS"}));
}

TEST(CircularRebuild, ContinuingStatementHasNoScaleOrParameterLines)
{
    Move m = exampleMove();
    m.continued = true;
    m.continuousToNext = true;
    Move last = exampleMove();
    last.continued = true;
    last.noTrippoint = true;
    last.speed = "2";
    // Speeds 1 and 2 go on their own arcs as 1000 and 2000. The first arc runs into the second, so
    // only the last one ends the sequence, without AMS because it asks for no trippoint.
    const ProgStatement record =
        RebuildStatement({TitleRow("XY", true), MoveRow(m), MoveRow(last)}, Scales({1000, 1000}));
    EXPECT_EQ(record.CmdText, Code({"%NO VM XY", "\\CR 2000,0,90 < 1000", "\\CR 2000,0,90 < 2000", "VE;BGS"}));
}

TEST(CircularRebuild, VariablesAndNegativeVariableSweep)
{
    Move m = exampleMove();
    m.radius = "@RAD";
    m.sweep = "@SWP";
    m.clockwise = true;
    const QString code = RebuildStatement({TitleRow("XY"), MoveRow(m)}, Scales({1000, 2000})).CmdText;
    EXPECT_TRUE(code.contains("CR RAD*1000,0,-SWP\r\n")) << code.toStdString();
}

TEST(CircularRebuild, PlaneScalesAndSetupFallback)
{
    Move wz = exampleMove();
    // W is the first axis of this plane, so ES has W's 3000 before Z's 500, and the speed of 1
    // in/s takes the 500.
    wz.plane = "WZ";
    const QString code = RebuildStatement({TitleRow("WZ"), MoveRow(wz)}, Scales({1, 1, 500, 3000})).CmdText;
    EXPECT_TRUE(code.startsWith("%VM WZ\r\nES 3000,500\r\n\\VS 500\r\n")) << code.toStdString();

    // The second list given to Scales feeds ES and the radius, so zeros there give ES 0,0 and CR
    // 0, while the speed still gets its 4000 from the first list.
    const QString zero = RebuildStatement({TitleRow("XY"), ExampleRow}, Scales({1000, 4000}, {0, 0})).CmdText;
    EXPECT_TRUE(zero.startsWith("%VM XY\r\nES 0,0\r\n\\VS 4000\r\n")) << zero.toStdString();
    EXPECT_TRUE(zero.contains("CR 0,0,90\r\n"));
}

TEST(CircularRebuild, TitleAloneCommentedOutAndBadPlane)
{
    // Without an arc there is no sequence to close, so the code stops after ES with no VE.
    EXPECT_EQ(RebuildStatement({TitleRow("XY")}, Scales({1000, 1000})).CmdText, Code({"%VM XY", "ES 1000,1000"}));

    const QString title = QStringLiteral("#/XY Circular Move.");
    const ProgStatement remark = RebuildStatement({title, "   ~/ Radius 2 in, start at 0 deg."}, Scales({1, 1}));
    EXPECT_EQ(remark.NumLines, 2);
    EXPECT_EQ(remark.StmtText, title + "   ~/ Radius 2 in, start at 0 deg.");
    EXPECT_TRUE(remark.CmdText.isEmpty());

    // A plane that names X twice gives no title code, so the text starts with the parameter lines.
    EXPECT_TRUE(RebuildStatement({"#XX Circular Move.", ExampleRow}, Scales({1, 1})).CmdText.startsWith("\\VS"));
}
