/*
 * Keeps two tables of callbacks, openers by form name and procedures by form name and action, and
 * runs an entry when asked. The search for a loaded window uses neither table but goes through the
 * application's widgets, so it also finds windows that were never registered.
 */
#include "core/shell/WindowRegistry.h"

#include <QApplication>
#include <QHash>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

QHash<QString, WindowOpener>& openers()
{
    static QHash<QString, WindowOpener> table;
    return table;
}

QHash<QString, std::function<void()>>& actions()
{
    static QHash<QString, std::function<void()>> table;
    return table;
}

// ("frmProg", "btnSave_Click") becomes "frmProg.btnSave_Click".
QString actionKey(const QString& formName, const QString& action)
{
    return formName + "." + action;
}

} // namespace

void RegisterWindow(const QString& formName, WindowOpener open)
{
    if (open)
        openers().insert(formName, std::move(open));
    else
        openers().remove(formName);
}

bool IsWindowRegistered(const QString& formName)
{
    return openers().contains(formName);
}

QStringList RegisteredWindowNames()
{
    QStringList names = openers().keys();
    // QHash keeps no order, so sorting makes the list the same on every call.
    names.sort();
    return names;
}

QWidget* OpenWindow(const QString& formName)
{
    const auto it = openers().constFind(formName);
    return it == openers().constEnd() ? nullptr : (*it)();
}

void RegisterWindowAction(const QString& formName, const QString& action, std::function<void()> run)
{
    if (run)
        actions().insert(actionKey(formName, action), std::move(run));
    else
        actions().remove(actionKey(formName, action));
}

bool RunWindowAction(const QString& formName, const QString& action)
{
    const auto it = actions().constFind(actionKey(formName, action));
    if (it == actions().constEnd())
        return false;
    (*it)();
    return true;
}

QWidget* FindLoadedWindow(const QString& formName)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() != formName)
            continue;
        // A control may bear the same objectName; only a top-level window or the direct content of
        // an MDI subwindow counts.
        if (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
            return widget;
    }
    return nullptr;
}
