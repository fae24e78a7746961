/*
 * Turns each flow row of the program list back into a statement record with its code. Each updater
 * reads its row, has the record or its code made from the wording, and hands the result to
 * storeRow. Routines and loops need memory between rows: subroutine rows push what a later row
 * pops, and repeat heads stay stacked until their end row arrives. Rows must therefore come in
 * list order, after StartFlowRebuild has emptied both stacks. A commented-out row still gets its
 * record but leaves the stacks alone.
 */
#include "instructions/flow/FlowUpdaters.h"

#include "core/text/WordSearch.h"
#include "instructions/flow/InputInterrupt.h"
#include "instructions/flow/LabelJump.h"
#include "instructions/flow/RepeatLoop.h"
#include "instructions/flow/Routines.h"
#include "instructions/flow/ThreadTiming.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

namespace {

// Every flow statement is one row: its record goes into the cell
// StatementCount and the walk goes on after the row.
void storeRow(ProgramModel& model, qint16 LinNum, const ProgStatement& record)
{
    // The row is both the current line and the first and last line of the statement, as it spans
    // no others.
    model.state().CurLinNum = LinNum;
    StoreStatement(model.state(), record, LinNum, LinNum);
}

ProgStatement oneRow(qint16 kind, const QString& row, qint16 layer, const QString& code)
{
    ProgStatement record;
    record.InstType = kind;
    record.NumLines = 1;
    record.Layer = layer;
    record.StmtText = row;
    // A commented-out row keeps its kind, text and layer, but its CmdText stays empty whatever
    // code the caller passed in.
    if (!isCommentedOut(row))
        record.CmdText = code;
    return record;
}

// Keeps NextRepeatNo one above the highest number met. With the highest at 4, a row numbered 2
// leaves the pair at 4 and 5, while a row numbered 7 makes it 7 and 8.
void raiseHighestLoop(ProgramState& s, int number)
{
    if (number > s.HighestRepeatNo)
        s.HighestRepeatNo = qint16(number);
    s.NextRepeatNo = qint16(s.HighestRepeatNo + 1);
}

// The code of a loop row; the open heads are kept in RepeatRowStack.
QString loopCode(ProgramState& s, const QString& row)
{
    int number = 0;
    // Without a readable number neither the numbering nor the stack changes, and the row gets no
    // code.
    if (!RepeatLoop::ReadNumber(row, number))
        return QString();
    // The number counts before the row is known to yield code, so NextRepeatNo also steps past
    // loops that get none.
    raiseHighestLoop(s, number);
    if (WordSearch::Holds(row, QLatin1String("#Repeat"))) {
        // The stack has a fixed number of cells. A head that finds it full is not stacked and gets
        // no code, which keeps the write below inside the array.
        if (s.OpenRepeatDepth >= kRepeatRowCells)
            return QString();
        s.RepeatRowStack[std::size_t(s.OpenRepeatDepth++)] = row;
        return RepeatLoop::HeadCode(number);
    }
    // The end closes the innermost open head of its own number; heads opened
    // inside it and never closed are closed with it.
    for (int cell = s.OpenRepeatDepth - 1; cell >= 0; --cell) {
        const QString& head = s.RepeatRowStack[std::size_t(cell)];
        int headNumber = 0;
        if (RepeatLoop::ReadNumber(head, headNumber) && headNumber == number) {
            // With heads 1, 2 and 3 open, the end of loop 2 matches in cell 1, and the depth drops
            // from 3 to 1. The cell's text is not erased, so head can still be read for the end
            // code.
            s.OpenRepeatDepth = qint16(cell);
            return RepeatLoop::EndCode(number, head);
        }
    }
    // An end whose number matches no open head gets no code and leaves the stack as it was.
    return QString();
}

}  // namespace

void UpdateProgFlowLabel(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum, LabelJump::RebuildLabel(model.list().text(LinNum), model.state().CurLayer));
}

void UpdateProgFlowJPBasic(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    storeRow(model, LinNum,
             oneRow(LabelJump::JumpKind, row, model.state().CurLayer, LabelJump::RebuildInputCode(row)));
}

void UpdateProgFlowJP(ProgramModel& model, qint16 LinNum)
{
    // Shares JumpKind with the input form above, so the two records differ only in how the code is
    // read from the row.
    const QString row = model.list().text(LinNum);
    storeRow(model, LinNum,
             oneRow(LabelJump::JumpKind, row, model.state().CurLayer, LabelJump::RebuildExpressionCode(row)));
}

void UpdateProgFlowSub(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QString row = model.list().text(LinNum);
    const Routines::RebuiltSubroutine rebuilt = Routines::RebuildSubroutine(row);
    // Only a live row opens a routine, and only when the rebuild found its digit;
    // SubroutineCreated is set for a live row either way.
    if (!isCommentedOut(row)) {
        if (rebuilt.digit != Routines::NoRoutine)
            s.pushRoutine(rebuilt.digit);
        s.SubroutineCreated = -1;
    }
    storeRow(model, LinNum, oneRow(Routines::SubroutineKind, row, s.CurLayer, rebuilt.code));
}

void UpdateProgFlowEn(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    // The layer must leave -1 before the record is made, so that this row and those after it carry
    // layer 0. This also happens for a commented-out end.
    if (s.CurLayer == -1)
        s.CurLayer = 0;
    const QString row = model.list().text(LinNum);
    if (!isCommentedOut(row))
        s.popRoutine();
    storeRow(model, LinNum, oneRow(Routines::EndKind, row, s.CurLayer, Routines::RebuildEndCode(row)));
}

void UpdateProgFlowRP(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QString row = model.list().text(LinNum);
    const qint16 kind = WordSearch::Holds(row, QLatin1String("End Repeat")) ? RepeatLoop::EndKind : RepeatLoop::HeadKind;
    // loopCode changes the loop stack and the numbering, so a commented-out row must not reach it;
    // it would open or close a loop that the code does not have.
    const QString code = isCommentedOut(row) ? QString() : loopCode(s, row);
    storeRow(model, LinNum, oneRow(kind, row, s.CurLayer, code));
}

void UpdateProgFlowII(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum, InputInterrupt::Rebuild(model.list().text(LinNum), model.state().CurLayer));
}

void UpdateProgFlowWT(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum,
             ThreadTiming::Rebuild(ThreadTiming::WaitKind, model.list().text(LinNum), model.state().CurLayer));
}

void UpdateProgFlowXQ(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QString row = model.list().text(LinNum);
    // A live execute row pops the routine stack just as a live end row does.
    if (!isCommentedOut(row))
        s.popRoutine();
    storeRow(model, LinNum, ThreadTiming::Rebuild(ThreadTiming::ExecuteKind, row, s.CurLayer));
}

void UpdateProgFlowHX(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum,
             ThreadTiming::Rebuild(ThreadTiming::HaltKind, model.list().text(LinNum), model.state().CurLayer));
}

void UpdateProgFlowZS(ProgramModel& model, qint16 LinNum)
{
    storeRow(model, LinNum,
             ThreadTiming::Rebuild(ThreadTiming::ZeroStackKind, model.list().text(LinNum), model.state().CurLayer));
}

void UpdateProgFlowAt(ProgramModel& model, qint16 LinNum)
{
    // The layer is fixed at -1 here, whatever CurLayer holds.
    storeRow(model, LinNum, ThreadTiming::Rebuild(ThreadTiming::AutoKind, model.list().text(LinNum), -1));
}

void StartFlowRebuild(ProgramState& state)
{
    // The text in RepeatRowStack may stay, since only cells below OpenRepeatDepth are read. The
    // highest loop number is not reset here.
    state.SubStack.clear();
    state.OpenRepeatDepth = 0;
}

void RegisterFlowUpdaters(KindRegistry& kinds)
{
    using U = UpdaterId;
    kinds.registerUpdater(U::UpdateProgFlowLabel, &UpdateProgFlowLabel);
    kinds.registerUpdater(U::UpdateProgFlowJPBasic, &UpdateProgFlowJPBasic);
    kinds.registerUpdater(U::UpdateProgFlowJP, &UpdateProgFlowJP);
    kinds.registerUpdater(U::UpdateProgFlowSub, &UpdateProgFlowSub);
    kinds.registerUpdater(U::UpdateProgFlowEn, &UpdateProgFlowEn);
    kinds.registerUpdater(U::UpdateProgFlowRP, &UpdateProgFlowRP);
    kinds.registerUpdater(U::UpdateProgFlowII, &UpdateProgFlowII);
    kinds.registerUpdater(U::UpdateProgFlowWT, &UpdateProgFlowWT);
    kinds.registerUpdater(U::UpdateProgFlowXQ, &UpdateProgFlowXQ);
    kinds.registerUpdater(U::UpdateProgFlowHX, &UpdateProgFlowHX);
    kinds.registerUpdater(U::UpdateProgFlowZS, &UpdateProgFlowZS);
    kinds.registerUpdater(U::UpdateProgFlowAt, &UpdateProgFlowAt);
    // The start hook belongs with the updaters: without it a rebuild would begin with loops and
    // routines left open by the one before.
    kinds.registerRebuildStart(&StartFlowRebuild);
}
