#pragma once
// The drawing surface Picture1 of the arc preview, inside its border
// Picture2: black, drawn in cyan, with the degree marks and sign labels
// LabDeg1(0) to LabDeg1(5), the value labels stangle and SwpAngle and the
// four arrowhead markers picBall(0) to picBall(3) as its child controls. It
// shows what ArcPreview::Draw computed; it repaints only when the picture
// changes.
#include "instructions/motion/ArcPreview.h"

#include <QWidget>

#include <array>

class ClickLabel;
class QLabel;

class ArcPreviewSurface : public QWidget {
    Q_OBJECT
public:
    explicit ArcPreviewSurface(QWidget* border);

    ClickLabel* LabDeg1(int index) const { return LabDeg1_.at(std::size_t(index)); }
    QLabel* stangle() const { return stangle_; }
    QLabel* SwpAngle() const { return SwpAngle_; }
    QLabel* picBall(int index) const { return picBall_.at(std::size_t(index)); }

    void setDegreeCaptions(const std::array<QString, 4>& captions);
    void showPicture(const ArcPreview::Picture& picture);

    // The surface position of a point in user units.
    QPointF toSurface(const ArcPreview::Point& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moveTo(QWidget* control, const ArcPreview::Point& point);

    std::array<ClickLabel*, 6> LabDeg1_{};
    QLabel* stangle_ = nullptr;
    QLabel* SwpAngle_ = nullptr;
    std::array<QLabel*, 4> picBall_{};
    bool drawn_ = false;
    ArcPreview::Arc startArc_;
    QList<ArcPreview::Arc> sweepPieces_;
};
