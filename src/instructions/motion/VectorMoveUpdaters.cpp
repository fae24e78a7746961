#include "instructions/motion/VectorMoveUpdaters.h"

#include "core/state/AppState.h"
#include "instructions/motion/CircularMove.h"
#include "instructions/motion/LinearInterp.h"
#include "instructions/motion/TangentMove.h"
#include "instructions/motion/VectorMoveState.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace {

// The title row and the rows after it up to the next row that begins with
// "#"; CurLinNum ends on that row, or on the list's last row.
QStringList takeRows(ProgramModel& model, qint16 LinNum)
{
    const ProgramList& list = model.list();
    ProgramState& s = model.state();
    QStringList rows{list.text(LinNum)};
    int row = LinNum + 1;
    for (; row < list.count(); ++row) {
        s.CurLinNum = qint16(row);
        if (list.text(row).startsWith(u'#'))
            break;
        rows.append(list.text(row));
    }
    if (row >= list.count())
        s.CurLinNum = qint16(qMax(0, list.count() - 1));
    return rows;
}

// Stores the record and maps every row it took but a section header.
void store(ProgramModel& model, ProgStatement record, qint16 LinNum, const QStringList& rows)
{
    ProgramState& s = model.state();
    record.Layer = s.CurLayer;
    const qint16 cell = s.StatementCount;
    if (!StoreRecord(s, record))
        return;
    for (int i = 0; i < rows.size(); ++i)
        if (i == 0 || !rows.at(i).contains(W("--- Main Program --")))
            MapRows(s, LinNum + i, LinNum + i, cell);
}

}  // namespace

void UpdateProgMotLI(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QStringList rows = takeRows(model, LinNum);
    const LinearInterp::Rebuilt rebuilt = LinearInterp::RebuildStatement(rows, AxisSetup(), App().MaxAxisIndex);
    VectorMoves().InterpAxisIndex = rebuilt.interpAxisIndex;
    if (s.PasteMode != -1 && s.CopyMode != -1 && s.CutMode != -1 && model.list().text(LinNum) != rebuilt.title)
        model.list().replace(LinNum, rebuilt.title);
    store(model, rebuilt.record, LinNum, rows);
}

void UpdateProgMotCir(ProgramModel& model, qint16 LinNum)
{
    const QStringList rows = takeRows(model, LinNum);
    store(model, CircularMove::RebuildStatement(rows, AxisSetup()), LinNum, rows);
}

void UpdateProgMotTN(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    const QString title = list.text(LinNum);
    const bool hasDetail = LinNum + 1 < list.count() && Rows::isContinuation(list.text(LinNum + 1));
    s.CurLinNum = qint16(LinNum + 1);

    ProgStatement record;
    record.InstType = TangentMove::Kind;
    if (!hasDetail) {
        record.NumLines = 1;
        record.StmtText = title;
        store(model, record, LinNum, {title});
        return;
    }
    const QString T = list.text(LinNum + 1);
    record.NumLines = 2;
    if (isCommentedOut(title) || T.contains(W("~/"))) {
        record.StmtText = title + T;
    } else {
        record.StmtText = TangentMove::TitleRow + T;
        VectorMoves().VectorScale = TangentMove::VectorScaleOf(AxisSetup());
        record.CmdText = TangentMove::CodeText(TangentMove::RebuildValues(T), AxisSetup());
    }
    store(model, record, LinNum, {title, T});
}
