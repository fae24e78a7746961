#pragma once
// The exit question of the toolbar's Exit, the frame's close box and the exit
// commands of other windows: "Are you sure to exit Kestrane VXL ?". Yes closes
// help and ends the program at once.

// True when the user answered Yes (the program is ending).
bool AskExitProgram();
