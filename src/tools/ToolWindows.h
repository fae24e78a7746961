#pragma once
// Registers the status display and the terminal with the window registry,
// so that the toolbar (buttons 6 and 9), the main form and the start-up open
// them by their form names, and the display's action "displayTimer_Stop"
// (StopDisplayTimer) for the windows that stop its poll by name.
void RegisterDisplayAndTerminal();
