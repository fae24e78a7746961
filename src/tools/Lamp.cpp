/*
 * Paints a small round indicator whose fill follows its LampState: setState stores the state and
 * asks for a repaint, and paintEvent looks the colour up.
 */
#include "tools/Lamp.h"

#include <QPainter>

Lamp::Lamp(const QString& objectName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setFixedSize(14, 14);
}

void Lamp::setState(LampState state)
{
    // Setting the same state again, as a poll often does, causes no repaint.
    if (state == state_)
        return;
    state_ = state;
    update();
}

QColor Lamp::color() const
{
    return colorOf(state_);
}

QColor Lamp::colorOf(LampState state)
{
    switch (state) {
    case LampState::On:
        return QColor(0, 255, 255);
    case LampState::Error:
        return QColor(255, 0, 0);
    case LampState::Off:
        break;
    }
    return QColor(128, 128, 128);
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(color());
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}
