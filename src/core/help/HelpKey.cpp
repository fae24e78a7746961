/*
 * Watches key presses across the application and turns a plain F1 into a help topic. The filter
 * climbs from the widget that received the key through its parents until one carries an id.
 * InitHelp has to run before HelpContext, because the viewer is attached to the owner recorded at
 * that moment.
 */
#include "core/help/HelpKey.h"

#include "core/help/ControlHelp.h"
#include "core/help/Help.h"
#include "core/help/HelpContextIds.h"
#include "core/help/HelpViewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// The window that owns help opened from the control: the nearest enclosing
// one with an id of its own, else the control's top-level window.
QWidget* helpWindowOf(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget())
        if (HelpContextId(widget->objectName()) != 0)
            return widget;
    return control->window();
}

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so it does not block F1; Shift, Ctrl or Alt with F1 does.
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        for (auto* widget = qobject_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            // F1 inside the help window stops here; otherwise the climb would go on to the window
            // that owns help and switch to its topic.
            if (qobject_cast<HelpViewer*>(widget))
                return false;
            if (const int own = ControlHelpContextId(widget); own != 0) {
                InitHelp(helpWindowOf(widget));
                HelpContext(own);
                return true;
            }
            if (const int id = HelpContextId(widget->objectName()); id != 0) {
                InitHelp(widget);
                HelpContext(id);
                return true;
            }
        }
        return false;
    }
};

} // namespace

void InstallHelpKey()
{
    static QPointer<HelpKeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}
