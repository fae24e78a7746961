#include "core/help/CenterForm.h"

#include "core/platform/Twips.h"
#include "core/state/AppState.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A window taller than this goes to the top edge of a screen at most
// SmallScreenTwips high, where centring would push its title bar off screen.
constexpr int TallWindowTwips = 6400;
constexpr int SmallScreenTwips = 7200;

QSize toTwips(QSize pixels)
{
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

// The window that moves: the frame's sub-window that holds a child, or the
// top-level window.
QWidget* movedWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
        return sub;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window->window();
}

// The area the window is centred on, in the coordinates of its move().
QRect areaOf(QWidget* moved)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(moved))
        return sub->mdiArea() ? QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size()) : QRect();
    const QScreen* screen = moved->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The outer size: a shown window's frame; one not shown yet has no frame,
// and the size it will show with (its own once set, else its size hint).
QSize outerSize(const QWidget* moved)
{
    if (moved->isVisible())
        return moved->frameGeometry().size();
    if (moved->testAttribute(Qt::WA_Resized))
        return moved->size();
    return moved->sizeHint().expandedTo(moved->minimumSize()).boundedTo(moved->maximumSize());
}

void place(QWidget* moved)
{
    const QRect area = areaOf(moved);
    if (area.isEmpty() || (moved->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const QSize size = outerSize(moved);
    const QPoint origin = CenterFormOrigin(toTwips(size), toTwips(area.size()));
    const QPoint centred = area.topLeft() + QPoint(TwipsToPixels(origin.x()), TwipsToPixels(origin.y()));
    const auto inside = [](int start, int length, int areaStart, int areaLength) {
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    moved->move(inside(centred.x(), size.width(), area.x(), area.width()),
                inside(centred.y(), size.height(), area.y(), area.height()));
}

const QString PlaceOnShowName = QStringLiteral("CenterFormOnShow");

// Places a window again when it is first shown, then goes.
class PlaceOnShow : public QObject {
public:
    explicit PlaceOnShow(QWidget* moved) : QObject(moved), moved_(moved)
    {
        setObjectName(PlaceOnShowName);
        moved->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == moved_ && event->type() == QEvent::Show) {
            place(moved_);
            deleteLater();
            moved_->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* moved_;
};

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
    QWidget* moved = movedWindow(window);
    place(moved);
    if (!moved->isVisible() && !moved->findChild<QObject*>(PlaceOnShowName, Qt::FindDirectChildrenOnly))
        new PlaceOnShow(moved);
    moved->raise();
}
