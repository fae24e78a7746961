#pragma once
// storeSetup of the offline configure page: what its rows put into the set-up
// table at DONE and SAVE. The caller has checked the scale boxes first.
#include "setup/AxisSetup.h"

#include <QString>

struct OfflinePageRow {
    QString scaleText;
    int markedType = 0;  // 1 "Analog" marked, 2 "Step/Dir." marked, 0 neither
    QString unitName;
};

// For each axis in use: a count axis gets 1 in both scales, any other the
// leading number of its box in both; a marked label sets the motor type; the
// unit name box gives AxisUserUnit. Other axes stay as they are.
void StoreOfflinePage(const PerAxis<OfflinePageRow>& rows, int maxAxisIndex, AxisSetupTable& table);
