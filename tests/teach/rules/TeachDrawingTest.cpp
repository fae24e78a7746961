// The drawing area's mapping, labels, arcs and redrawn path, by numbers.
#include "teach/TeachDrawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The drawing area is 5000 units wide and 4000 high, so the scale holds user units per drawing
// unit next to the two minimums. scale(0, 10, -2, 2) gives 0.002 per unit in X and 0.001 in Y.
DrawingScale scale(double minX, double maxX, double minY, double maxY)
{
    return {minX, (maxX - minX) / 5000, minY, (maxY - minY) / 4000, false};
}

TEST(TeachDrawing, MapsBothWays)
{
    const DrawingScale s = scale(0, 10, -2, 2);
    EXPECT_DOUBLE_EQ(UserX(s, 2500), 5);
    // Drawing Y runs downwards: 1000 from the top is 3000 from the bottom, and -2 + 3000 * 0.001
    // is 1.
    EXPECT_DOUBLE_EQ(UserY(s, 1000), 1);
    EXPECT_DOUBLE_EQ(DrawingX(s, 5), 2500);
    EXPECT_DOUBLE_EQ(DrawingY(s, 1), 1000);
    // With oneAxis set, Y has no meaning: a click at any of the heights reads as 0 and a value is
    // drawn on the middle line, 2000.
    DrawingScale oneAxis = s;
    oneAxis.oneAxis = true;
    EXPECT_DOUBLE_EQ(UserY(oneAxis, 1000), 0);
    EXPECT_DOUBLE_EQ(DrawingY(oneAxis, 1), 2000);
    // Limits not applied: the middle lines, no division by 0.
    const DrawingScale none;
    EXPECT_DOUBLE_EQ(DrawingX(none, 3), 2500);
    EXPECT_DOUBLE_EQ(DrawingY(none, 3), 2000);
}

TEST(TeachDrawing, LabelsTakeTheFirstFiveCharacters)
{
    const std::array<QString, 11> small = ScaleLabels(0, 10);
    EXPECT_EQ(small[0], "0");
    EXPECT_EQ(small[5], "5");
    EXPECT_EQ(small[10], "10");
    const std::array<QString, 11> large = ScaleLabels(0, 1000000);
    EXPECT_EQ(large[1], "10000");
    // The cut to five characters drops digits without a sign of it: 900000 becomes 90000, and the
    // last label, 1000000, reads the same as the second, 100000.
    EXPECT_EQ(large[9], "90000");
    EXPECT_EQ(large[10], "10000");
    // The second argument is the span and not the upper limit: label 3 lies three tenths of 4
    // above -2, which is -0.8.
    EXPECT_EQ(ScaleLabels(-2, 4)[3], "-0.8");
}

TEST(TeachDrawing, ArcsStartAndEndWhereTheMoveDoes)
{
    const DrawingScale s = scale(-5, 5, -5, 5);   // 500 and 400 drawing units per unit
    // The pen stands on the circle at the start angle, so the centre is found from it: radius 2 is
    // 1000 units in X, which puts the centre at 3000 - 1000 = 2000. At 90 degrees the end is 2 *
    // 400 = 800 units above the centre, at Y 800.
    const DrawnArc quarter = ArcFromPen(3000, 1600, 2, 0, 90, s);
    EXPECT_DOUBLE_EQ(quarter.centreX, 2000);
    EXPECT_DOUBLE_EQ(quarter.centreY, 1600);
    EXPECT_NEAR(quarter.endX, 2000, 1e-9);
    EXPECT_NEAR(quarter.endY, 800, 1e-9);
    ASSERT_EQ(quarter.pieces.size(), 1u);
    EXPECT_DOUBLE_EQ(quarter.pieces[0].from, 0);
    EXPECT_DOUBLE_EQ(quarter.pieces[0].to, 90);
    EXPECT_FALSE(quarter.radialLine);

    // A clockwise sweep is drawn counterclockwise from its end, a start of
    // more than a turn within one turn.
    const DrawnArc clockwise = ArcFromPen(3000, 1600, 2, 750, -90, s);
    // 750 degrees is 30 within one turn, and 90 clockwise from there is 300. Drawn
    // counterclockwise the arc passes 0, so it comes as two pieces, the first from 300 and the
    // second up to 30.
    EXPECT_DOUBLE_EQ(clockwise.pieces[0].from, 300);
    ASSERT_EQ(clockwise.pieces.size(), 2u);
    EXPECT_DOUBLE_EQ(clockwise.pieces[1].to, 30);

    const DrawnArc full = ArcFromPen(3000, 1600, 2, 0, 360, s);
    EXPECT_TRUE(full.radialLine);
    // A full circle has equal start and end angles, so its piece stops at 358.
    EXPECT_DOUBLE_EQ(full.pieces[0].to, 358);
}

TEST(TeachDrawing, RedrawFollowsLinesAndArcsFromTheirRecords)
{
    const DrawingScale s = scale(-5, 5, -5, 5);
    const DrawnArc quarter = ArcFromPen(3000, 1600, 2, 0, 90, s);
    const std::vector<ArcSeg> arcs{ArcRecord(quarter, 90, false)};
    // The path is in drawing units. An arc's entry refers to its record by index, here record 0,
    // instead of giving a point.
    const PathPoint path[] = {{2500, 2000, 0}, {3000, 1600, 0}, ArcPathPoint(0), {1000, 1000, 0}};
    const PathDrawing drawing = DrawPath(path, 4, arcs, s, false);
    ASSERT_EQ(drawing.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(drawing.lines[0].x1, 2500);
    EXPECT_DOUBLE_EQ(drawing.lines[0].x2, 3000);
    // The line after the arc starts where the arc ended, (2000, 800), a point worked out again
    // from the record. Hence the wider tolerance than for the arc itself.
    EXPECT_NEAR(drawing.lines[1].x1, 2000, 1e-3);
    EXPECT_NEAR(drawing.lines[1].y1, 800, 1e-3);
    ASSERT_EQ(drawing.arcs.size(), 1u);
    EXPECT_NEAR(drawing.arcs[0].radiusY, 800, 1e-3);
    EXPECT_NEAR(drawing.arcs[0].radiusX, 1000, 1e-3);
    EXPECT_NEAR(drawing.arcs[0].pieces[0].to, 90, 1e-4);
}

} // namespace
