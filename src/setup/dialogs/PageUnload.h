#pragma once
// What the set-up windows do as they unload.

// The program editor's edit modes are cleared.
void ClearEditModes();

// The unload of a servo or stepper page: the configure page is enabled again
// unless the page's DONE handed back to it, the edit modes are cleared and the
// toolbar's Save and Open are enabled.
void SignalPageUnload(bool handedBack);

// An offline servo or stepper page's DONE hands the axis back to the offline
// configure page, which marks its type.
void OfflinePageDone(int axis, int motorType);
// The unload of an offline servo or stepper page: the configure page is
// enabled again unless DONE handed back, and the toolbar's Save and Open are
// enabled.
void OfflinePageUnload(bool handedBack);
