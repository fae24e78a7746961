#pragma once
// Pieces that the set-up's windows share.

class QBoxLayout;
class QPushButton;
class QWidget;

// The main frame's window: the parent of the set-up's top-level windows.
QWidget* SetupWindowParent();

// Shows a top-level window in front and active.
void BringToFront(QWidget* window);

// A push button named `name`, added to `row`.
QPushButton* AddButton(QWidget* parent, QBoxLayout* row, const char* name, const char* caption);
