#pragma once
// A program with one statement of each axis-move kind (home, motion
// parameters, contour mode, single-axis move) on four axes at 1000 counts per
// inch, and a kind registry that rebuilds them.
#include "core/state/AppState.h"
#include "instructions/motion/AxisMoveUpdaters.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"

#include <QStringList>

inline QStringList AxisMoveSampleRows()
{
    return {
        QStringLiteral("---------- Main Program ----------"),
        QStringLiteral("#Go Home."),
        QStringLiteral("   ~ Find Home, Axis XY, speed 2 in/s, accel 10 in/s^2."),
        QStringLiteral("   ~ Find Index, Axis Z, speed -400 count/s."),
        QStringLiteral("#Motion Parameters."),
        QStringLiteral("   ~ Parameters: Axis X, speed 5 in/s, accel 50 in/s^2, decel 50 in/s^2."),
        QStringLiteral("   ~ Parameters: Axis Vector, speed 10 in/s."),
        QStringLiteral("#Contour Mode XY, Increment Displacement With Time Interval 8 ms."),
        QStringLiteral("   ~ Axis X 1 in, Axis Y -2 in, time interval 8 ms."),
        QStringLiteral("#Single Axis Move."),
        QStringLiteral("   ~ jog, Axis W, By speed 3 in/s, smoothness 0."),
        QStringLiteral("   ~ jog, Axis W, By speed 4 in/s, smoothness 0."),
        QStringLiteral("#End of Main Program"),
    };
}

// The set-up of the sample and the updaters of the four kinds.
inline void PrepareAxisMoveSample(KindRegistry& kinds, ProgramState& state)
{
    App().MaxAxisIndex = 3;
    for (int axis = 0; axis < 4; ++axis) {
        AxisSetup().SetupScale[axis] = 1000;
        AxisSetup().CntlrScale[axis] = 1000;
        AxisSetup().AxisUnitCode[axis] = 0;
    }
    state.ParamVectorScale = 1000;
    kinds.registerUpdater(UpdaterId::UpdateProgMotHM, &UpdateProgMotHM);
    kinds.registerUpdater(UpdaterId::UpdateProgMotParam, &UpdateProgMotParam);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCM, &UpdateProgMotCM);
    kinds.registerUpdater(UpdaterId::UpdateProgMotJog, &UpdateProgMotJog);
}
