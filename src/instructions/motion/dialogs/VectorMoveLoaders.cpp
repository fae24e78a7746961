/*
 * Reopens stored vector moves in their dialogs. Each loader parses the row text with the reader of
 * its statement and gives the result to the dialog's setValues inside ReopenDialog's callback.
 */
#include "instructions/motion/dialogs/VectorMoveLoaders.h"

#include "instructions/motion/CircularMove.h"
#include "instructions/motion/LinearInterp.h"
#include "instructions/motion/TangentMove.h"
#include "instructions/motion/dialogs/frmProgMotCir.h"
#include "instructions/motion/dialogs/frmProgMotLI.h"
#include "instructions/motion/dialogs/frmProgMotTN.h"
#include "program/model/ProgramModel.h"

// Every loader writes what the row holds, a "0" included, so that a reopened
// statement gives back its own rows.

void LoadProgMotLI(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotLI>(model, [&](frmProgMotLI& dialog) {
        // The row is read twice, once for the values and once for the ticked axes, so a tick is
        // not deduced from a value being present.
        dialog.setValues(LinearInterp::ReadMoveRow(Temp), LinearInterp::TickedAxes(Temp));
    });
}

void LoadProgMotCir(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotCir>(model,
                                [&](frmProgMotCir& dialog) { dialog.setValues(CircularMove::ReadMoveRow(Temp)); });
}

void LoadProgMotTN(ProgramModel& model, const QString& Temp)
{
    // `Temp` must be the row that holds the values, since it is parsed as a detail row.
    ReopenDialog<frmProgMotTN>(model,
                               [&](frmProgMotTN& dialog) { dialog.setValues(TangentMove::ReadDetailRow(Temp)); });
}
