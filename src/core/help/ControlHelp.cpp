#include "core/help/ControlHelp.h"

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
