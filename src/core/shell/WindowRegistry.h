#pragma once
// The windows that the toolbar, the main form and the offline chooser open by
// form name, and the public procedures of those windows that the toolbar's Save
// and Open run. Every feature registers its windows here, called from the
// application's composition root; until one does, opening its window or
// running its procedure does nothing, so the buttons that lead to it stay
// enabled and inert.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Shows the window: loads it on first use, brings it forward when it is open,
// and returns it.
using WindowOpener = std::function<QWidget*()>;

// An empty opener takes the registration away again.
void RegisterWindow(const QString& formName, WindowOpener open);
bool IsWindowRegistered(const QString& formName);// Opens the registered window; nullptr when none of that name is registered.
QWidget* OpenWindow(const QString& formName);

// A public procedure of a window, such as ("frmProg", "btnSave_Click"); an
// empty function takes it away again.
void RegisterWindowAction(const QString& formName, const QString& action, std::function<void()> run);
// Runs it; false when it is not registered.
bool RunWindowAction(const QString& formName, const QString& action);

// The loaded window of that form name (a top-level window or a child of the
// frame), without loading it; nullptr when it is not loaded.
QWidget* FindLoadedWindow(const QString& formName);

// The form names registered so far, sorted.
QStringList RegisteredWindowNames();
