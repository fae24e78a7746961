/*
 * Lets the user tick axes in an EnableAxesDialog and stores them as a motor-off-on-error
 * statement. load turns a row into ticks, and btnDone_Click builds both the row and the code from
 * the current ticks.
 */
#include "instructions/config/dialogs/frmProgLmtOE.h"

#include "core/state/AppState.h"
#include "instructions/config/MotorOffOnError.h"

frmProgLmtOE::frmProgLmtOE(ProgramModel& model)
    : EnableAxesDialog(QStringLiteral("frmProgLmtOE"), QStringLiteral("Motor Disable Upon Error"), model)
{
}

void frmProgLmtOE::load(const QString& Temp)
{
    tick(MotorOffOnError::ReadRow(Temp));
}

void frmProgLmtOE::btnDone_Click()
{
    const int maxAxis = App().MaxAxisIndex;
    finishOneRow(MotorOffOnError::Kind, 1, MotorOffOnError::Row(ticked(), maxAxis),
                 MotorOffOnError::Code(ticked(), maxAxis));
}

void LoadProgLmtOE(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgLmtOE>(model, [&](frmProgLmtOE& dialog) { dialog.load(Temp); });
}
