/*
 * Reopens stored one-row motion statements in their dialogs. Each loader picks a dialog type, the
 * reader that parses its row and the setter that takes the result, and leaves the common part to
 * reopenRow. That template restores the commented mark and then runs the loader's own fill step
 * inside ReopenDialog's callback.
 */
#include "instructions/motion/dialogs/MotionStatementLoaders.h"

#include "core/state/AppState.h"
#include "instructions/motion/AbortMotion.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/BeginStopMotion.h"
#include "instructions/motion/DisableGearing.h"
#include "instructions/motion/ElectronicGearing.h"
#include "instructions/motion/IncrementalPosition.h"
#include "instructions/motion/dialogs/frmProgMotAB.h"
#include "instructions/motion/dialogs/frmProgMotBG.h"
#include "instructions/motion/dialogs/frmProgMotDisGR.h"
#include "instructions/motion/dialogs/frmProgMotGear.h"
#include "instructions/motion/dialogs/frmProgMotIP.h"
#include "instructions/motion/dialogs/frmProgMotST.h"
#include "program/model/ProgramModel.h"

namespace {

// Every one-row loader keeps the form the row was opened in.
template <class Dialog, class Fill>
void reopenRow(ProgramModel& model, const QString& Temp, Fill fill)
{
    // The callback holds `Temp` and `fill` by reference, so it is valid only while this call runs
    // and must not be stored.
    ReopenDialog<Dialog>(model, [&](Dialog& dialog) {
        dialog.setCommented(AxisChoice::ReadOpen(Temp).commented);
        fill(dialog);
    });
}

}  // namespace

void LoadProgMotBG(ProgramModel& model, const QString& Temp)
{
    // Begin and Stop fill the same BeginStopDialog::setChoice but need different readers, since
    // their row texts differ; swapping the readers would still compile.
    reopenRow<frmProgMotBG>(model, Temp,
                            [&](frmProgMotBG& d) { d.setChoice(BeginStopMotion::ReadBeginRow(Temp)); });
}

void LoadProgMotST(ProgramModel& model, const QString& Temp)
{
    reopenRow<frmProgMotST>(model, Temp,
                            [&](frmProgMotST& d) { d.setChoice(BeginStopMotion::ReadStopRow(Temp)); });
}

void LoadProgMotAB(ProgramModel& model, const QString& Temp)
{
    reopenRow<frmProgMotAB>(model, Temp,
                            [&](frmProgMotAB& d) { d.setKeepsProgram(AbortMotion::KeepsProgram(Temp)); });
}

void LoadProgMotIP(ProgramModel& model, const QString& Temp)
{
    reopenRow<frmProgMotIP>(model, Temp, [&](frmProgMotIP& d) {
        // The reader is given the highest axis index from the application state, so what it
        // returns depends on that setting as well as on the row.
        d.setAxes(IncrementalPosition::ReadRow(Temp, App().MaxAxisIndex));
    });
}

void LoadProgMotDisGR(ProgramModel& model, const QString& Temp)
{
    reopenRow<frmProgMotDisGR>(model, Temp,
                               [&](frmProgMotDisGR& d) { d.setAxes(DisableGearing::ReadRow(Temp)); });
}

void LoadProgMotGr(ProgramModel& model, const QString& Temp)
{
    // The reader works on the detail row, so `Temp` has to be the row that holds the gearing
    // values.
    reopenRow<frmProgMotGear>(model, Temp,
                              [&](frmProgMotGear& d) { d.setValues(ElectronicGearing::ReadDetailRow(Temp)); });
}
