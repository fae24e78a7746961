/*
 * Draws into an image that lasts between repaints; painting the widget only copies that image.
 * Positions come in as twips and are turned into pixels at the moment of drawing, and a mouse
 * press goes the other way, from pixels to twips, to the handler if one is set. Colours can be
 * read back from the same image.
 */
#include "teach/windows/ScopeCanvas.h"

#include "core/platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QPointF pixel(double x, double y)
{
    return {x / TwipsPerPixel, y / TwipsPerPixel};
}

} // namespace

ScopeCanvas::ScopeCanvas(QWidget* parent)
    : QWidget(parent)
    , image_(int(std::ceil(DrawingWidth / TwipsPerPixel)), int(std::ceil(DrawingHeight / TwipsPerPixel)),
             QImage::Format_RGB32)
{
    setObjectName("PicScope");
    setFixedSize(image_.size());
    // A new QImage holds undefined pixels, so it is filled before the first paint.
    erase();
}

QColor ScopeCanvas::Background()
{
    return QColor(192, 255, 192);
}

QColor ScopeCanvas::Ink()
{
    return QColor(0, 0, 255);
}

void ScopeCanvas::erase()
{
    image_.fill(Background());
    // The grid has to follow the fill, which would otherwise cover it.
    drawGrid();
    update();
}

void ScopeCanvas::drawGrid()
{
    QPainter painter(&image_);
    for (int i = 1; i < 10; ++i) {
        // The fifth line each way, at x 2500 and y 2000, gets the stronger colour.
        const QColor colour = i == 5 ? QColor(255, 128, 0) : QColor(255, 192, 128);
        painter.setPen(colour);
        painter.drawLine(pixel(i * 500, 0), pixel(i * 500, DrawingHeight));
        painter.drawLine(pixel(0, i * 400), pixel(DrawingWidth, i * 400));
    }
}

void ScopeCanvas::drawLine(const DrawnLine& line, const QColor& color)
{
    QPainter painter(&image_);
    painter.setPen(color);
    painter.drawLine(pixel(line.x1, line.y1), pixel(line.x2, line.y2));
    update();
}

void ScopeCanvas::drawArc(const DrawnArc& arc, const QColor& color)
{
    QPainter painter(&image_);
    painter.setPen(color);
    const QRectF box(pixel(arc.centreX - arc.radiusX, arc.centreY - arc.radiusY),
                     pixel(arc.centreX + arc.radiusX, arc.centreY + arc.radiusY));
    for (const ArcPiece& piece : arc.pieces) {
        double span = piece.to - piece.from;
        // A piece that passes through 0 degrees has its end below its start: 350 to 10 gives -340,
        // which becomes a span of 20.
        if (span < 0)
            span += 360;
        // Qt's angles count in sixteenths of a degree, counterclockwise.
        painter.drawArc(box, int(std::lround(piece.from * 16)), int(std::lround(span * 16)));
    }
    if (arc.radialLine)
        painter.drawLine(pixel(arc.centreX, arc.centreY), pixel(arc.centreX - arc.radiusX, arc.centreY));
    update();
}

QColor ScopeCanvas::colourAt(double x, double y) const
{
    // Points outside the drawing yield the colour of the nearest edge pixel.
    const QPointF at = pixel(x, y);
    return image_.pixelColor(std::clamp(int(at.x()), 0, image_.width() - 1),
                             std::clamp(int(at.y()), 0, image_.height() - 1));
}

void ScopeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void ScopeCanvas::mousePressEvent(QMouseEvent* event)
{
    if (pressed_)
        pressed_(PixelsToTwips(int(event->position().x())), PixelsToTwips(int(event->position().y())));
}
