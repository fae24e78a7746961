#pragma once
// The windows that the window registry does not open: the core's own and
// the set-up pages that their configure pages open. Each entry opens its
// window as the tool does and returns it.
#include <QWidget>

#include <functional>
#include <vector>

struct CoreWindowOpener {
    const char* name;
    std::function<QWidget*()> open;
};

std::vector<CoreWindowOpener> CoreWindowOpeners();

// The whole tool registered, offline with the offline defaults taken as
// read, and the frame shown; a run ends without leaving the process.
void StartOfflineFrame();
// Closes what the openers above and the frame left open.
void CloseCoreWindows();
