/*
 * Rebuilds the records of the linear, circular and tangent move statements from their listing
 * rows. Each updater first calls takeRows, which reads the rows and moves the walk past them, and
 * ends in store, which adds the current layer and saves the record over a row range. The linear
 * and circular modules build their records themselves, while the tangent record is put together
 * here.
 */
#include "instructions/motion/VectorMoveUpdaters.h"

#include "core/state/AppState.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/CircularMove.h"
#include "instructions/motion/LinearInterp.h"
#include "instructions/motion/TangentMove.h"
#include "instructions/motion/VectorMoveState.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace {

// The statement's own rows: its title and the detail rows after it. The walk
// goes on after them.
StatementRows takeRows(ProgramModel& model, qint16 LinNum)
{
    const StatementRows rows = ReadStatementRows(model.list(), LinNum);
    ContinueAfter(model.state(), rows);
    return rows;
}

void store(ProgramModel& model, ProgStatement record, const StatementRows& rows)
{
    // The record is taken by value, so setting the layer leaves the caller's copy alone.
    record.Layer = model.state().CurLayer;
    StoreStatement(model.state(), record, rows.first, rows.last);
}

}  // namespace

void UpdateProgMotLI(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const StatementRows rows = takeRows(model, LinNum);
    const LinearInterp::Rebuilt rebuilt =
        LinearInterp::RebuildStatement(rows.texts, AxisSetup(), App().MaxAxisIndex);
    // The title in the listing is replaced only when its text differs and none of the paste, copy
    // and cut modes is at -1.
    if (s.PasteMode != -1 && s.CopyMode != -1 && s.CutMode != -1 && model.list().text(LinNum) != rebuilt.title)
        model.list().replace(LinNum, rebuilt.title);
    store(model, rebuilt.record, rows);
}

void UpdateProgMotCir(ProgramModel& model, qint16 LinNum)
{
    const StatementRows rows = takeRows(model, LinNum);
    store(model, CircularMove::RebuildStatement(rows.texts, AxisSetup()), rows);
}

void UpdateProgMotTN(ProgramModel& model, qint16 LinNum)
{
    const StatementRows rows = takeRows(model, LinNum);
    ProgStatement record;
    record.InstType = TangentMove::Kind;
    // At most the title and one detail row belong to the record, however many rows were read.
    record.NumLines = qint16(qMin<qsizetype>(rows.texts.size(), 2));
    record.StmtText = rows.texts.first();
    if (rows.texts.size() > 1) {
        const QString& title = rows.texts.at(0);
        const QString& T = rows.texts.at(1);
        // A commented-out statement keeps its rows as they stand and gets no code.
        if (isCommentedOut(title) || WordSearch::Holds(T, W("~/"))) {
            record.StmtText = title + T;
        } else {
            record.StmtText = TangentMove::TitleRow + T;
            record.CmdText = TangentMove::CodeText(TangentMove::RebuildValues(T), AxisSetup());
        }
    }
    // takeRows has already moved the walk past every row read, so it is set again for the rows the
    // record covers: with rows 10 to 13 read and NumLines 2, own.last is 11 and the walk goes on
    // after that.
    StatementRows own = rows;
    own.last = rows.first + record.NumLines - 1;
    ContinueAfter(model.state(), own);
    store(model, record, own);
}
