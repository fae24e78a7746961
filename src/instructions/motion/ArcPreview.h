#pragma once
// The geometry of the arc preview of the circular-motion dialog: from the
// start angle, the sweep angle, the direction and the two sign labels, what
// one redraw shows on the drawing surface. Positions are in the surface's
// user units (origin at the centre, x to the right, y upwards, 6 x 6 units
// shown); angles are turn fractions, counter-clockwise on the screen from the
// 3 o'clock direction.
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace ArcPreview {

// The two constants every angle conversion of the picture uses.
inline constexpr double DegreesToRadians = 3.141596 / 180;
inline constexpr double TurnsToRadians = 6.283192;

// Which way the two axes point, from the sign labels LabDeg1(4) and LabDeg1(5).
enum class Frame { PlusPlus, PlusMinus, MinusMinus, MinusPlus };
std::optional<Frame> FrameOf(const QString& firstLabel, const QString& secondLabel);
// The frames whose zero direction is at the left (both with "+" for the first axis).
bool LeftZero(Frame frame);
// The captions of LabDeg1(0) to LabDeg1(3) (left, right, bottom, top end of the axes).
std::array<QString, 4> DegreeCaptions(Frame frame);

struct Point {
    double x = 0;
    double y = 0;
};

// An arc run counter-clockwise from `from` to `to` (turn fractions).
struct Arc {
    double from = 0;
    double to = 0;
};
// A piece with a fraction outside 0 to below 1 is not drawn.
bool Drawable(const Arc& arc);

inline constexpr double StartArcRadius = 0.5;
inline constexpr double SweepRadius = 2;

// The four straight lines drawn at every redraw: the two axes and the two
// arms of the orientation symbol.
struct Line {
    Point from;
    Point to;
};
const std::array<Line, 4>& FixedLines();

// Where a placement puts the direction marker and the two value labels
// (their top-left corners).
struct Placement {
    int ball = 0;  // picBall(0) to picBall(3); the other three are hidden
    Point ballAt;
    Point startLabel;
    Point sweepLabel;
};

struct Inputs {
    QString startText;   // Text1(0)
    QString sweepText;   // Text1(1)
    bool clockwise = false;
};

struct Picture {
    std::array<QString, 4> degreeCaptions;
    QString startCaption;   // stangle
    QString sweepCaption;   // SwpAngle
    double sweepLabelWidth = 0;
    double startFraction = 0;
    Arc startArc;                // radius StartArcRadius, no radius lines
    QList<Arc> sweepPieces;      // radius SweepRadius, each with both radius lines
    std::optional<Placement> placement;
};

// One redraw in the frame. `DemoPlaceCount` is the dialog's placement
// counter: a sweep other than 0 sets it to 0, and markers and labels are
// placed (raising it by 1) only while it is below 1.
Picture Draw(Frame frame, const Inputs& inputs, int& DemoPlaceCount);

// A click on sign label 4 or 5: its sign flips when it names the axis of the
// combo box, else it takes that axis with the default sign ("+" for the
// first, "-" for the second axis). Any other index leaves the caption.
QString FlipSignLabel(int index, const QString& caption, const QString& axisText);

}  // namespace ArcPreview
