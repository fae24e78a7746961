/*
 * Stores a reset-controller row as a one-row record of kind 9 with the code %RS, or with empty
 * code when the row is commented out.
 */
#include "instructions/config/ResetController.h"

#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

void UpdateProgCfgReC(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    StoreOneRow(model, LinNum, 9, -1, isCommentedOut(row) ? QString() : QStringLiteral("%RS\r\n"));
}
