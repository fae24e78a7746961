#pragma once
// The recording program "#REC" that the scope and manual tuning download
// and start, its trigger lines, and the numbers both windows derive from the
// set-up.
#include "tools/scope/ScopeSetup.h"

#include <QString>

#include <chrono>
#include <cstdint>

// "DL" through "EN" for the channels 0 to count - 1, each line with CR LF.
QString RecordProgramText(const ScopeSlot& slot, int count);
// What ends every download: the characters 4 and 26, then CR LF.
QString DownloadEndMark();

// The trigger lines for input 1 to 8 going high or low.
QString InputTriggerCode(int input, bool high);
// "WT " and the time in whole ms.
QString TimeTriggerCode(int64_t ms);
// The largest time the controller waits.
inline constexpr int64_t MaxTriggerTime = 2000000000;

// The graph's tick interval for a sample count: a tenth, rounded up.
int TickEveryFor(int samples);
// "Number of samples (Rate: 32ms)".
QString SampleAxisTitle(int rate);

// How long a recording of the set-up can take once it has started: every
// sample at its rate, the time trigger's wait, and half a minute to spare.
std::chrono::milliseconds RecordingBound(const ScopeSlot& slot);
