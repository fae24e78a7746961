/*
 * Hosts a widget as a subwindow of the main frame's MDI area and turns window activation into
 * calls of Form_Activate. addToFrame wraps the widget and hooks up two sources of activation, the
 * area's signal and the frame's own activation event, and both are handled later from the event
 * queue. The two paths share active_, so that one activation is not reported twice.
 */
#include "tools/FrameChild.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"

#include <QEvent>
#include <QLayout>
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
    // A widget that is already wrapped keeps its one signal connection, so showInFrame can be
    // called again and again.
    if (frameWindow())
        return;
    QMdiArea* area = MDIForm1::Get()->MdiArea();
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    QMdiSubWindow* window = area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->adjustSize();
    // The activation runs from the event loop, never inside the show or the
    // click that activated the window, since it talks to the controller.
    connect(area, &QMdiArea::subWindowActivated, this, &FrameChild::subWindowActivated, Qt::QueuedConnection);
    MDIForm1::Get()->installEventFilter(this);
}

void FrameChild::showInFrame()
{
    addToFrame();
    MDIForm1::Get()->ShowChild(this);
}

void FrameChild::subWindowActivated(QMdiSubWindow* window)
{
    // Nothing active means the frame itself lost the focus: no child took over.
    if (!window)
        return;
    QMdiSubWindow* own = frameWindow();
    // The signal is queued, so the activation may have moved on by now; the window must still be
    // the active one.
    const bool mine = own && window == own && own->mdiArea()->activeSubWindow() == own;
    const bool activated = mine && !active_;
    active_ = mine;
    if (activated)
        Form_Activate();
}

bool FrameChild::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MDIForm1::Loaded() && event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &FrameChild::frameActivated, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void FrameChild::frameActivated()
{
    QMdiSubWindow* own = frameWindow();
    if (!own || own->mdiArea()->activeSubWindow() != own)
        return;
    // When the frame comes back, a child already marked active is activated again if another form
    // has meanwhile put its name in ActiveFormName.
    if (active_ && App().ActiveFormName == objectName())
        return;
    active_ = true;
    Form_Activate();
}
