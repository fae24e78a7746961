#pragma once
// The offline chooser's confirmation before offline programming or offline
// mouse teach, built from the set-up table.
#include <QString>

enum class OfflineWork { Programming, MouseTeach };

// True when the question is asked: some axis in use has a scale of exactly 1.
bool OfflineConfirmNeeded();

// "System is configured as 3-axis controller with scale 1000,1,1 steps/in
// respectively. Are you sure to use current settings for offline programming ?"
QString OfflineConfirmText(OfflineWork work);

// "Offline Programming" or "Offline Mouse Teach".
QString OfflineConfirmTitle(OfflineWork work);
