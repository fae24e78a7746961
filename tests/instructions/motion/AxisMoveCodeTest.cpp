// The rows and code of the axis-move statements: home, single-axis move,
// motion parameters and contour mode, made alike by DONE and the rebuild.
#include "MotionFixture.h"
#include "support/QtPrinting.h"

#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/ContourMove.h"
#include "instructions/motion/HomeMove.h"
#include "instructions/motion/MotionParameters.h"
#include "instructions/motion/SingleAxisMove.h"

#include <gtest/gtest.h>

namespace {

const QString HomeSwitchZW = QStringLiteral("   ~ Find Home, Axis ZW, speed 5 mm/s, accel 50 mm/s^2.");
const QString IndexY = QStringLiteral("   ~ Find Index, Axis Y, speed -400 count/s.");
// "no trippoint." follows the closing full stop without a space, and it is what leaves the AM wait
// out of the code of an Edge or Home row.
const QString EdgeZW =
    QStringLiteral("   ~ Find Edge, Axis ZW, speed 5 mm/s, accel 50 mm/s^2, decel 20 mm/s^2.no trippoint.");

}  // namespace

TEST(AxisMoveText, PlacesListsAndValues)
{
    EXPECT_EQ(AxisMoveText::AxisPlace(0), " ");
    EXPECT_EQ(AxisMoveText::AxisPlace(3), " ,,,");
    // Empty fields before a value keep their separators and those after the last value are
    // dropped: four fields with only the second filled give ",1", not ",1,,".
    EXPECT_EQ(AxisMoveText::AxisList({"", "1", "", ""}, ","), ",1");
    EXPECT_EQ(AxisMoveText::AxisList({"1", "", "", "4"}, ", "), "1, , , 4");
    // WordValue skips the spaces after the word and stops at the next space, so 12.5 comes back
    // without its unit; with no unit behind it, the value runs to the end of the text. A missing
    // word gives an empty optional.
    EXPECT_EQ(AxisMoveText::WordValue(u"x, speed   12.5 abc/s.", u"speed").value_or(u"none").toString(), "12.5");
    EXPECT_EQ(AxisMoveText::WordValue(u"x, speed 7", u"speed").value_or(u"none").toString(), "7");
    EXPECT_FALSE(AxisMoveText::WordValue(u"x, accel 7", u"speed").has_value());
}

TEST(HomeCode, RowsOfEachSearch)
{
    HomeMove::SearchValues v;
    v.axes = "ZW";
    v.speed = "5";
    v.accel = "50";
    v.speedUnit = "mm/s";
    v.accelUnit = "mm/s^2";
    v.decelUnit = "mm/s^2";
    EXPECT_EQ(HomeMove::SearchRow(v), HomeSwitchZW);
    v.search = HomeMove::Search::Edge;
    v.decel = "20";
    v.noTrippoint = true;
    EXPECT_EQ(HomeMove::SearchRow(v), EdgeZW);
    // Index ignores speed and speedUnit: with 5 and mm/s still set the row reads 400 count/s, and
    // backward only adds the minus. The accel, decel and trippoint choices left from the steps
    // before are not written either.
    v.search = HomeMove::Search::Index;
    v.axes = "Y";
    v.backward = true;
    EXPECT_EQ(HomeMove::SearchRow(v), IndexY);
    v.search = HomeMove::Search::HomeSwitch;
    v.axes = "X";
    v.speed = "3";
    // Clearing accel drops its part, while the 20 left in decel from the Edge step shows up in the
    // Home row.
    v.accel.clear();
    v.noTrippoint = false;
    EXPECT_EQ(HomeMove::SearchRow(v), "   ~ Find Home, Axis X, speed 3 mm/s, decel 20 mm/s^2.");
}

TEST(HomeCode, ReadsBackWhatTheRowHolds)
{
    // The values are read without knowing the unit, as ab/s shows. The absent accel reads as
    // empty, not as 0, and the variable keeps its "@".
    const HomeMove::SearchValues v = HomeMove::ReadSearchRow("   ~ Find Home, Axis XZ, speed 3 ab/s, decel @D1 ab/s^2.");
    EXPECT_EQ(v.search, HomeMove::Search::HomeSwitch);
    EXPECT_EQ(v.axes, "XZ");
    EXPECT_EQ(v.speed, "3");
    EXPECT_EQ(v.accel, "");
    EXPECT_EQ(v.decel, "@D1");
    EXPECT_FALSE(v.noTrippoint);
    const HomeMove::SearchValues index = HomeMove::ReadSearchRow(IndexY);
    EXPECT_EQ(index.search, HomeMove::Search::Index);
    EXPECT_TRUE(index.backward);
}

TEST(HomeCode, RemembersAxesAndValuesFromRowToRow)
{
    // Scales of 1000 turn 5 mm/s into 5000 and 50 mm/s^2 into 50000, while the Index speed is in
    // counts and stays -400. The Edge row repeats the speed and acceleration of ZW, so only DC is
    // new, even with the Y row in between.
    EXPECT_EQ(HomeMove::CodeText({"#Go Home.", HomeSwitchZW, IndexY, EdgeZW}, Scales({1000, 1000, 1000, 1000})),
              "%\\SP ,,5000,5000\r\nAC ,,50000,50000\r\nHM\r\nBGZW;AMZW\r\n\\JG ,-400\r\nFIY\r\nBGY\r\n"
              "\\DC ,,20000,20000\r\nFEZW\r\nBGZW\r\n");
}

TEST(HomeCode, EdgeCases)
{
    // With 2000 on every axis, 2 in/s gives 4000 and a variable speed gives HSPD*2000. The speed
    // -0.00125 gives -2.5 and is written as -3, where dropping the fraction would give -2.
    const AxisSetupTable setup = Scales({2000, 2000, 2000, 2000});
    struct Case {
        QStringList rows;
        QString code;
    } cases[] = {
        // The examples of the statement: lists keep every axis at its place.
        {{"   ~ Find Home, Axis XY, speed 2 in/s, accel 10 in/s^2."}, "SP 4000,4000\r\nAC 20000,20000\r\nHM\r\nBGXY;AMXY\r\n"},
        {{"   ~ Find Index, Axis XZ, speed -400 count/s."}, "JG -400,,-400\r\nFIXZ\r\nBGXZ\r\n"},
        {{"   ~ Find Home, Axis Z, speed @HSPD in/s."}, "SP ,,HSPD*2000\r\nHM\r\nBGZ;AMZ\r\n"},
        {{"   ~ Find Home, Axis XW, speed 1 in/s.no trippoint."}, "SP 2000,,,2000\r\nHM\r\nBGXW\r\n"},
        // Cut down toward minus infinity, the deceleration in single precision.
        {{"   ~ Find Home, Axis X, speed -0.00125 in/s, decel 5000 in/s^2."}, "SP -3\r\nDC 1E+07\r\nHM\r\nBGX;AMX\r\n"},
        // Same axes: only what changed; two "@" names compare equal.
        {{"   ~ Find Home, Axis X, speed @A in/s.", "   ~ Find Home, Axis X, speed @B in/s."},
         "SP A*2000\r\nHM\r\nBGX;AMX\r\n\\HM\r\nBGX;AMX\r\n"},
        // Empty axes and the all-axes layout of Edge and Index write nothing.
        {{"   ~ Find Home, Axis , speed 5 in/s."}, ""},
        {{"   ~ Find Edge, Axis ALL, speed 5 in/s."}, ""},
        {{"   ~ Find Home, Axis ALL, speed 5 in/s.no trippoint."}, "HM\r\nBG\r\n"},
    };
    // The title goes before the rows of the case, and its "%" and the first backslash before the
    // expected code. A case with empty code therefore still expects the backslash of its row.
    for (const Case& c : cases)
        EXPECT_EQ(HomeMove::CodeText(QStringList{"#Go Home."} + c.rows, setup), "%\\" + c.code) << c.rows.join('|').toStdString();
}

TEST(SingleAxisCode, RowsAndTheirCode)
{
    // X is scaled by 500 and Y by 2000, so 2.5 cm on Y is 5000 and 3 in/s on X is 1500. Smoothness
    // 64 gives 1 - 64/256 = .75. The second row keeps the axis and its values, so only the
    // distance is written again.
    const AxisSetupTable setup = Scales({500, 2000});
    const QStringList rows = {
        "#Single Axis Move.",
        "   ~ jog, Axis Y, Absolute  2.5 cm, speed 4 cm/s, accel 40 cm/s^2, decel 40 cm/s^2, smoothness 64.",
        "   ~ jog, Axis Y, Incremental  -1 cm, speed 4 cm/s, accel 40 cm/s^2, decel 40 cm/s^2, smoothness 64.",
        "   ~ jog, Axis X, By speed 3 in/s, smoothness 0."};
    EXPECT_EQ(SingleAxisMove::CodeText(rows, setup),
              "%\\SP ,8000\r\nAC ,80000\r\nDC ,80000\r\nIT ,.75\r\nPA ,5000\r\nBGY;AMY\r\n\\PR ,-2000\r\nBGY;AMY\r\n"
              "\\ITX=1.\r\nJG 1500\r\nBGX\r\n");
}

TEST(SingleAxisCode, EdgeCases)
{
    // Smoothness 255 leaves 1/256 = .00390625, expected as .0039 in the by-speed row and as .004
    // in the incremental one. Variables are scaled by the name SFX instead of a number. An
    // unchanged @A is written again in the next row, while the unchanged speed of 1 is not.
    const AxisSetupTable setup = Scales({1000, 1000});
    struct Case {
        QStringList rows;
        QString code;
    } cases[] = {
        {{"   ~ jog, Axis Y, By speed 2 in/s, accel 5 in/s^2, smoothness 128.",
          "   ~ jog, Axis Y, By speed 2 in/s, smoothness 255."},
         "AC ,5000\r\nITY=.5\r\nJG ,2000\r\nBGY\r\n\\IT ,.0039\r\nJG ,2000\r\nBGY\r\n"},
        {{"   ~ jog, Axis X, By speed -@SPD in/s, smoothness 0."}, "ITX=1.\r\nJG -SPD*SFX\r\nBGX\r\n"},
        {{"   ~ jog, Axis X, Incremental  -@D in, speed 1 in/s, accel @A in/s^2, smoothness 255.no trippoint.",
          "   ~ jog, Axis X, Incremental  2 in, speed 1 in/s, accel @A in/s^2, smoothness 255.no trippoint."},
         "SP 1000\r\nAC A*SFX\r\nIT .004\r\nPR -D*SFX\r\nBGX\r\n\\AC A*SFX\r\nPR 2000\r\nBGX\r\n"},
        // Counts are written unchanged.
        {{"   ~ jog, Axis X, Absolute  0.0005 in, speed 0.0015 in/s, smoothness 0."},
         "SP 1.5\r\nIT 1.\r\nPA 0.5\r\nBGX;AMX\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleAxisMove::CodeText(QStringList{"#Single Axis Move."} + c.rows, setup), "%\\" + c.code)
            << c.rows.join('|').toStdString();
}

TEST(SingleAxisCode, ReadsTheDirectionFromTheMovesOwnSign)
{
    // The direction comes from the sign on the distance, which then reads as a plain 1, while the
    // accel keeps its own minus in its text.
    const SingleAxisMove::Move inc = SingleAxisMove::ReadMoveRow(
        "   ~ jog, Axis Y, Incremental  -1 cm, speed 4 cm/s, accel -40 cm/s^2, smoothness 64.");
    EXPECT_EQ(inc.type, SingleAxisMove::MoveType::Incremental);
    EXPECT_TRUE(inc.backward);
    EXPECT_EQ(inc.distance, "1");
    EXPECT_EQ(inc.accel, "-40");
    EXPECT_EQ(inc.decel, "");
    const SingleAxisMove::Move abs =
        SingleAxisMove::ReadMoveRow("   ~ jog, Axis X, Absolute  5 in, speed 4 in/s, accel -1 in/s^2, smoothness 3.");
    EXPECT_FALSE(abs.backward);
    EXPECT_EQ(abs.distance, "5");
    const SingleAxisMove::Move speed =
        SingleAxisMove::ReadMoveRow("   ~ jog, Axis W, By speed -3 in/s, smoothness 12.no trippoint.");
    EXPECT_EQ(speed.type, SingleAxisMove::MoveType::BySpeed);
    EXPECT_TRUE(speed.backward);
    EXPECT_EQ(speed.speed, "3");
    EXPECT_EQ(speed.smoothness, "12");
    EXPECT_TRUE(speed.noTrippoint);
    // The reader does not carry the unit back, so a row built straight from its result has a blank
    // there: "-3 ," where the source had "-3 in/s,".
    EXPECT_EQ(SingleAxisMove::MoveRow(speed), "   ~ jog, Axis W, By speed -3 , smoothness 12.no trippoint.");
}

TEST(ParameterCode, RowsAndTheirCode)
{
    // Y gives 5000 * 4000 = 20000000, with all digits for the speed but as 2E+07 for the
    // deceleration. Axis Vector uses the last argument, 500, so accel 3 becomes 1500. On X, 0.9 *
    // 3 = 2.7 is cut to 2.
    AxisSetupTable setup = Scales({3, 4000});
    const QStringList rows = {"#Motion Parameters.", "   ~ Parameters: Axis Y, speed 5000 ft/s, decel 5000 ft/s^2.",
                              "   ~ Parameters: Axis Vector, speed @FEED ft/s, accel 3 ft/s^2.",
                              "   ~ Parameters: Axis X, accel 0.9 ft/s^2."};
    EXPECT_EQ(MotionParameters::CodeText(rows, setup, 500),
              "%\\SP ,20000000 ;DC ,2E+07\r\n\\VS FEED*SFV ;VA 1500\r\n\\AC 2\r\n");
    // The cut goes downward, so -0.7 * 3 = -2.1 becomes -3. A row with an axis and no values still
    // gives its backslash and line end.
    EXPECT_EQ(MotionParameters::CodeText({"#Motion Parameters.", "   ~ Parameters: Axis Z, speed @S ft/s, accel -0.7 ft/s^2, decel 1 ft/s^2.",
                                          "   ~ Parameters: Axis X."},
                                         Scales({1, 1, 3}), 1),
              "%\\SP ,,S*SFZ ;AC ,,-3 ;DC ,,3\r\n\\\r\n");
}

TEST(ParameterCode, RowFromTheTickedParts)
{
    // The three On flags are not set here, so their defaults apply. An empty speed is then written
    // as 0, while an empty decel leaves its part out.
    MotionParameters::Parameters v;
    v.axis = "Y";
    v.speed = "";
    v.accel = "100";
    v.decel = "";
    v.speedUnit = "in/s";
    v.accelUnit = v.decelUnit = "in/s^2";
    EXPECT_EQ(MotionParameters::ParameterRow(v), "   ~ Parameters: Axis Y, speed 0 in/s, accel 100 in/s^2.");
    v.accelOn = false;
    v.decel = "7";
    EXPECT_EQ(MotionParameters::ParameterRow(v), "   ~ Parameters: Axis Y, speed 0 in/s, decel 7 in/s^2.");
    const MotionParameters::Parameters read = MotionParameters::ReadParameterRow("   ~ Parameters: Axis Vector, decel 7 in/s^2.");
    EXPECT_EQ(read.axis, "Vector");
    EXPECT_FALSE(read.speedOn);
    EXPECT_FALSE(read.accelOn);
    EXPECT_TRUE(read.decelOn);
    EXPECT_EQ(read.decel, "7");
    EXPECT_EQ(MotionParameters::ReadParameterRow("   ~ Parameters: Axis W.").axis, "W");
}

TEST(ContourCode, SegmentsIntervalsAndTheEnd)
{
    AxisSetupTable setup;
    // Y at 200 turns 0.5 cm into 100 and W at 1000 turns 3 mm into 3000, with blanks for X and Z.
    // DT holds the power of two, 4 for 16 ms and 8 for 256 ms, and the second segment has none
    // because its interval is unchanged.
    setup.CntlrScale = {1, 200, 1, 1000};
    const QStringList rows = {"#Contour Mode YW, Increment Displacement With Time Interval 16 ms.",
                              "   ~ Axis Y 0.5 cm, Axis W 3 mm, time interval 16 ms.",
                              "   ~ Axis Y -1.25 cm, Axis W 0 mm, time interval 16 ms.",
                              "   ~ Axis Y 1 cm, Axis W 1 mm, time interval 256 ms."};
    EXPECT_EQ(ContourMove::CodeText(rows, setup, 3),
              "%CM YW\r\n\\DT 4\r\nCD , 100, , 3000; WC\r\n\\CD , -250, , 0; WC\r\n\\DT 8\r\nCD , 200, , 1000; WC\r\n"
              "DT0; CD0\r\n");
    // "32ms" reads the same without its space and gives 5. No DT line is expected for 3 ms, which
    // is no power of two.
    EXPECT_EQ(ContourMove::CodeText({"#Contour Mode XZ, Increment Displacement With Time Interval 32ms.",
                                     "   ~ Axis X 1 in, Axis Z 2 in, time interval 32ms.",
                                     "   ~ Axis X 1 in, Axis Z 2 in, time interval 3 ms.",
                                     "   ~ Axis X 1 in, Axis Z 2 in, time interval 3 ms."},
                                    setup, 2),
              "%CM XZ\r\n\\DT 5\r\nCD 1, , 2; WC\r\n\\CD 1, , 2; WC\r\n\\CD 1, , 2; WC\r\nDT0; CD0\r\n");
    EXPECT_EQ(ContourMove::CodeText({"#Contour Mode X, Increment Displacement With Time Interval 2 ms."}, setup, 0),
              "%CM X\r\nDT0; CD0\r\n");
}

TEST(ContourCode, RowsReadBack)
{
    const ContourMove::Segment segment{{{"Y", "0.5", "cm"}, {"W", "3", "usr"}}, "16 ms"};
    const QString row = ContourMove::SegmentRow(segment);
    EXPECT_EQ(row, "   ~ Axis Y 0.5 cm, Axis W 3 usr, time interval 16 ms.");
    EXPECT_EQ(ContourMove::TitleRow("YW", "16 ms"), "#Contour Mode YW, Increment Displacement With Time Interval 16 ms.");
    // The second argument caps the number of parts read: with 4 both axes come back, with 1
    // further down only the first.
    const ContourMove::Segment read = ContourMove::ReadSegmentRow(row, 4);
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[1].letter, "W");
    EXPECT_EQ(read.parts[1].displacement, "3");
    EXPECT_EQ(read.parts[1].unit, "usr");
    EXPECT_EQ(read.interval, "16 ms");
    EXPECT_EQ(ContourMove::ReadSegmentRow("   ~ Axis X 1 in, time interval 32ms.", 4).interval, "32ms");
    EXPECT_EQ(ContourMove::ReadSegmentRow(row, 1).parts.size(), 1u);
}
