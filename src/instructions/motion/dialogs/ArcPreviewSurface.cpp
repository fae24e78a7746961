/*
 * Shows an arc on a black surface that is six user units wide and high, and keeps its labels and
 * arrowheads in step with it. The constructor builds the child controls once. showPicture then
 * writes the captions, places the children and stores the arcs, asking for a repaint only if an
 * arc differs from the stored ones. paintEvent works from that stored copy, so a repaint the
 * window system asks for needs no new picture. Children and fixed lines both go through toSurface,
 * which keeps them aligned at any size.
 */
#include "instructions/motion/dialogs/ArcPreviewSurface.h"

#include "core/platform/Twips.h"
#include "instructions/common/InstructionDialog.h"
#include "core/shell/ClickLabel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ArcPreview;

namespace {

const QColor Background(0, 0, 0);
const QColor Fore(0, 255, 255);
const QColor MarkFore(128, 255, 255);
const QColor StartFore(192, 192, 0);
const QColor SweepFore(192, 0, 0);

// The degrees of a turn fraction, by the preview's own constant.
double degreesOf(double fraction)
{
    // The end points in paintEvent use the same constant, so an arc and the radius lines that
    // close it agree.
    return fraction * TurnsToRadians * 180 / std::numbers::pi;
}

// A grey, shaded arrowhead pointing up and right (0), down and left (1), down
// and right (2) or up and left (3), on nothing: what lies under it shows.
QPixmap arrowhead(int direction)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre before the rotation, so the head turns in place. The path
    // points right and Qt's positive angles turn clockwise on screen, so -45 aims it up and right.
    p.translate(16, 16);
    static const double angles[] = {-45, 135, 45, -135};
    p.rotate(angles[direction]);
    QPainterPath head;
    head.moveTo(13, 0);
    head.lineTo(-9, -9);
    head.lineTo(-4, 0);
    head.lineTo(-9, 9);
    head.closeSubpath();
    // The gradient lies in the head's own coordinates and so turns with it.
    QLinearGradient shade(0, -9, 0, 9);
    shade.setColorAt(0, QColor(224, 224, 224));
    shade.setColorAt(1, QColor(96, 96, 96));
    p.setPen(QColor(64, 64, 64));
    p.setBrush(shade);
    p.drawPath(head);
    return pixmap;
}

// Returns the label it was given, so that a label can be created, coloured and stored in one
// expression.
QLabel* colouredLabel(QLabel* label, const QColor& fore)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, fore);
    label->setPalette(palette);
    // Without this the label would not paint the Window colour set above.
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

ArcPreviewSurface::ArcPreviewSurface(QWidget* border)
    : QWidget(border)
{
    setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(this, 120, 120, 2775, 2895);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);

    struct Mark {
        const char* caption;
        int left, top, width, height;
    };
    static const Mark marks[] = {{"0", 0, 1320, 255, 255},      {"180", 2400, 1320, 375, 255},
                                 {"90", 1320, 2640, 495, 255},  {"270", 1200, 0, 375, 255},
                                 {"+X", 2040, 360, 255, 255},   {"-Y", 2400, 0, 255, 255}};
    // Marks 0 to 3 start with these captions but get new ones from setDegreeCaptions; 4 and 5, the
    // sign labels, keep theirs.
    for (int i = 0; i < 6; ++i) {
        const Mark& m = marks[i];
        LabDeg1_[std::size_t(i)] =
            new ClickLabel(QStringLiteral("LabDeg1(%1)").arg(i), QLatin1String(m.caption), this);
        colouredLabel(LabDeg1_[std::size_t(i)], MarkFore);
        PlaceTwips(LabDeg1_[std::size_t(i)], m.left, m.top, m.width, m.height);
    }
    // The two value labels are laid out a little lower than a line of the
    // font; they get the height of one, so that their digits are not cut.
    const auto placeValue = [](QLabel* label, int left, int top, int width, int height) {
        PlaceTwips(label, left, top, width, height);
        const int line = label->fontMetrics().boundingRect(label->rect(), Qt::AlignLeft, QStringLiteral("0")).height();
        // The larger height wins: at 96 dots per inch 160 twips are about 11 pixels, so a 16-pixel
        // line would replace them.
        label->resize(label->width(), std::max(label->height(), line));
    };
    stangle_ = colouredLabel(new QLabel(this), StartFore);
    stangle_->setObjectName(QStringLiteral("stangle"));
    placeValue(stangle_, 840, 120, 360, 160);
    SwpAngle_ = colouredLabel(new QLabel(this), SweepFore);
    SwpAngle_->setObjectName(QStringLiteral("SwpAngle"));
    placeValue(SwpAngle_, 1680, 120, 495, 165);
    for (int i = 0; i < 4; ++i) {
        QLabel* ball = new QLabel(this);
        ball->setObjectName(QStringLiteral("picBall(%1)").arg(i));
        ball->setPixmap(arrowhead(i).scaled(TwipsToPixels(384), TwipsToPixels(384), Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation));
        // No ground of its own: an arrowhead near the start of an arc often
        // lies over a degree mark, which would be hidden by a black square.
        colouredLabel(ball, Fore)->setAutoFillBackground(false);
        PlaceTwips(ball, 0, 0, 384, 384);
        // All four stay hidden until showPicture gets a placement, which names the one to show.
        ball->hide();
        picBall_[std::size_t(i)] = ball;
    }
}

QPointF ArcPreviewSurface::toSurface(const Point& point) const
{
    // Both axes run from -3 to 3, and y is turned over because widget rows count downwards. On a
    // surface 180 wide and 192 high, (1.5, 0) becomes (135, 96).
    return {(point.x + 3) / 6 * width(), (3 - point.y) / 6 * height()};
}

void ArcPreviewSurface::moveTo(QWidget* control, const Point& point)
{
    // The point becomes the control's top left corner, not its centre, rounded to whole pixels.
    control->move(toSurface(point).toPoint());
}

void ArcPreviewSurface::setDegreeCaptions(const std::array<QString, 4>& captions)
{
    for (int i = 0; i < 4; ++i)
        LabDeg1_[std::size_t(i)]->setText(captions[std::size_t(i)]);
}

void ArcPreviewSurface::showPicture(const Picture& picture)
{
    setDegreeCaptions(picture.degreeCaptions);
    stangle_->setText(picture.startCaption);
    SwpAngle_->setText(picture.sweepCaption);
    // The width comes in user units and is scaled like an x distance: 1.2 units on 180 pixels make
    // 36. The height stays as the constructor set it.
    SwpAngle_->resize(int(std::lround(picture.sweepLabelWidth / 6 * width())), SwpAngle_->height());
    // Without a placement the arrowheads and value labels stay where the last picture put them.
    if (picture.placement) {
        const Placement& place = *picture.placement;
        // Exactly one arrowhead is visible after this loop. place.ball must be 0 to 3, since it
        // also indexes the array below.
        for (int i = 0; i < 4; ++i)
            picBall_[std::size_t(i)]->setVisible(i == place.ball);
        moveTo(picBall_[std::size_t(place.ball)], place.ballAt);
        moveTo(stangle_, place.startLabel);
        moveTo(SwpAngle_, place.sweepLabel);
    }
    const auto same = [](const Arc& a, const Arc& b) { return a.from == b.from && a.to == b.to; };
    // The first picture counts as a change even if its arcs equal the default ones, because
    // nothing but the fixed lines has been painted so far.
    bool changed = !drawn_ || !same(startArc_, picture.startArc) || sweepPieces_.size() != picture.sweepPieces.size();
    // Reached with changed still false only when both lists have the same size, so one index
    // serves both.
    for (int i = 0; !changed && i < sweepPieces_.size(); ++i)
        changed = !same(sweepPieces_[i], picture.sweepPieces[i]);
    if (!changed)
        return;
    drawn_ = true;
    startArc_ = picture.startArc;
    sweepPieces_ = picture.sweepPieces;
    update();
}

void ArcPreviewSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Background);
    p.setPen(QPen(Fore, 1));
    for (const Line& line : FixedLines())
        p.drawLine(toSurface(line.from), toSurface(line.to));
    // Before the first showPicture there are no arcs to draw, only the fixed lines above.
    if (!drawn_)
        return;

    const QPointF centre = toSurface({0, 0});
    // One scale, taken from the width, serves both directions, so the arcs stay circular although
    // the surface is slightly taller than wide.
    const double unit = width() / 6.0;
    // The turn from start to end, wrapped past zero: 0.75 to 0.25 gives -0.5, then 0.5. Equal ends
    // give 0.
    const auto span = [](const Arc& arc) {
        double turns = arc.to - arc.from;
        if (turns < 0)
            turns += 1;
        return turns;
    };
    const auto arcRect = [&](double radius) {
        return QRectF(centre.x() - radius * unit, centre.y() - radius * unit, 2 * radius * unit, 2 * radius * unit);
    };
    // The sine is subtracted because y grows downwards, which makes rising fractions run
    // counterclockwise, as drawArc does.
    const auto end = [&](double radius, double fraction) {
        const double r = fraction * TurnsToRadians;
        return QPointF(centre.x() + radius * unit * std::cos(r), centre.y() - radius * unit * std::sin(r));
    };

    // drawArc takes a start and a length, not two ends, both in sixteenths of a degree: 90 degrees
    // are passed as 1440.
    if (Drawable(startArc_))
        p.drawArc(arcRect(StartArcRadius), int(std::lround(degreesOf(startArc_.from) * 16)),
                  int(std::lround(degreesOf(span(startArc_)) * 16)));
    for (const Arc& piece : sweepPieces_) {
        if (!Drawable(piece))
            continue;
        p.drawArc(arcRect(SweepRadius), int(std::lround(degreesOf(piece.from) * 16)),
                  int(std::lround(degreesOf(span(piece)) * 16)));
        // Two radii close each piece into the outline of a sector; the start arc above gets none.
        p.drawLine(centre, end(SweepRadius, piece.from));
        p.drawLine(centre, end(SweepRadius, piece.to));
    }
}
