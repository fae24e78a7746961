/*
 * Supplies what is particular to the integrator limit and leaves the rest to VoltageLimitDialog:
 * the voltage range with its message, the starting value, and the row and code written by DONE.
 * The load called by LoadProgLmtIL is inherited too.
 */
#include "instructions/config/dialogs/frmProgLmtIL.h"

#include "core/state/AppState.h"
#include "instructions/config/VoltageLimit.h"
#include "program/model/ProgramModel.h"

frmProgLmtIL::frmProgLmtIL(ProgramModel& model)
    : VoltageLimitDialog(QStringLiteral("frmProgLmtIL"), QStringLiteral("Integrator Limit"), {5244, 3876}, model,
                         -VoltageLimit::Highest, QStringLiteral("Offset voltage out of range [-9.998 ~ 9.998] Volt !!!"),
                         false, QStringLiteral("Configuration"))
{
    // A statement being reopened keeps its values: only a new one starts at
    // the highest limit.
    if (state().ModifyMode != -1)
        prefill(0, QStringLiteral("9.998"));
}

void frmProgLmtIL::btnDone_Click()
{
    const std::optional<QString> list = doneList();
    // No list means the entries were not accepted, so nothing is written. An empty list would be a
    // different case and would go on.
    if (!list)
        return;
    const int maxAxis = App().MaxAxisIndex;
    finishOneRow(VoltageLimit::IntegratorKind, 1, VoltageLimit::IntegratorRow(*list, maxAxis, configurationChosen()),
                 VoltageLimit::IntegratorCode(*list));
}

void LoadProgLmtIL(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgLmtIL>(model, [&](frmProgLmtIL& dialog) { dialog.load(Temp); });
}
