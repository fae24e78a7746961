#pragma once
// The F1 key: in any window, F1 opens help at the context id of the window
// that holds the keyboard focus (the nearest enclosing window with an id).

// Installs the key handler for the whole application; installing twice is harmless.
void InstallHelpKey();
