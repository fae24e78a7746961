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
