/*
 * Both overloads forward to the window registry under "frmProg" and return its result unchanged.
 */
#include "program/editor/ProgActions.h"

#include "core/shell/WindowRegistry.h"

bool RunProgAction(QLatin1String name)
{
    return RunWindowAction(QStringLiteral("frmProg"), QString(name));
}

bool RunProgAction(const QString& name)
{
    return RunWindowAction(QStringLiteral("frmProg"), name);
}
