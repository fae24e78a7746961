#pragma once
// What the set-up pages share while the tool runs: the set-up file mode of
// both configure pages and the pauses and bounds of the download and burn,
// which tests shorten. One object, reached through SetupPages().
#include "setup/SetupStream.h"

struct SetupPagesState {
    int CfgFileMode = 0;  // 1 write, 2 read, 0 neither
    SetupTiming timing;
    std::chrono::milliseconds afterDone { 500 };  // DONE's pause before the page closes
};

SetupPagesState& SetupPages();
