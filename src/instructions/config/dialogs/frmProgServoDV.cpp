/*
 * Turns a dual loop row into per-axis ticks on load and the ticks back into one row and its code
 * on DONE; nothing here can be refused, since a tick has no range.
 */
#include "instructions/config/dialogs/frmProgServoDV.h"

#include "core/state/AppState.h"
#include "instructions/config/DualLoop.h"

frmProgServoDV::frmProgServoDV(ProgramModel& model)
    : EnableAxesDialog(QStringLiteral("frmProgServoDV"), QStringLiteral("Dual Loop"), model)
{
    // The servo dialogs leave ActiveFormName to the window that comes next.
    setUnloadKeeps(KeepActiveFormName);
}

void frmProgServoDV::load(const QString& Temp)
{
    tick(DualLoop::ReadRow(Temp));
}

void frmProgServoDV::btnDone_Click()
{
    // Read once so that row and code cover the same axes.
    const int maxAxis = App().MaxAxisIndex;
    finishOneRow(DualLoop::Kind, 1, DualLoop::Row(ticked(), maxAxis), DualLoop::Code(ticked(), maxAxis));
}

void LoadProgServoDV(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgServoDV>(model, [&](frmProgServoDV& dialog) { dialog.load(Temp); });
}
