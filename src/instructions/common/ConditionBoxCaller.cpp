/*
 * Carries the builder's calls to the caller's dialog, testing callerClosing() before the dialog or
 * its box is touched.
 */
#include "instructions/common/ConditionBoxCaller.h"

#include "instructions/common/InstructionDialog.h"

#include <QLineEdit>

void ConditionBoxCaller::setCondition(const QString& condition)
{
    if (!callerClosing() && conditionAccepted(condition))
        conditionBox()->setText(condition);
}

void ConditionBoxCaller::setCallerEnabled(bool enabled)
{
    if (!callerClosing())
        callerDialog()->setEnabled(enabled);
}

void ConditionBoxCaller::bringCallerToFront()
{
    if (!callerClosing())
        ShowInstructionDialog(callerDialog());
}

void ConditionBoxCaller::builderClosed()
{
    if (callerClosing())
        return;
    // A disabled window takes no input, so it is enabled before it comes forward.
    callerDialog()->setEnabled(true);
    bringCallerToFront();
}
