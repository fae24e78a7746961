#include "instructions/motion/AxisMoveUpdaters.h"

#include "core/state/AppState.h"
#include "instructions/motion/ContourMove.h"
#include "instructions/motion/HomeMove.h"
#include "instructions/motion/MotionParameters.h"
#include "instructions/motion/SingleAxisMove.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"
#include "setup/AxisSetup.h"

#include <functional>

namespace {

// The record of a multi-row statement: its title and the rows after it, up
// to the first row that belongs to no continuation (a title, a section row,
// an empty row); every row taken is mapped, and a commented-out statement
// gets no code. The walk goes on with the row after the statement, or stays
// at its last row when the list ends there.
void storeRows(ProgramModel& model, qint16 LinNum, qint16 kind,
               const std::function<QString(const QStringList&)>& code)
{
    ProgramState& s = model.state();
    const StatementRows rows = ReadStatementRows(model.list(), LinNum);
    ProgStatement record;
    record.InstType = kind;
    record.Layer = s.CurLayer;
    record.NumLines = rows.NumLines;
    record.StmtText = rows.StmtText();
    if (!isCommentedOut(rows.texts.first()))
        record.CmdText = code(rows.texts);
    StoreStatement(s, record, rows.first, rows.last);
    s.CurLinNum = qint16(rows.last + 1 < model.list().count() ? rows.last + 1 : rows.last);
}

}  // namespace

void UpdateProgMotHM(ProgramModel& model, qint16 LinNum)
{
    storeRows(model, LinNum, HomeMove::Kind,
              [](const QStringList& rows) { return HomeMove::CodeText(rows, AxisSetup()); });
}

void UpdateProgMotParam(ProgramModel& model, qint16 LinNum)
{
    const double vectorScale = model.state().ParamVectorScale;
    storeRows(model, LinNum, MotionParameters::Kind, [vectorScale](const QStringList& rows) {
        return MotionParameters::CodeText(rows, AxisSetup(), vectorScale);
    });
}

void UpdateProgMotCM(ProgramModel& model, qint16 LinNum)
{
    storeRows(model, LinNum, ContourMove::Kind,
              [](const QStringList& rows) { return ContourMove::CodeText(rows, AxisSetup(), App().MaxAxisIndex); });
}

void UpdateProgMotJog(ProgramModel& model, qint16 LinNum)
{
    storeRows(model, LinNum, SingleAxisMove::Kind,
              [](const QStringList& rows) { return SingleAxisMove::CodeText(rows, AxisSetup()); });
}
