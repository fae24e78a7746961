/*
 * Sizes the program's tables once and keeps the open routines as a string of digits, one character
 * for each.
 */
#include "program/model/ProgramState.h"

#include "core/state/RunState.h"

ProgramState::ProgramState()
    : ProgStatements(kStatementCells),
      LineToStatement(kRowLimit, 0),
      ModCodeTable(kRowLimit),
      PrgCodeTable(kRowLimit)
{
}

void ProgramState::pushRoutine(int digit)
{
    SubStack += QString::number(digit);
}

void ProgramState::popRoutine()
{
    SubStack.chop(1);
}

int ProgramState::innermostRoutine() const
{
    // With SubStack "13" this gives 3.
    return SubStack.isEmpty() ? 0 : SubStack.right(1).toInt();
}

ProgramState& Prog()
{
    return RunStateOf<ProgramState>();
}
