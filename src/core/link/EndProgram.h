#pragma once
// Ends the program at once: nothing is saved and no window is asked. Tests
// replace the ending so that they can see it happen and go on.
#include <functional>

void EndProgram();

// An empty handler restores the real ending.
void SetEndProgramHandler(std::function<void()> handler);
