#pragma once
// Plugs the program window into the main frame: the toolbar's Program button
// and the offline chooser's offline programming open it by its form name.
// Run once at start-up, after the core has registered its own windows.
void RegisterProgramEditor();
