#include "core/shell/FrameChild.h"

#include "core/shell/Frame.h"
#include "core/state/AppState.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

FrameChild::FrameChild(const QString& formName, const QString& caption)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

QMdiSubWindow* FrameChild::frameWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void FrameChild::addToFrame()
{
    if (frameWindow())
        return;
    Frame* frame = TheFrame();
    QMdiArea* area = frame->MdiArea();
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    QMdiSubWindow* window = area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->adjustSize();
    // The activation runs from the event loop, never inside the show or the
    // click that activated the window, since it talks to the controller.
    connect(area, &QMdiArea::subWindowActivated, this, &FrameChild::subWindowActivated, Qt::QueuedConnection);
    mainFrame_ = frame->FrameWindow();
    mainFrame_->installEventFilter(this);
}

void FrameChild::showInFrame()
{
    addToFrame();
    TheFrame()->ShowChild(this);
}

void FrameChild::subWindowActivated(QMdiSubWindow* window)
{
    // Nothing active means the frame itself lost the focus: no child took over.
    if (!window)
        return;
    QMdiSubWindow* own = frameWindow();
    const bool mine = own && window == own && own->mdiArea()->activeSubWindow() == own;
    const bool activated = mine && !active_;
    active_ = mine;
    if (activated)
        Form_Activate();
}

bool FrameChild::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is compared as the widget it was when it was recorded: while it
    // is being torn down it is no longer a frame.
    if (mainFrame_ && watched == mainFrame_.data() && event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &FrameChild::frameActivated, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void FrameChild::frameActivated()
{
    QMdiSubWindow* own = frameWindow();
    if (!own || own->mdiArea()->activeSubWindow() != own)
        return;
    if (active_ && App().ActiveFormName == objectName())
        return;
    active_ = true;
    Form_Activate();
}
