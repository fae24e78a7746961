/*
 * Copies the offline page's rows into the set-up table, keeping the old scale or motor type where
 * a row gives none.
 */
#include "setup/OfflineStore.h"

#include "setup/ScaleBox.h"

void StoreOfflinePage(const PerAxis<OfflinePageRow>& rows, int maxAxisIndex, AxisSetupTable& t)
{
    for (int axis = 0; axis <= maxAxisIndex && axis < AxisRowCount; ++axis) {
        const OfflinePageRow& row = rows[axis];
        // A count axis never looks at its box, so even unusable text there still stores 1.
        const std::optional<float> scale = t.AxisUnitCode[axis] == 4 ? 1.0f : ScaleFromBox(row.scaleText);
        if (scale) {
            t.SetupScale[axis] = *scale;
            t.CntlrScale[axis] = *scale;
        }
        if (row.markedType == 1 || row.markedType == 2)
            t.AxisMotorType[axis] = static_cast<int16_t>(row.markedType);
        t.AxisUserUnit[axis] = row.unitName;
    }
}
