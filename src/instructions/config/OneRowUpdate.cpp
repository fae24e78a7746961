#include "instructions/config/OneRowUpdate.h"

#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

bool RowGivesCode(qint16 LinNum, const QString& row)
{
    return LinNum != 0 && !isCommentedOut(row);
}

void StoreOneRow(ProgramModel& model, qint16 LinNum, qint16 kind, qint16 layer, const QString& code)
{
    ProgramState& s = model.state();
    ProgStatement record;
    record.InstType = kind;
    record.NumLines = 1;
    record.Layer = layer;
    record.StmtText = model.list().text(LinNum);
    record.CmdText = code;
    s.CurLinNum = LinNum;
    StoreStatement(s, record, LinNum, LinNum);
}
