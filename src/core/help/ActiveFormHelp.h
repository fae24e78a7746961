#pragma once
// The toolbar's Help and the frame's Help menu: help for the active window.

// Opens help for the window named by ActiveFormName. With no name: the offline
// chooser's topic while offline, else the main topic owned by the frame window.
// A window whose topic the toolbar opens has its name emptied afterwards, so a
// second press takes the no-name path; any other name does nothing.
void ShowActiveFormHelp();
