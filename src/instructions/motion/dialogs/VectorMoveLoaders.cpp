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
        const LinearInterp::RowValues v = LinearInterp::ReadMoveRow(Temp);
        dialog.setContinued(v.continued);
        dialog.setContinuousToNext(v.continuousToNext);
        if (v.speed)
            dialog.setPara(0, *v.speed);
        dialog.setPara(1, v.accel);
        dialog.setPara(2, v.decel);
        dialog.setSmoothness(v.smoothness);
        dialog.setAxisTicked(2, false);
        dialog.setAxisTicked(3, false);
        for (int k = 0; k < v.tickedAxes && k < 4; ++k)
            dialog.setAxisTicked(k, true);
        for (int i = 0; i < v.axes.size(); ++i) {
            dialog.chooseAxis(i, v.axes[i].first);
            dialog.setDisp(i, v.axes[i].second);
        }
        if (v.axes.size() < 2)
            dialog.chooseAxis(1, QString());
        dialog.setNoTrippoint(v.noTrippoint);
        dialog.setShortForm(v.shortForm);
    });
}

void LoadProgMotCir(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotCir>(model,
                                [&](frmProgMotCir& dialog) { dialog.setValues(CircularMove::ReadMoveRow(Temp)); });
}

void LoadProgMotTN(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotTN>(model,
                               [&](frmProgMotTN& dialog) { dialog.setValues(TangentMove::ReadDetailRow(Temp)); });
}
