/*
 * Builds the torque limit window on the shared voltage limit dialog and, on DONE, turns its boxes
 * into one program row and the matching code; loading is inherited.
 */
#include "instructions/config/dialogs/frmProgLmtTL.h"

#include "core/state/AppState.h"
#include "instructions/config/VoltageLimit.h"

frmProgLmtTL::frmProgLmtTL(ProgramModel& model)
    : VoltageLimitDialog(QStringLiteral("frmProgLmtTL"), QStringLiteral("Torque Limit"), {4944, 3840}, model, 0,
                         QStringLiteral("Offset voltage out of range [0 ~ 9.998] Volt !!!"), true,
                         QStringLiteral("Configuration."))
{
    // Every load starts at the highest limit; a loader overwrites the axes
    // its row holds.
    prefill(0, QStringLiteral("9.998"));
}

void frmProgLmtTL::btnDone_Click()
{
    // An empty result ends the method before anything is written.
    const std::optional<QString> list = doneList();
    if (!list)
        return;
    const int maxAxis = App().MaxAxisIndex;
    // Row and code come from the same list, so they agree; the section choice and the axis count
    // reach only the row.
    finishOneRow(VoltageLimit::TorqueKind, 1, VoltageLimit::TorqueRow(*list, maxAxis, configurationChosen()),
                 VoltageLimit::TorqueCode(*list));
}

void LoadProgLmtTL(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgLmtTL>(model, [&](frmProgLmtTL& dialog) { dialog.load(Temp); });
}
