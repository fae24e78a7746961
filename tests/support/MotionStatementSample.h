#pragma once
// A program with one statement of each kind of the motion statements
// without a listing (begin, stop, abort, incremental position, disable
// gearing, gearing) and of each electronic CAM statement, on four axes at
// 1000 counts per inch, and a kind registry that rebuilds them.
#include "core/state/AppState.h"
#include "instructions/motion/MotionStatementUpdaters.h"
#include "program/model/KindRegistry.h"
#include "setup/AxisSetup.h"

#include <QStringList>

inline QStringList MotionStatementSampleRows()
{
    return {
        QStringLiteral("---------- Main Program ----------"),
        QStringLiteral("#Define Electronic CAM Motion."),
        QStringLiteral("   ~ Master Axis Z, Slave axes XY, (EM 0,800,600 EP 160,60 ET[0]=0,0 ET[1]=100,300 "
                       "ET[2]=200,0 ET[3]=100,800)."),
        QStringLiteral("#Electronic CAM - Engage Slave(s)XY (1500,-2000) to Master Z."),
        QStringLiteral("#Electronic CAM - Disengage Slave(s)XY(,500) to Master Z."),
        QStringLiteral("#Exit Electronic CAM Mode."),
        QStringLiteral("#Electronic Gearing."),
        QStringLiteral("   ~ Master axis AUX W, slave axes YW with gear ratio ,1.25,,3 respectively."),
        QStringLiteral("#Disable Electronic Gearing - YW(,0,,0)."),
        QStringLiteral("#Incremental Position, X(1.5 in), Z(-2 in)."),
        QStringLiteral("#Begin motion - ZW."),
        QStringLiteral("#Stop motion - Y and coordinated sequence no trippoint."),
        QStringLiteral("#Abort Motion Without Aborting Program."),
        QStringLiteral("#End of Main Program"),
    };
}

// The set-up of the sample and the updaters of its kinds.
inline void PrepareMotionStatementSample(KindRegistry& kinds)
{
    App().MaxAxisIndex = 3;
    for (int axis = 0; axis < 4; ++axis) {
        AxisSetup().SetupScale[axis] = 1000;
        AxisSetup().CntlrScale[axis] = 1000;
        AxisSetup().AxisUnitCode[axis] = 0;
    }
    RegisterMotionStatementUpdaters(kinds);
}
