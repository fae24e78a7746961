/*
 * Builds the question from the shared set-up table, covering the axes from 0 to MaxAxisIndex.
 */
#include "core/OfflinePrompt.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "setup/AxisSetup.h"

#include <QStringList>

namespace {

// The question names a single unit, that of axis 0. Code -1 takes the user's own unit text, and an
// unknown code gives an empty one.
QString unitTextOfX()
{
    const AxisSetupTable& t = AxisSetup();
    switch (t.AxisUnitCode[0]) {
    case 0: return "in";
    case 1: return "ft";
    case 2: return "mm";
    case 3: return "cm";
    case -1: return t.AxisUserUnit[0];
    default: return "";
    }
}

} // namespace

bool OfflineConfirmNeeded()
{
    for (int axis = 0; axis <= App().MaxAxisIndex; ++axis)
        if (AxisSetup().CntlrScale[axis] == 1.0f)
            return true;
    return false;
}

QString OfflineConfirmText(OfflineWork work)
{
    const int maxAxis = App().MaxAxisIndex;
    QStringList scales;
    for (int axis = 0; axis <= maxAxis; ++axis)
        scales << Basic::SingleText(AxisSetup().CntlrScale[axis]);
    const QString what = work == OfflineWork::Programming ? "offline programming" : "offline mouse teach";
    // The index is one less than the axis count: with 2 the text says "3-axis" and lists three
    // scales. A single axis drops "respectively".
    const QString ending = maxAxis > 0 ? " respectively. Are you sure to use current settings for "
                                       : ". Are you sure to use current settings for ";
    return "System is configured as " + QString::number(maxAxis + 1) + "-axis controller with scale "
           + scales.join(",") + " steps/" + unitTextOfX() + ending + what + " ?";
}

QString OfflineConfirmTitle(OfflineWork work)
{
    return work == OfflineWork::Programming ? "Offline Programming" : "Offline Mouse Teach";
}
