#include "core/help/ControlHelp.h"

#include "core/help/HelpContextIds.h"

#include <QVariant>
#include <QWidget>

namespace {

const char* const ContextIdProperty = "helpContextId";

} // namespace

void SetControlHelpContextId(QWidget* control, int contextId)
{
    control->setProperty(ContextIdProperty, contextId == 0 ? QVariant() : QVariant(contextId));
    // F1 follows the focus, so a click on the control must give it the focus
    // (a scroll bar takes none of its own).
    if (contextId != 0)
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() | Qt::ClickFocus));
}

int ControlHelpContextId(const QWidget* control)
{
    return control->property(ContextIdProperty).toInt();
}

void SetControlHelpContextIds(QWidget* window)
{
    for (const HelpControlEntry& entry : HelpControlTable()) {
        if (window->objectName() != QLatin1String(entry.formName))
            continue;
        for (QWidget* control : window->findChildren<QWidget*>(QLatin1String(entry.controlName)))
            SetControlHelpContextId(control, entry.contextId);
    }
}
