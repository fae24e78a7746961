/*
 * Turns the start and sweep texts, the direction and the axis signs into one picture of the arc,
 * without drawing anything itself. Draw converts the start angle to a turn fraction for the given
 * frame, moves it off a few special values, builds the start arc and the sweep pieces from it, and
 * then asks place for marker and label positions. The caller keeps the placement counter between
 * redraws.
 */
#include "instructions/motion/ArcPreview.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"

#include <QRegularExpression>
#include <cmath>

namespace ArcPreview {

namespace {

// The whole text is one number (blanks around it allowed), as a conversion
// of the whole text accepts it.
bool isWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)? *$)"));
    return number.match(text).hasMatch();
}

Point at(double radius, double degrees)
{
    const double r = degrees * DegreesToRadians;
    return {radius * std::cos(r), radius * std::sin(r)};
}

// Each quarter turn of f has its own ball choice and corrections. The sweep label sits halfway
// along the sweep: f = 0.25 and W = 90 counter-clockwise give phi = 90 and m = 135. A fraction
// outside 0 to below 1 gives no placement.
std::optional<Placement> place(double f, double W, bool clockwise, bool leftZero)
{
    const double phi = 360 * f;
    const double m = clockwise ? phi - std::fabs(W) / 2 : phi + std::fabs(W) / 2;
    Placement p;
    p.sweepLabel = at(1.8, m);
    if (f >= 0.25 && f < 0.5) {
        p.startLabel = at(1.4, phi);
        if (leftZero)
            p.startLabel.y = std::fabs(p.startLabel.y);
        const Point q = at(3.5, phi);
        if (clockwise) {
            p.ball = q.y > 3 && q.x > -1.75 ? 2 : 0;
        } else {
            p.ball = q.x < -3.17 && q.y < 1.5 ? 2 : 1;
            // A sweep past the left end would put the label below the axis: phi = 144 and W = 90
            // give m = 189 and y about -0.28, which becomes 0.28.
            if (leftZero)
                p.sweepLabel.y = std::fabs(p.sweepLabel.y);
        }
        p.ballAt = q;
        return p;
    }
    p.startLabel = at(0.5, phi);
    if (f >= 0.75 && f < 1) {
        const Point q = at(3.5, phi);
        if (clockwise) {
            if (q.y < -3.38 && q.x < 0.9) {
                p.ball = 3;
                p.ballAt = {q.x, q.y + 1.6};
            } else {
                p.ball = 1;
                p.ballAt = {q.x > 2 ? q.x - 1 : q.x, q.y + 1.6};
            }
        } else if (q.x > 3.03 && q.y > -1.75) {
            p.ball = 3;
            p.ballAt = {q.x - 1, q.y + 1.6};
        } else {
            p.ball = 0;
            p.ballAt = {q.x, q.y + 1.6};
        }
        return p;
    }
    if (f >= 0 && f < 0.25) {
        const Point q = at(2.8, phi);
        if (clockwise) {
            p.ball = 2;
            p.ballAt = q.x > 2.4 || q.y < 1.79 ? Point{0.7, 2.4} : Point{q.x - 0.4, q.y};
        } else {
            p.ball = 3;
            p.ballAt = q.y > 2.35 && q.x < 0.86 ? Point{q.x + 0.4, q.y - 0.7} : Point{q.x - 0.4, q.y};
        }
        return p;
    }
    if (f >= 0.5 && f < 0.75) {
        const Point q = at(3.2, phi);
        if (clockwise) {
            p.ball = 3;
            if (q.y > -2.25 || q.x < -2.68)
                p.ballAt = {-2.2, -1};
            else
                p.ballAt = q.y < -2.5 ? Point{q.x, -2} : q;
        } else if (q.y < -2.6 && q.x > -1.5) {
            p.ball = 0;
            p.ballAt = {-1.5, -2.1};
        } else {
            p.ball = 2;
            p.ballAt = q.y < -2 ? Point{q.x, -2} : q;
        }
        return p;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Frame> FrameOf(const QString& firstLabel, const QString& secondLabel)
{
    if (firstLabel.contains(u'+')) {
        if (secondLabel.contains(u'+'))
            return Frame::PlusPlus;
        if (secondLabel.contains(u'-'))
            return Frame::PlusMinus;
        return std::nullopt;
    }
    if (firstLabel.contains(u'-')) {
        if (secondLabel.contains(u'-'))
            return Frame::MinusMinus;
        if (secondLabel.contains(u'+'))
            return Frame::MinusPlus;
    }
    return std::nullopt;
}

bool LeftZero(Frame frame)
{
    return frame == Frame::PlusPlus || frame == Frame::PlusMinus;
}

std::array<QString, 4> DegreeCaptions(Frame frame)
{
    switch (frame) {
    case Frame::PlusPlus:
        return {"0", "180", "270", "90"};
    case Frame::PlusMinus:
        return {"0", "180", "90", "270"};
    case Frame::MinusMinus:
        return {"180", "0", "90", "270"};
    case Frame::MinusPlus:
        break;
    }
    return {"180", "0", "270", "90"};
}

bool Drawable(const Arc& arc)
{
    return arc.from >= 0 && arc.from < 1 && arc.to >= 0 && arc.to < 1;
}

const std::array<Line, 4>& FixedLines()
{
    static const std::array<Line, 4> lines = {{
        {{-2.5, 0}, {2.5, 0}},
        {{0, -2.5}, {0, 2.5}},
        {{2, 1.9}, {2.8, 1.9}},
        {{2.8, 2.7}, {2.8, 1.9}},
    }};
    return lines;
}

Picture Draw(Frame frame, const Inputs& in, int& DemoPlaceCount)
{
    Picture pic;
    pic.degreeCaptions = DegreeCaptions(frame);
    const bool leftZero = LeftZero(frame);
    // In these two frames the captions grow clockwise on the screen while turn fractions grow
    // counter-clockwise, hence the reversed sign. Text that is not one number throughout counts as
    // 0 there.
    const bool negates = frame == Frame::PlusPlus || frame == Frame::MinusMinus;

    const double S = Basic::Val(in.startText);
    const double W = Basic::Val(in.sweepText);
    double s = S;
    if (negates)
        s = isWholeNumber(in.startText) ? -S : 0;
    // Taken before the corrections below, so the caption does not show them.
    pic.startCaption = Basic::DoubleText(frame == Frame::PlusPlus ? -s : S);

    // The tests are separate and can add up: in a left-zero frame S = W = 90 takes off 1 degree, S
    // = 0 with W = 180 takes off 2.
    if (leftZero) {
        if (W - S == 180)
            s -= 1;
        if (S + W == 180)
            s -= 1;
        if (S + W == 360)
            s -= 1;
    } else {
        if (S == W)
            s -= 1;
        if (W - S == 180)
            s -= 1;
    }

    double a = s >= 0 ? s : 360 + s;
    // With zero at the left, 180 would give f = 1, which place and Drawable refuse; 179.9 gives
    // about 0.9997.
    if (a == 180 || a == -180)
        a -= 0.1;
    double f;
    // PlusPlus with S = 90 and no correction: s = -90, a = 270, f = 1.25 and then 0.25, the top
    // end captioned 90.
    if (leftZero) {
        f = (a + 180) / 360;
        if (f > 1)
            f -= 1;
    } else {
        f = a / 360;
    }
    pic.startFraction = f;

    if (leftZero)
        pic.startArc = s >= 0 ? Arc{0.5, f} : Arc{f, 0.5};
    else
        pic.startArc = s >= 0 ? Arc{0, f} : Arc{(360 + s) / 360, 0};

    const double w = std::fabs(W) / 360;
    // A sweep across the 3 o'clock direction is split there, with ends just short of 1 because
    // Drawable refuses 1. Counter-clockwise f = 0.75 and W = 180 give e = 1.25, so the pieces run
    // from nearly 0 to 0.25 and from 0.75 to nearly 1.
    if (!in.clockwise) {
        const double e = f + w;
        if (e > 1)
            pic.sweepPieces = {{0.0000002, e - 1}, {f, 0.999999}};
        else
            pic.sweepPieces = {{f, e}};
    } else if (f < w) {
        pic.sweepPieces = {{1 + f - w, 0.999999}, {0.0000002, f}};
    } else {
        pic.sweepPieces = {{f - w, f}};
    }

    pic.sweepLabelWidth = W < 100 ? 0.6 : 0.9;
    pic.sweepCaption = Basic::DoubleText(in.clockwise ? W : std::fabs(W));

    if (W != 0)
        DemoPlaceCount = 0;
    if (DemoPlaceCount < 1) {
        pic.placement = place(f, W, in.clockwise, leftZero);
        if (pic.placement)
            ++DemoPlaceCount;
    }
    return pic;
}

QString FlipSignLabel(int index, const QString& caption, const QString& axisText)
{
    // With axis X, "+X" becomes "-X", and "+Y" becomes "+X".
    if (index == 4) {
        const QString t = u'+' + axisText;
        return caption == t ? u'-' + axisText : t;
    }
    if (index == 5) {
        const QString t = u'-' + axisText;
        return caption == t ? u'+' + axisText : t;
    }
    return caption;
}

}  // namespace ArcPreview
