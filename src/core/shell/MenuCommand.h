#pragma once
// A menu entry of a window with its objectName and, where it has one, a
// shortcut key that works while the window or one of its controls has the
// focus (an MDI child's shortcuts must not reach the other windows).
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

QAction* AddMenuCommand(QWidget* window, QMenu* menu, const QString& objectName, const QString& caption,
                        const QKeySequence& shortcut = {});
