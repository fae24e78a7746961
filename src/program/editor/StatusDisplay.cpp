/*
 * Reaches the status display by its form name alone, through the window registry, so no display
 * class is needed here.
 */
#include "program/editor/StatusDisplay.h"

#include "core/shell/WindowRegistry.h"

#include <QMdiSubWindow>
#include <QWidget>

bool DisplayActive()
{
    return FindLoadedWindow(QStringLiteral("frmDisplay")) != nullptr;
}

void StopStatusDisplayPoll(bool hide)
{
    QWidget* display = FindLoadedWindow(QStringLiteral("frmDisplay"));
    if (!display)
        return;
    RunWindowAction(QStringLiteral("frmDisplay"), QStringLiteral("displayTimer_Stop"));
    if (!hide)
        return;
    // Inside an MDI area the subwindow is hidden, since hiding just its content would leave an
    // empty frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(display->parentWidget()))
        sub->hide();
    else
        display->hide();
}
