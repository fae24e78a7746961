/*
 * Turns a left press followed by a left release inside the label into one clicked signal.
 */
#include "core/shell/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setObjectName(objectName);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, with pressed_ already cleared, so no member is touched after a slot has run.
    if (click)
        emit clicked();
}
