#include "program/model/ProgramState.h"

#include "core/state/RunState.h"

ProgramState::ProgramState()
    : ProgStatements(kStatementCells),
      LineToStatement(kRowLimit, 0),
      ModCodeTable(kRowLimit),
      PrgCodeTable(kRowLimit)
{
}

ProgramState& Prog()
{
    return RunStateOf<ProgramState>();
}
