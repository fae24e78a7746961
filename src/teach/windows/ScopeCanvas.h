#pragma once
// The mouse window's drawing area: 5000 x 4000 drawing units (twips, 15 to
// a pixel) on a light green ground with its grid, holding what has been
// drawn until it is erased. A mouse press reports its point in drawing units.
#include "teach/TeachDrawing.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class ScopeCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ScopeCanvas(QWidget* parent);

    static QColor Background();
    static QColor Ink();

    void erase();
    void drawLine(const DrawnLine& line, const QColor& color);
    void drawArc(const DrawnArc& arc, const QColor& color);
    void setPressHandler(std::function<void(double x, double y)> handler) { pressed_ = std::move(handler); }

    // The colour drawn at a point in drawing units (for tests of what shows).
    QColor colourAt(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawGrid();

    QImage image_;
    std::function<void(double, double)> pressed_;
};
