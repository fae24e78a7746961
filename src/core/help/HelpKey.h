#pragma once
// The F1 key: in any window, F1 opens help at the context id of the control
// that holds the keyboard focus when the control carries one of its own
// (ControlHelp.h), else at that of its window (the nearest enclosing window
// with an id).

// Installs the key handler for the whole application; installing twice is harmless.
void InstallHelpKey();
