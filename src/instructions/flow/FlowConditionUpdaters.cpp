/*
 * Rebuilds stored statements from the text of their list rows, one entry point per kind. Each
 * finds the rows the statement covers, moves the current line to suit, lets the kind's own module
 * parse the text, and stores the record with the current layer. One-row and many-row kinds share
 * helpers; the wait statement has its own path because it may own one continuation row.
 */
#include "instructions/flow/FlowConditionUpdaters.h"

#include "instructions/flow/ClearScreen.h"
#include "instructions/flow/MathEquation.h"
#include "instructions/flow/OperatorInput.h"
#include "instructions/flow/PrintStatement.h"
#include "instructions/flow/WaitCondition.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

namespace {

// Takes the record by value, so the layer can be filled in just before storing; the rebuild
// functions know only text.
void store(ProgramModel& model, ProgStatement record, const StatementRows& rows)
{
    record.Layer = model.state().CurLayer;
    StoreStatement(model.state(), record, rows.first, rows.last);
}

// A one-row statement rebuilt from its row.
void storeRow(ProgramModel& model, qint16 LinNum, ProgStatement (*rebuild)(const QString&))
{
    StatementRows row;
    row.first = LinNum;
    row.last = LinNum;
    // The current line is set before the record is rebuilt and stored, and stays on this row.
    model.state().CurLinNum = LinNum;
    store(model, rebuild(model.list().text(LinNum)), row);
}

// A title and the detail rows under it, rebuilt from their texts.
void storeRows(ProgramModel& model, qint16 LinNum, ProgStatement (*rebuild)(const QStringList&))
{
    // The list decides how far the statement reaches; the same span moves the current line and is
    // stored with the record.
    const StatementRows rows = ReadStatementRows(model.list(), LinNum);
    ContinueAfter(model.state(), rows);
    store(model, rebuild(rows.texts), rows);
}

}  // namespace

void UpdateProgMath(ProgramModel& model, qint16 LinNum)
{
    storeRows(model, LinNum, &MathEquation::RebuildStatement);
}

void UpdateProgFlowIN(ProgramModel& model, qint16 LinNum)
{
    storeRows(model, LinNum, &OperatorInput::RebuildStatement);
}

void UpdateProgFlowTpt(ProgramModel& model, qint16 LinNum)
{
    // The scale is refreshed from the axis setup before the rebuild below, which takes only the
    // texts as arguments.
    WaitCondition::Waits().ScratchVectorScale = WaitCondition::VectorScaleOf(AxisSetup());
    const ProgramList& list = model.list();
    const QString title = list.text(LinNum);
    StatementRows rows;
    rows.first = LinNum;
    rows.last = LinNum;
    QString continuation;
    // The next row joins only if the title claims it; otherwise continuation stays empty and the
    // span is one row.
    if (WaitCondition::OwnsContinuation(title, list.text(LinNum + 1))) {
        continuation = list.text(LinNum + 1);
        rows.last = LinNum + 1;
    }
    // Ends on the last row owned: a title on 7 with a continuation leaves 8, so that row is not
    // left to be taken for a statement of its own.
    model.state().CurLinNum = qint16(rows.last);
    store(model, WaitCondition::RebuildStatement(title, continuation), rows);
}

void UpdateProgFlowMG(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum, &PrintStatement::RebuildStatement);
}

void UpdateProgFlowClrScrn(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum, &ClearScreen::RebuildStatement);
}
