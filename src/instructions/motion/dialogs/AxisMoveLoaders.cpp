/*
 * Turns one row of statement text into dialog values with the reader of its move type, and hands
 * ReopenDialog a function that sets them in the matching dialog.
 */
#include "instructions/motion/dialogs/AxisMoveLoaders.h"

#include "core/state/AppState.h"
#include "instructions/motion/ContourMove.h"
#include "instructions/motion/HomeMove.h"
#include "instructions/motion/MotionParameters.h"
#include "instructions/motion/SingleAxisMove.h"
#include "instructions/motion/dialogs/frmProgMotCM.h"
#include "instructions/motion/dialogs/frmProgMotHom.h"
#include "instructions/motion/dialogs/frmProgMotJog.h"
#include "instructions/motion/dialogs/frmProgMotPara.h"
#include "program/model/ProgramModel.h"

void LoadProgMotCM(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotCM>(model, [&](frmProgMotCM& dialog) {
        // The highest axis index is limited to 0 to 3 and becomes a count: 2 gives 3 axes, 7 gives
        // 4. The function holds Temp by reference, so it must run before the loader returns.
        dialog.setValues(ContourMove::ReadSegmentRow(Temp, qBound(0, App().MaxAxisIndex, 3) + 1));
    });
}

void LoadProgMotHM(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotHom>(model,
                                [&](frmProgMotHom& dialog) { dialog.setValues(HomeMove::ReadSearchRow(Temp)); });
}

void LoadProgMotJog(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotJog>(model,
                                [&](frmProgMotJog& dialog) { dialog.setValues(SingleAxisMove::ReadMoveRow(Temp)); });
}

void LoadProgMotPm(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotPara>(
        model, [&](frmProgMotPara& dialog) { dialog.setValues(MotionParameters::ReadParameterRow(Temp)); });
}
