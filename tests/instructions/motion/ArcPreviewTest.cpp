// The arc preview's geometry by numbers.
#include "instructions/motion/ArcPreview.h"

#include <gtest/gtest.h>

using namespace ArcPreview;

namespace {

// Arc geometry is checked as plain numbers, without a window. Two signed axis labels choose a
// frame, and the frame with the start, sweep and direction texts goes to Draw, which returns arc
// pieces, marker positions and captions. Angles are fractions of a turn: 0 lies at three o'clock
// and 0.25 at twelve, with y pointing up. The placement counter is passed in by the caller and
// changed by Draw, so the draw helper starts from 0 for each picture.
constexpr double Tolerance = 0.0001;

void expectPoint(const Point& actual, double x, double y, const char* what)
{
    EXPECT_NEAR(actual.x, x, Tolerance) << what;
    EXPECT_NEAR(actual.y, y, Tolerance) << what;
}

Picture draw(const char* first, const char* second, const char* start, const char* sweep, bool clockwise)
{
    int count = 0;
    const std::optional<Frame> frame = FrameOf(first, second);
    EXPECT_TRUE(frame.has_value());
    // value_or keeps a missing frame from being dereferenced. The check above has already recorded
    // the failure, and the test goes on with a substitute frame.
    return Draw(frame.value_or(Frame::PlusMinus), {start, sweep, clockwise}, count);
}

}  // namespace

TEST(ArcPreviewFrames, LabelsChooseFrameAndDegreeMarks)
{
    EXPECT_EQ(FrameOf("+X", "+Y"), Frame::PlusPlus);
    EXPECT_EQ(FrameOf("+X", "-Y"), Frame::PlusMinus);
    EXPECT_EQ(FrameOf("-X", "-Y"), Frame::MinusMinus);
    EXPECT_EQ(FrameOf("-X", "+Y"), Frame::MinusPlus);
    EXPECT_FALSE(FrameOf("X", "-Y").has_value());
    EXPECT_FALSE(FrameOf("+X", "Y").has_value());
    // The captions fit the order left, right, bottom, top. In the plus-minus frame a start of 90
    // lies near 0.75, the bottom, and the third caption is indeed 90.
    EXPECT_EQ(DegreeCaptions(Frame::PlusPlus), (std::array<QString, 4>{"0", "180", "270", "90"}));
    EXPECT_EQ(DegreeCaptions(Frame::PlusMinus), (std::array<QString, 4>{"0", "180", "90", "270"}));
    EXPECT_EQ(DegreeCaptions(Frame::MinusMinus), (std::array<QString, 4>{"180", "0", "90", "270"}));
    EXPECT_EQ(DegreeCaptions(Frame::MinusPlus), (std::array<QString, 4>{"180", "0", "270", "90"}));
}

TEST(ArcPreviewDraw, ValuesAtLoad)
{
    const Picture p = draw("+X", "-Y", "0", "0", false);
    // In this frame zero degrees lies at nine o'clock, hence 0.5. The ball and both labels then
    // sit on the negative x axis.
    EXPECT_NEAR(p.startFraction, 0.5, Tolerance);
    EXPECT_NEAR(p.startArc.from, 0.5, Tolerance);
    EXPECT_NEAR(p.startArc.to, 0.5, Tolerance);
    ASSERT_EQ(p.sweepPieces.size(), 1);
    EXPECT_NEAR(p.sweepPieces[0].from, 0.5, Tolerance);
    EXPECT_NEAR(p.sweepPieces[0].to, 0.5, Tolerance);
    ASSERT_TRUE(p.placement);
    EXPECT_EQ(p.placement->ball, 2);
    expectPoint(p.placement->ballAt, -3.2, 0, "ball");
    expectPoint(p.placement->startLabel, -0.5, 0, "start label");
    expectPoint(p.placement->sweepLabel, -1.8, 0, "sweep label");
    EXPECT_EQ(p.startCaption, "0");
    EXPECT_EQ(p.sweepCaption, "0");
}

TEST(ArcPreviewDraw, BoundaryAdjustmentInTheLowerLeft)
{
    const Picture p = draw("+X", "-Y", "90", "90", false);
    // 0.5 + 90/360 would be 0.75, exactly on the boundary. The result is one degree less, 269/360
    // = 0.747222, while the caption still says 90.
    EXPECT_NEAR(p.startFraction, 0.747222, 0.000001);
    EXPECT_NEAR(p.startArc.from, 0.5, Tolerance);
    EXPECT_NEAR(p.startArc.to, 0.747222, 0.000001);
    ASSERT_EQ(p.sweepPieces.size(), 1);
    EXPECT_NEAR(p.sweepPieces[0].to, 0.997222, 0.000001);
    EXPECT_EQ(p.startCaption, "90");
    ASSERT_TRUE(p.placement);
    EXPECT_EQ(p.placement->ball, 0);
    expectPoint(p.placement->ballAt, -1.5, -2.1, "ball");
    expectPoint(p.placement->startLabel, -0.0087, -0.4999, "start label");
    // The sweep label lies halfway along the sweep: from 269 degrees, half of 90 more gives 314,
    // and at radius 1.8 that is (1.2504, -1.2948).
    expectPoint(p.placement->sweepLabel, 1.2504, -1.2948, "sweep label");
}

TEST(ArcPreviewDraw, BothPositiveMirrorsTheStart)
{
    const Picture p = draw("+X", "+Y", "30", "60", false);
    // The start is subtracted in this frame: 0.5 - 30/360 = 0.416667. The start arc's ends are
    // then swapped, so that it still runs from the smaller fraction to the larger.
    EXPECT_NEAR(p.startFraction, 0.416667, 0.000001);
    EXPECT_NEAR(p.startArc.from, 0.416667, 0.000001);
    EXPECT_NEAR(p.startArc.to, 0.5, Tolerance);
    ASSERT_EQ(p.sweepPieces.size(), 1);
    EXPECT_NEAR(p.sweepPieces[0].to, 0.583333, 0.000001);
    ASSERT_TRUE(p.placement);
    EXPECT_EQ(p.placement->ball, 1);
    expectPoint(p.placement->ballAt, -3.0311, 1.75, "ball");
    expectPoint(p.placement->startLabel, -1.2124, 0.7, "start label");
    expectPoint(p.placement->sweepLabel, -1.8, 0, "sweep label");
    EXPECT_EQ(p.startCaption, "30");
}

TEST(ArcPreviewDraw, StartArcThroughThreeOClockInTheUpperRight)
{
    const Picture p = draw("+X", "-Y", "200", "90", false);
    // 0.5 + 200/360 is 1.055556, and one turn is taken off. The start arc keeps 0.5 as its
    // beginning and so ends at a smaller fraction than it starts from.
    EXPECT_NEAR(p.startFraction, 0.055556, 0.000001);
    EXPECT_NEAR(p.startArc.from, 0.5, Tolerance);
    EXPECT_NEAR(p.startArc.to, 0.055556, 0.000001);
    ASSERT_TRUE(p.placement);
    EXPECT_EQ(p.placement->ball, 3);
    expectPoint(p.placement->ballAt, 2.2311, 0.9577, "ball");
    expectPoint(p.placement->startLabel, 0.4698, 0.1710, "start label");
    expectPoint(p.placement->sweepLabel, 0.7607, 1.6314, "sweep label");
}

TEST(ArcPreviewDraw, ClockwiseSweepSplitAtThreeOClock)
{
    const Picture p = draw("-X", "+Y", "45", "120", true);
    EXPECT_NEAR(p.startFraction, 0.125, Tolerance);
    ASSERT_EQ(p.sweepPieces.size(), 2);
    // 0.125 - 120/360 is -0.208333, or 0.791667 after adding a turn. The sweep crosses three
    // o'clock, so it is cut there into two pieces.
    EXPECT_NEAR(p.sweepPieces[0].from, 0.791667, 0.000001);
    // The pieces stop just short of 1 and begin just above 0. The usual tolerance would accept
    // exactly 1 and 0 as well, hence 1e-9.
    EXPECT_NEAR(p.sweepPieces[0].to, 0.999999, 1e-9);
    EXPECT_NEAR(p.sweepPieces[1].from, 0.0000002, 1e-9);
    EXPECT_NEAR(p.sweepPieces[1].to, 0.125, Tolerance);
    ASSERT_TRUE(p.placement);
    EXPECT_EQ(p.placement->ball, 2);
    expectPoint(p.placement->ballAt, 1.5799, 1.9799, "ball");
    // The label uses the middle of the unsplit sweep, 45 - 60 = -15 degrees. Averaging 0.791667
    // and 0.125 would put it on the opposite side.
    expectPoint(p.placement->sweepLabel, 1.7387, -0.4659, "sweep label");
}

TEST(ArcPreviewDraw, StartAtOneEightyAndSweepLabels)
{
    const Picture p = draw("+X", "-Y", "180", "90", false);
    // 180 degrees would land on exactly 1, so the start is held a tenth of a degree lower: 1 -
    // 0.1/360 = 0.999722.
    EXPECT_NEAR(p.startFraction, 0.999722, 0.000001);
    ASSERT_TRUE(p.placement);
    EXPECT_EQ(p.placement->ball, 3);

    const Picture cw = draw("+X", "-Y", "0", "-150", true);
    EXPECT_EQ(cw.sweepCaption, "-150");
    EXPECT_DOUBLE_EQ(cw.sweepLabelWidth, 0.6);
    const Picture ccw = draw("+X", "-Y", "0", "-150", false);
    // The minus sign is kept in the clockwise caption and dropped in the counterclockwise one.
    EXPECT_EQ(ccw.sweepCaption, "150");
    EXPECT_DOUBLE_EQ(draw("+X", "-Y", "0", "100", false).sweepLabelWidth, 0.9);
}

TEST(ArcPreviewDraw, StartTextThatIsNotWhollyANumberCountsAsZeroInTheNegatingFrames)
{
    EXPECT_EQ(draw("+X", "+Y", "30a", "0", false).startCaption, "0");
    EXPECT_NEAR(draw("+X", "+Y", "30a", "0", false).startFraction, 0.5, Tolerance);
    // This frame reads the leading digits and shows 30, while the plus-plus frame rejects the
    // whole text and falls back to 0.
    EXPECT_EQ(draw("+X", "-Y", "30a", "0", false).startCaption, "30");
}

TEST(ArcPreviewDraw, MoreThanOneTurnAndFractionsBeyondTheSurface)
{
    // 500 degrees from 0.5 would end at 1.888889. The sweep is still split into two pieces that
    // can both be drawn.
    const Picture p = draw("+X", "-Y", "0", "500", false);
    ASSERT_EQ(p.sweepPieces.size(), 2);
    EXPECT_TRUE(Drawable(p.sweepPieces[0]));
    EXPECT_TRUE(Drawable(p.sweepPieces[1]));

    // A start beyond one and a half turns places nothing.
    const Picture far = draw("+X", "-Y", "600", "90", false);
    EXPECT_FALSE(far.placement.has_value());
    EXPECT_FALSE(Drawable(far.startArc));
}

TEST(ArcPreviewDraw, PlacementCounter)
{
    int count = 0;
    EXPECT_TRUE(Draw(Frame::PlusMinus, {"10", "0", false}, count).placement);
    // A placement raises the counter from 0 to 1. From then on a zero sweep places nothing, but a
    // sweep of 30 still does, however often it is drawn.
    EXPECT_EQ(count, 1);
    // With a zero sweep the markers stay where they are until the counter is reset.
    EXPECT_FALSE(Draw(Frame::PlusMinus, {"40", "0", false}, count).placement);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Draw(Frame::PlusMinus, {"40", "30", false}, count).placement);
    EXPECT_TRUE(Draw(Frame::PlusMinus, {"40", "30", false}, count).placement);
    count = 0;
    EXPECT_TRUE(Draw(Frame::PlusMinus, {"40", "0", false}, count).placement);
}

TEST(ArcPreviewLabels, FlipTogglesOrRenames)
{
    EXPECT_EQ(FlipSignLabel(4, "+X", "X"), "-X");
    EXPECT_EQ(FlipSignLabel(4, "-X", "X"), "+X");
    // The sign flips even when the letter changes: the old label gives the sign to reverse and the
    // last argument gives the letter.
    EXPECT_EQ(FlipSignLabel(4, "-X", "Z"), "+Z");
    EXPECT_EQ(FlipSignLabel(5, "-Y", "Y"), "+Y");
    EXPECT_EQ(FlipSignLabel(5, "+Y", "Y"), "-Y");
    EXPECT_EQ(FlipSignLabel(5, "+Y", "W"), "-W");
    // Index 2 is not one of the sign labels, so its text comes back unchanged.
    EXPECT_EQ(FlipSignLabel(2, "90", "X"), "90");
}
