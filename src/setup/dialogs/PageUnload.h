#pragma once
// What the set-up windows do as they unload.

// The program editor's edit modes are cleared.
void ClearEditModes();

// The unload of a servo or stepper page: the configure page is enabled again
// unless the page's DONE handed back to it, the edit modes are cleared and the
// toolbar's Save and Open are enabled.
void SignalPageUnload(bool handedBack);
