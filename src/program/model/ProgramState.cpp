#include "program/model/ProgramState.h"

ProgramState::ProgramState()
    : ProgStatements(kStatementCells),
      LineToStatement(kRowLimit, 0),
      ModCodeTable(kRowLimit),
      PrgCodeTable(kRowLimit)
{
}

ProgramState& Prog()
{
    static ProgramState state;
    return state;
}
