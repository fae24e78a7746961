#pragma once
// A control's own help context id: F1 while the control holds the focus
// opens its topic instead of its window's, and a click gives the control the
// focus. A window sets it when it builds the control; a control without one
// takes its window's topic.
class QWidget;

// 0 takes the control's own id away again.
void SetControlHelpContextId(QWidget* control, int contextId);

// The control's own id; 0 when it has none.
int ControlHelpContextId(const QWidget* control);

// Gives every control of the window that the help table lists its own id;
// a window runs it once its controls are built.
void SetControlHelpContextIds(QWidget* window);
