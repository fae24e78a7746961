/*
 * Emits clicked() when the left button is released inside the label; a release after dragging
 * outside emits nothing, and QLabel still handles the event.
 */
#include "instructions/motion/dialogs/PreviewLabel.h"

#include <QMouseEvent>

PreviewLabel::PreviewLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setObjectName(objectName);
}

void PreviewLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
