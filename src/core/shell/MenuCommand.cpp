/*
 * Adds an entry to a menu and, given a shortcut, ties it to the window too.
 */
#include "core/shell/MenuCommand.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction* AddMenuCommand(QWidget* window, QMenu* menu, const QString& objectName, const QString& caption,
                        const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // WidgetWithChildrenShortcut goes by the widgets that hold the action, so the window must
        // hold it.
        window->addAction(action);
    }
    return action;
}
