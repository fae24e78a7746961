#pragma once
// The status display as the program window sees it. The program window stops
// the display's 100 ms poll while it is loaded or active, so that no status
// poll runs on the serial line during a download, an execution or a trace.
// The display is open (DisplayActive) while its window is loaded; it stops its
// poll through the action "displayTimer_Stop" that it registers with the
// window registry.

// True while the status display is open.
bool DisplayActive();
// Stops the poll of an open status display; with `hide`, hides its window too.
void StopStatusDisplayPoll(bool hide);
