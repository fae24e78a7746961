/*
 * Sets up AxisChoiceDialog for the position latch with its question for an empty choice, its kind
 * and its two functions for row and code; reopening goes through the inherited load, which gets
 * the row's text.
 */
#include "instructions/config/dialogs/frmProgCfgAL.h"

#include "instructions/config/ArmLatch.h"

frmProgCfgAL::frmProgCfgAL(ProgramModel& model)
    : AxisChoiceDialog(QStringLiteral("frmProgCfgAL"), QStringLiteral("Position Latch"), {5052, 2172},
                       QStringLiteral("Arm Latch - Message"), model,
                       {QStringLiteral(" Enable Latch on "),
                        QStringLiteral("No axis is selected for position latch ! Are you sure ?"), ArmLatch::Kind,
                        &ArmLatch::Row, &ArmLatch::Code})
{
}

void LoadProgCfgAL(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgAL>(model, [&](frmProgCfgAL& dialog) { dialog.load(Temp); });
}
