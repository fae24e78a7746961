/*
 * Opens the dialog of a stored statement with its values filled in. Each loader hands ReopenDialog
 * a function that passes the row to the dialog. Only the wait loader looks at neighbouring rows,
 * since its statement may span two.
 */
#include "instructions/flow/dialogs/FlowConditionLoaders.h"

#include "instructions/flow/ClearScreen.h"
#include "instructions/flow/WaitCondition.h"
#include "instructions/flow/dialogs/frmProgFlowClrScrn.h"
#include "instructions/flow/dialogs/frmProgFlowIN.h"
#include "instructions/flow/dialogs/frmProgFlowMG.h"
#include "instructions/flow/dialogs/frmProgFlowTpt.h"
#include "instructions/flow/dialogs/frmProgMath.h"
#include "program/model/RowGrammar.h"
#include "program/model/ProgramModel.h"

void LoadProgMath(ProgramModel& model, const QString& Temp)
{
    // Set before the dialog is reopened, so the value is already in the shared state when setRow
    // runs.
    model.state().MathCaller = 4;
    ReopenDialog<frmProgMath>(model, [&](frmProgMath& dialog) { dialog.setRow(Temp); });
}

void LoadProgFlowTpt(ProgramModel& model, const QString& Temp, qint16 LinNum)
{
    const ProgramList& list = model.list();
    QString title = Temp;
    QString continuation;
    // Either row of a two-row wait may be the one given. From a continuation the title is taken
    // from the row above; from a title, the row below is added only if OwnsContinuation accepts
    // it. One-row waits pass an empty continuation.
    if (Rows::isContinuation(Temp)) {
        title = list.text(LinNum - 1);
        continuation = Temp;
    } else if (WaitCondition::OwnsContinuation(Temp, list.text(LinNum + 1))) {
        continuation = list.text(LinNum + 1);
    }
    ReopenDialog<frmProgFlowTpt>(model, [&](frmProgFlowTpt& dialog) { dialog.setStatement(title, continuation); });
}

void LoadProgFlowMG(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowMG>(model, [&](frmProgFlowMG& dialog) { dialog.setRow(Temp); });
}

void LoadProgFlowClrScrn(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowClrScrn>(model,
                                     [&](frmProgFlowClrScrn& dialog) { dialog.setClear(ClearScreen::ReadRow(Temp)); });
}

void LoadProgFlowIN(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowIN>(model, [&](frmProgFlowIN& dialog) { dialog.setQuestion(Temp); });
}
