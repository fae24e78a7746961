// Rows, loader values, DONE's code and the rebuild's code of the linear interpolation.
#include "MotionFixture.h"
#include "instructions/motion/LinearInterp.h"

#include <gtest/gtest.h>

using namespace LinearInterp;

namespace {

const QString XYTitle = QStringLiteral("#XY Linear Interpolation, Incremental Displacement.");
const QString ExampleRow = QStringLiteral(
    "   ~ Linear, Vector Position, Axis X 10 in, Axis Y 20 in, speed 5 in/s, accel 100 in/s^2, decel 100 in/s^2, "
    "smoothness 0.");
// A continued move has no acceleration, deceleration or smoothness in its row; the speed stays,
// because the code puts it on the position line.
const QString ContinuedRow = QStringLiteral(
    "   ~ Linear, Vector Position, Axis X 10 in, Axis Y 20 in, speed 5 in/s, continuous from last module move.");

Move exampleMove()
{
    Move move;
    move.type = QStringLiteral("Vector Position");
    move.axes = {{"X", "10", "in"}, {"Y", "20", "in"}};
    move.speed = "5";
    move.speedUnit = "in/s";
    move.accel = "100";
    move.accelUnit = "in/s^2";
    move.decel = "100";
    move.decelUnit = "in/s^2";
    move.smoothness = "0";
    return move;
}

// A two-axis dialog on X and Y of a two-axis controller, inch units.
DoneInput twoAxisDone(const QStringList& moves, const std::array<uint8_t, kMoveEndCells>& flags)
{
    DoneInput in;
    // The title is entry 0 of the listing, so the moves start at 1, and moveEndFlags is indexed
    // the same way.
    in.listing = QStringList{XYTitle} + moves;
    in.move.axes = {{"X", "", "in"}, {"Y", "", "in"}};
    in.moveAxisLetters = "XY";
    in.move.speedUnit = "in/s";
    in.move.accelUnit = "in/s^2";
    in.move.decelUnit = "in/s^2";
    // Both indexes count from 0, so 1 stands for two axes; the three-axis test below sets them to
    // 2 and 3.
    in.interpAxisIndex = 1;
    in.maxAxisIndex = 1;
    // The input holds only the address, so the caller's array has to live until DoneRecord has
    // returned.
    in.moveEndFlags = &flags;
    in.vectorScale = 1000;
    return in;
}

}  // namespace

TEST(LinearInterpRows, TitleAndExampleRow)
{
    EXPECT_EQ(TitleRow("XY"), XYTitle);
    EXPECT_EQ(MoveRow(exampleMove()), ExampleRow);
}

TEST(LinearInterpRows, EndingsByContinuationSequenceEndAndTrippoint)
{
    struct Case {
        bool continued, toNext, noTrippoint;
        const char* ending;
    };
    // Two rules meet in this table: continuous to next hides the no-trippoint ending, and a
    // continued move hides acceleration, deceleration and smoothness.
    const Case cases[] = {
        {false, false, false, ", accel 100 in/s^2, decel 100 in/s^2, smoothness 0."},
        {false, false, true, ", accel 100 in/s^2, decel 100 in/s^2, smoothness 0, no trippoint."},
        {false, true, true, ", accel 100 in/s^2, decel 100 in/s^2, smoothness 0, continuous to next."},
        {true, false, false, ", continuous from last module move."},
        {true, false, true, ", continuous from last module move, no trippoint."},
        {true, true, true, ", continuous from last module move, continuous to next."},
    };
    const QString head = QStringLiteral("   ~ Linear, Vector Position, Axis X 10 in, Axis Y 20 in, speed 5 in/s");
    for (const Case& c : cases) {
        Move move = exampleMove();
        move.continued = c.continued;
        move.continuousToNext = c.toNext;
        move.noTrippoint = c.noTrippoint;
        EXPECT_EQ(MoveRow(move), head + c.ending) << c.ending;
    }
}

TEST(LinearInterpRows, AccelerationPartOnlyForFilledBoxesAndShortFormWithoutType)
{
    Move move = exampleMove();
    // An empty box takes its whole part out of the row, word and unit included, while the
    // smoothness stays.
    move.accel.clear();
    EXPECT_TRUE(MoveRow(move).endsWith(", speed 5 in/s, decel 100 in/s^2, smoothness 0."));
    move.decel.clear();
    EXPECT_TRUE(MoveRow(move).endsWith(", speed 5 in/s, smoothness 0."));

    // Without a type the row goes straight from "Linear" to the axis. The no-trippoint choice is
    // set here but does not appear in the short form.
    Move shortForm = exampleMove();
    shortForm.type.clear();
    shortForm.axes = {{"X", "10", "in"}};
    shortForm.noTrippoint = true;
    EXPECT_EQ(MoveRow(shortForm),
              "   ~ Linear, Axis X 10 in, speed 5 in/s, accel 100 in/s^2, decel 100 in/s^2, smoothness 0.");
}

TEST(LinearInterpLoader, ReadsBackWhatTheRowHolds)
{
    const Move v = ReadMoveRow(ExampleRow);
    EXPECT_FALSE(v.continued);
    EXPECT_FALSE(v.continuousToNext);
    EXPECT_EQ(v.type, "Vector Position");
    EXPECT_EQ(v.speed, "5");
    EXPECT_EQ(v.accel, "100");
    EXPECT_EQ(v.decel, "100");
    EXPECT_EQ(v.smoothness, "0");
    EXPECT_EQ(TickedAxes(ExampleRow), 2);
    ASSERT_EQ(v.axes.size(), 2);
    EXPECT_EQ(v.axes[0].letter, "X");
    EXPECT_EQ(v.axes[0].disp, "10");
    EXPECT_EQ(v.axes[1].letter, "Y");
    EXPECT_EQ(v.axes[1].disp, "20");

    // Axes come back in the order of the row, W Z X Y, not sorted by letter, and variables keep
    // their "@". The missing accel reads as empty.
    const QString fourRow =
        "   ~ Linear, Incremental, Axis W 4 in, Axis Z @ZP in, Axis X 1.5 in, Axis Y 0 in, speed @SPD in/s, "
        "smoothness 128, continuous to next.";
    const Move four = ReadMoveRow(fourRow);
    EXPECT_EQ(four.type, "Incremental");
    EXPECT_EQ(TickedAxes(fourRow), 4);
    ASSERT_EQ(four.axes.size(), 4);
    EXPECT_EQ(four.axes[0].letter, "W");
    EXPECT_EQ(four.axes[1].letter, "Z");
    EXPECT_EQ(four.axes[1].disp, "@ZP");
    EXPECT_EQ(four.axes[2].disp, "1.5");
    EXPECT_EQ(four.speed, "@SPD");
    EXPECT_EQ(four.accel, "");
    EXPECT_EQ(four.smoothness, "128");
    EXPECT_TRUE(four.continuousToNext);

    // The row already ends in a full stop before the added words, and both endings must still be
    // found.
    const Move continued = ReadMoveRow(ContinuedRow + QStringLiteral(", no trippoint."));
    EXPECT_TRUE(continued.continued);
    EXPECT_TRUE(continued.noTrippoint);
    EXPECT_TRUE(ReadMoveRow("   ~ Linear, Axis X 10 in, speed 5 in/s, smoothness 0.").type.isEmpty());
    // A speed, acceleration or deceleration with nothing after it cannot be read: the box keeps its "0".
    EXPECT_EQ(ReadMoveRow("   ~ Linear, Vector Position, Axis X 10 in, Axis Y 2 in, speed 5").speed, "0");
    EXPECT_EQ(ReadMoveRow("   ~ Linear, Vector Position, Axis X 10 in, speed 5 in/s, accel 100").accel, "0");
    EXPECT_EQ(ReadMoveRow("   ~ Linear, Vector Position, Axis X 10 in, speed 5 in/s, decel 100").decel, "0");
}

TEST(LinearInterpScale, FirstMoveScaleFollowsTheAxes)
{
    // Equal scales are taken as they are; the diagonal of two thousands would be about 1414.
    EXPECT_FLOAT_EQ(FirstMoveVectorScale("XY", true, Scales({1000, 1000})), 1000);
    // Two axes of different scales: the diagonal of both.
    EXPECT_NEAR(FirstMoveVectorScale("XY", true, Scales({1000, 2000})), 2236.068, 0.001);
    // Three axes: the smallest scale by row position.
    EXPECT_FLOAT_EQ(FirstMoveVectorScale("XZW", false, Scales({2000, 500, 1000, 4000})), 500);
    // The second list is searched up to the index given: the smallest of 3000, 2000 and 500 is
    // 500, and the 100 at index 3 stays out. The XZW check above works by position too, so its 500
    // comes from the first three entries, 2000, 500 and 1000.
    EXPECT_FLOAT_EQ(LoadVectorScale(Scales({3000, 1000}, {3000, 2000, 500, 100}), 2), 500);
}

TEST(LinearInterpDone, TwoAxisExample)
{
    std::array<uint8_t, kMoveEndCells> flags{};
    // With the scales at 1000, 5 in/s gives VS 5000, and 10 in and 20 in give VP 10000,20000.
    // Smoothness 0 is written as VT 1.
    const ProgStatement record = DoneRecord(twoAxisDone({ExampleRow}, flags), Scales({1000, 1000}));
    EXPECT_EQ(record.InstType, 207);
    EXPECT_EQ(record.NumLines, 2);
    EXPECT_EQ(record.StmtText, XYTitle + ExampleRow);
    EXPECT_EQ(record.CmdText,
              Code({"%VM XY", "\\VS 5000", "VA 100000", "VD 100000", "VT 1.", "VP 10000,20000", "VE;BGS;AMS"}));
}

TEST(LinearInterpDone, ContinuationWritesNoParametersAndTheSpeedOnThePosition)
{
    std::array<uint8_t, kMoveEndCells> flags{};
    DoneInput in = twoAxisDone({ContinuedRow}, flags);
    // Dialog choice and row both say continued here. The title code becomes NO VM XY, and the
    // speed goes on the VP line as 5 * 1000 = 5000.
    in.move.continued = true;
    EXPECT_EQ(DoneRecord(in, Scales({1000, 1000})).CmdText,
              Code({"%NO VM XY", "\\VP 10000,20000 < 5000", "VE;BGS;AMS"}));
}

TEST(LinearInterpDone, SmoothingValues)
{
    // The value is 1 - smoothness / 256 without a leading zero: 64 gives .75, 128 gives .5 and 255
    // gives .0039.
    const std::pair<int, const char*> cases[] = {{0, "VT 1."}, {64, "VT .75"}, {128, "VT .5"}, {255, "VT .0039"}};
    for (const auto& [smooth, line] : cases) {
        Move move = exampleMove();
        move.smoothness = QString::number(smooth);
        std::array<uint8_t, kMoveEndCells> flags{};
        const QString code = DoneRecord(twoAxisDone({MoveRow(move)}, flags), Scales({1000, 1000})).CmdText;
        EXPECT_TRUE(code.contains(QString(line) + "\r\n")) << smooth;
    }
}

TEST(LinearInterpDone, VariablesKeepTheirNamesAndScales)
{
    // A variable loses its "@" and gets its scale as a factor. Speed and acceleration are
    // multiplied by numbers, 2000 and 1000, while the positions use the names SFX and SFY.
    Move move = exampleMove();
    move.speed = "@SPD";
    move.accel = "@ACC";
    move.axes = {{"X", "@PX", "in"}, {"Y", "@PY", "in"}};
    std::array<uint8_t, kMoveEndCells> flags{};
    const QString code = DoneRecord(twoAxisDone({MoveRow(move)}, flags), Scales({1000, 2000})).CmdText;
    EXPECT_TRUE(code.contains("\\VS SPD*2000\r\nVA ACC*1000\r\n")) << code.toStdString();
    EXPECT_TRUE(code.contains("VP PX*SFX*SFX/SFX,PY*SFY\r\n")) << code.toStdString();
}

TEST(LinearInterpDone, SequenceEndsBetweenMovesAndParametersOnlyWhenTheyChange)
{
    Move first = exampleMove();
    Move second = exampleMove();
    second.axes = {{"X", "1", "in"}, {"Y", "2", "in"}};
    Move third = second;
    third.speed = "7";
    third.continuousToNext = true;
    std::array<uint8_t, kMoveEndCells> flags{};
    flags[1] = 0;
    flags[2] = 0;
    // The third move is continuous to next, so no VE follows it. The second repeats the parameters
    // of the first and writes only its position; the third differs in speed alone and writes VS
    // 7000 before its position.
    flags[3] = 1;
    const QString code =
        DoneRecord(twoAxisDone({MoveRow(first), MoveRow(second), MoveRow(third)}, flags), Scales({1000, 1000}))
            .CmdText;
    EXPECT_EQ(code, Code({"%VM XY", "\\VS 5000", "VA 100000", "VD 100000", "VT 1.", "VP 10000,20000", "VE;BGS;AMS",
                          "\\VP 1000,2000", "VE;BGS;AMS", "\\VS 7000", "VP 1000,2000"}));
}

TEST(LinearInterpDone, ThreeAxesKeepTheFieldPlacesOfTheController)
{
    Move move = exampleMove();
    // This incremental move on three axes is written with LM, LI and LE, where the two-axis moves
    // have VM, VP and VE.
    move.type = "Incremental";
    move.axes = {{"X", "1", "in"}, {"Z", "2", "in"}, {"W", "3", "in"}};
    std::array<uint8_t, kMoveEndCells> flags{};
    DoneInput in = twoAxisDone({MoveRow(move)}, flags);
    in.listing[0] = TitleRow("XZW");
    in.move.axes = {{"X", "", "in"}, {"Z", "", "in"}, {"W", "", "in"}};
    in.moveAxisLetters = "XZW";
    in.interpAxisIndex = 2;
    in.maxAxisIndex = 3;
    const QString code = DoneRecord(in, Scales({1000, 1000, 100, 10})).CmdText;
    EXPECT_TRUE(code.startsWith("%LM XZW\r\n"));
    // Y takes no part, yet its place stays empty so that Z and W land in their own fields: 1 *
    // 1000, a blank, 2 * 100 and 3 * 10.
    EXPECT_TRUE(code.contains("LI 1000,,200,30\r\nLE;BGS;AMS\r\n")) << code.toStdString();

    // X and Y on a four-axis controller: two fields only.
    DoneInput xy = twoAxisDone({ExampleRow}, flags);
    xy.maxAxisIndex = 3;
    EXPECT_TRUE(DoneRecord(xy, Scales({1000, 1000, 1, 1})).CmdText.contains("VP 10000,20000\r\n"));
}

TEST(LinearInterpDone, ModifyingBuildsTheEditedMoveWithoutTitleCode)
{
    std::array<uint8_t, kMoveEndCells> flags{};
    DoneInput in = twoAxisDone({ExampleRow}, flags);
    // When modifying, the record covers the edited move alone: one line, and code without "%VM
    // XY", although the listing still starts with the title.
    in.modifying = true;
    const ProgStatement record = DoneRecord(in, Scales({1000, 1000}));
    EXPECT_EQ(record.NumLines, 1);
    EXPECT_EQ(record.CmdText,
              Code({"\\VS 5000", "VA 100000", "VD 100000", "VT 1.", "VP 10000,20000", "VE;BGS;AMS"}));
}

TEST(LinearInterpRebuild, TwoAxisExample)
{
    // The code is the same as DONE's for these rows except for the ES line, which the rebuild adds
    // after VM.
    const Rebuilt rebuilt = RebuildStatement({XYTitle, ExampleRow}, Scales({1000, 1000}), 1);
    EXPECT_EQ(rebuilt.title, XYTitle);
    EXPECT_EQ(rebuilt.record.NumLines, 2);
    EXPECT_EQ(rebuilt.record.StmtText, XYTitle + ExampleRow);
    EXPECT_EQ(rebuilt.record.CmdText, Code({"%VM XY", "ES 1000,1000", "\\VS 5000", "VA 100000", "VD 100000",
                                            "VT 1.", "VP 10000,20000", "VE;BGS;AMS"}));
}

TEST(LinearInterpRebuild, ContinuationGivesNoModeScaleOrParameterLines)
{
    const Rebuilt rebuilt = RebuildStatement({"#XY Linear Interpolation, Incremental Displacement.", ContinuedRow,
                                              ContinuedRow},
                                             Scales({1000, 1000}), 1);
    // Neither row runs into the next, so the sequence ends after both. The speed is repeated on
    // the second VP although it has not changed.
    EXPECT_EQ(rebuilt.record.CmdText, Code({"%NO VM XY", "\\VP 10000,20000 < 5000", "VE;BGS;AMS",
                                            "\\VP 10000,20000 < 5000", "VE;BGS;AMS"}));
}

TEST(LinearInterpRebuild, SequenceEndsFromTheRowsAndParametersWhereTheyChange)
{
    Move second = exampleMove();
    // No trippoint turns the second ending into VE;BGS without AMS. In the third move only the
    // deceleration differs, so VD 50000 stands alone, and being continuous to next it gets no
    // ending.
    second.noTrippoint = true;
    Move third = exampleMove();
    third.decel = "50";
    third.continuousToNext = true;
    const Rebuilt rebuilt =
        RebuildStatement({XYTitle, ExampleRow, MoveRow(second), MoveRow(third)}, Scales({1000, 1000}), 1);
    EXPECT_EQ(rebuilt.record.CmdText,
              Code({"%VM XY", "ES 1000,1000", "\\VS 5000", "VA 100000", "VD 100000", "VT 1.", "VP 10000,20000",
                    "VE;BGS;AMS", "\\VP 10000,20000", "VE;BGS", "\\VD 50000", "VP 10000,20000"}));
}

TEST(LinearInterpRebuild, AxesOtherThanXY)
{
    Move xzw = exampleMove();
    xzw.type = "Incremental";
    xzw.axes = {{"X", "1", "in"}, {"Z", "2", "in"}, {"W", "3", "in"}};
    // The vector scale is 100, the smallest of the first three, so 5 in/s gives VS 500 and 100
    // in/s^2 gives VA 10000. The 10 of W only scales its own displacement, 3 * 10 = 30.
    const Rebuilt three = RebuildStatement({TitleRow("XZW"), MoveRow(xzw)}, Scales({1000, 1000, 100, 10}), 3);
    EXPECT_TRUE(three.record.CmdText.startsWith("%LM XZW\r\n"));
    EXPECT_TRUE(three.record.CmdText.contains("\\VS 500\r\nVA 10000\r\n")) << three.record.CmdText.toStdString();
    EXPECT_TRUE(three.record.CmdText.contains("LI 1000,,200,30\r\nLE;BGS;AMS\r\n"));

    Move yz = exampleMove();
    yz.axes = {{"Y", "1", "in"}, {"Z", "2", "in"}};
    // The title is made anew from the axes in the rows, so the stale text is replaced. The VP line
    // holds just Y's 1 * 2000 and Z's 2 * 500, with no empty place for X, unlike the LI line
    // above.
    const Rebuilt two = RebuildStatement({"#XX stale title", MoveRow(yz)}, Scales({1000, 2000, 500}), 2);
    EXPECT_EQ(two.title, TitleRow("YZ"));
    EXPECT_TRUE(two.record.CmdText.startsWith("%VM YZ\r\nES 1000,2000\r\n"));
    EXPECT_TRUE(two.record.CmdText.contains("VP 2000,1000\r\n")) << two.record.CmdText.toStdString();
}

TEST(LinearInterpRebuild, RemarkKeepsItsRowsWithoutCode)
{
    const QString title = QStringLiteral("#/XY Linear Interpolation, Incremental Displacement.");
    const QString row = QStringLiteral("   ~/ Linear, Vector Position, Axis X 10 in, Axis Y 20 in, speed 5 in/s.");
    // For a commented-out statement the title comes back as it was, slash included, instead of
    // being made from the axes.
    const Rebuilt rebuilt = RebuildStatement({title, row}, Scales({1000, 1000}), 1);
    EXPECT_EQ(rebuilt.title, title);
    EXPECT_EQ(rebuilt.record.StmtText, title + row);
    EXPECT_EQ(rebuilt.record.NumLines, 2);
    EXPECT_TRUE(rebuilt.record.CmdText.isEmpty());
}
