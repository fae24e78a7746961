#pragma once
// Plugs the text file editor into the tool: the window under its form name
// (the terminal's EDITOR button and toolbar button 9 open it), its Save As and
// Open for the toolbar's Save and Open, the program window's two Import
// commands, and the loaders that reopen import rows (kinds 0 and 555). Run
// once at start-up.
void RegisterTextEditor();
