#include "instructions/motion/dialogs/AxisMoveLoaders.h"

#include "instructions/motion/MotionParameters.h"
#include "instructions/motion/dialogs/frmProgMotPara.h"
#include "program/model/ProgramModel.h"

void LoadProgMotPm(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotPara>(
        model, [&](frmProgMotPara& dialog) { dialog.setValues(MotionParameters::ReadParameterRow(Temp)); });
}
