/*
 * Paints a teal rounded box with centred white letters, scaling corners and lettering from the
 * height alone.
 */
#include "core/Logo.h"

#include <QFont>
#include <QPainter>

QPixmap KestraneLogo(int width, int height)
{
    QPixmap logo(width, height);
    // A new pixmap holds undefined pixels, and the rounded corners leave some unpainted.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 128, 128));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, width, height), height / 6.0, height / 6.0);
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(height / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, "VXL");
    return logo;
}
