/*
 * Supplies the rows of a flow program and the settings needed to rebuild them. The preparation
 * writes axis limits and scales into state reached through App() and AxisSetup(), and puts the
 * updaters into the registry it is given. Nothing here restores the shared state, so those values
 * stay in force after the caller is done.
 */
#pragma once
// A program with a statement of each wait, equation, print, screen-clear and
// operator-input kind on four axes at 1000 counts per inch, and a kind
// registry that rebuilds them.
#include "core/state/AppState.h"
#include "instructions/flow/FlowConditionUpdaters.h"
#include "program/model/KindRegistry.h"
#include "setup/AxisSetup.h"

#include <QStringList>

inline QStringList FlowConditionSampleRows()
{
    // Rows that start with a tilde after the indent are details of the nearest row above that
    // starts with #.
    return {
        QStringLiteral("---------- Main Program ----------"),
        QStringLiteral("#Hold execution until reverse motion to axis Y position passes 3 in."),
        QStringLiteral("#At speed."),
        QStringLiteral("   ~ Hold execution until vector speed reaches 2.5 in/s."),
        QStringLiteral("#At time - reference time is 20 ms."),
        QStringLiteral("   ~ Wait 500 ms after reference time."),
        QStringLiteral("#Wait until input port #50 goes HIGH."),
        QStringLiteral("#Mathematical Equation."),
        QStringLiteral("   ~C=C*2."),
        QStringLiteral("   ~D=1.5."),
        QStringLiteral("#PRINT POS{F8.2} {N}."),
        QStringLiteral("#PRINT {F1 FAULT}, {^7}."),
        QStringLiteral("#Clear Pendra Screen."),
        QStringLiteral("#Clear VXL Terminal Screen."),
        QStringLiteral("#User Interface."),
        QStringLiteral("   ~ Prompt {SPEED} for variable (V1) input."),
        QStringLiteral("   ~ Prompt {DIST} for axis Y incremental displacement input to Aux Port."),
        QStringLiteral("#End of Main Program"),
    };
}

inline void PrepareFlowConditionSample(KindRegistry& kinds)
{
    // The index is the last axis, so 3 means the four axes 0 to 3 that the loop fills.
    App().MaxAxisIndex = 3;
    // Both scales must be set for each axis. At 1000 counts per inch, the 3 in of the first row
    // stand for 3000 counts.
    for (int axis = 0; axis < 4; ++axis) {
        AxisSetup().SetupScale[axis] = 1000;
        AxisSetup().CntlrScale[axis] = 1000;
        AxisSetup().AxisUnitCode[axis] = 0;
    }
    // Each updater is registered under the id of the same name.
    kinds.registerUpdater(UpdaterId::UpdateProgFlowTpt, &UpdateProgFlowTpt);
    kinds.registerUpdater(UpdaterId::UpdateProgMath, &UpdateProgMath);
    kinds.registerUpdater(UpdaterId::UpdateProgFlowMG, &UpdateProgFlowMG);
    kinds.registerUpdater(UpdaterId::UpdateProgFlowClrScrn, &UpdateProgFlowClrScrn);
    kinds.registerUpdater(UpdaterId::UpdateProgFlowIN, &UpdateProgFlowIN);
}
