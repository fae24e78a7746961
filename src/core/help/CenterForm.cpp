#include "core/help/CenterForm.h"

#include "core/platform/Twips.h"
#include "core/state/AppState.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace {

// A window taller than this goes to the top edge of a screen at most
// SmallScreenTwips high, where centring would push its title bar off screen.
constexpr int TallWindowTwips = 6400;
constexpr int SmallScreenTwips = 7200;

QSize toTwips(QSize pixels)
{
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

} // namespace

QPoint CenterFormOrigin(QSize windowTwips, QSize screenTwips)
{
    const int top = windowTwips.height() > TallWindowTwips && screenTwips.height() <= SmallScreenTwips
                        ? 0
                        : (screenTwips.height() - windowTwips.height()) / 2;
    const int left = (screenTwips.width() - windowTwips.width()) / 2;
    return {left, top};
}

void CenterForm(QWidget* window)
{
    App().FormHandover = 0;
    if (!window)
        return;

    QWidget* target = window->window();
    QRect area;
    auto* subWindow = qobject_cast<QMdiSubWindow*>(window);
    if (!subWindow)
        subWindow = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (subWindow && subWindow->mdiArea()) {
        target = subWindow;
        area = QRect(QPoint(0, 0), subWindow->mdiArea()->viewport()->size());
    } else if (QScreen* screen = target->screen()) {
        area = screen->geometry();
    }

    if (!area.isEmpty() && !(target->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QSize size = target->isVisible() ? target->frameGeometry().size() : target->size();
        const QPoint origin = CenterFormOrigin(toTwips(size), toTwips(area.size()));
        QPoint place = area.topLeft() + QPoint(TwipsToPixels(origin.x()), TwipsToPixels(origin.y()));
        // A child wider or taller than the frame's free area keeps its title bar
        // inside the area, where it can still be grabbed.
        if (target == subWindow)
            place = QPoint(qMax(place.x(), 0), qMax(place.y(), 0));
        target->move(place);
    }
    target->raise();
}
