#include "core/shell/ChildWindowSize.h"

#include "core/platform/Twips.h"

#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

int menuBarHeight(const QWidget* child, int width)
{
    const auto* bar = child->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || bar->isHidden())
        return 0;
    const int height = bar->heightForWidth(width);
    return height > 0 ? height : bar->sizeHint().height();
}

// What the window adds around the child's client area: the sub-window's
// frame and the child's menu bar. Taken from the frame's margins and the
// bar's height for the width, so it holds also before the window is laid out.
QSize around(const QWidget* window, int clientWidth)
{
    const QWidget* child = window;
    QSize frame;
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window); sub && sub->widget()) {
        child = sub->widget();
        const QMargins margins = sub->contentsMargins();
        frame = {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    return frame + QSize(0, menuBarHeight(child, clientWidth));
}

} // namespace

void ResizeChildTwips(QWidget* window, int widthTwips, int heightTwips)
{
    const QSize client(TwipsToPixels(widthTwips - OriginalChildFrameTwips.width()),
                       TwipsToPixels(heightTwips - OriginalChildFrameTwips.height()));
    window->resize(client + around(window, client.width()));
}

QSize ChildSizeTwips(const QWidget* window)
{
    const QSize frame = around(window, 0);
    const int width = window->width() - frame.width();
    const QSize client(width, window->height() - around(window, width).height());
    return {PixelsToTwips(client.width()) + OriginalChildFrameTwips.width(),
            PixelsToTwips(client.height()) + OriginalChildFrameTwips.height()};
}
