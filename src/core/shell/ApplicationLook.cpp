#include "core/shell/ApplicationLook.h"

#include "core/shell/FrameCaptionStyle.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

namespace {

constexpr double DesignPoints = 8.0;
constexpr double DesignDpi = 96.0;

} // namespace

void SetApplicationLook()
{
    QFont font(ApplicationFontFamily);
    font.setStyleHint(QFont::SansSerif);
    // The layouts count 15 twips to a pixel whatever the screen, so the font
    // keeps its 96-dpi pixel size on a screen of another logical dpi.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : DesignDpi;
    font.setPointSizeF(DesignPoints * DesignDpi / dpi);
    QApplication::setFont(font);
    QApplication::setStyle(new FrameCaptionStyle);
}
