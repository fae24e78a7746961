/*
 * Copies a program's statements, list rows and header fields into a snapshot, and compares
 * snapshots with or without the rows. The snapshot for the whole run is handed out by reference,
 * so what is assigned through it is what later comparisons see.
 */
#include "program/transfer/DownloadedProgram.h"

#include "core/state/RunState.h"

#include <algorithm>

namespace {

bool sameStatement(const ProgStatement& a, const ProgStatement& b)
{
    return a.Layer == b.Layer && a.InstType == b.InstType && a.NumLines == b.NumLines && a.StmtText == b.StmtText
        && a.CmdText == b.CmdText;
}

}  // namespace

bool ProgramSnapshot::sameProgram(const ProgramSnapshot& other) const
{
    // This form of std::equal compares the lengths too, so one appended statement makes the
    // programs differ.
    return appName == other.appName && description == other.description
        && std::equal(statements.begin(), statements.end(), other.statements.begin(), other.statements.end(),
                      sameStatement);
}

bool ProgramSnapshot::operator==(const ProgramSnapshot& other) const
{
    return sameProgram(other) && rows == other.rows;
}

ProgramSnapshot TakeSnapshot(const ProgramState& state, const QStringList& rows)
{
    ProgramSnapshot snapshot;
    // The count is held between 0 and the stored size: 12 with 10 stored copies 10.
    const int count = qBound(0, int(state.StatementCount), int(state.ProgStatements.size()));
    snapshot.statements.assign(state.ProgStatements.begin(), state.ProgStatements.begin() + count);
    snapshot.rows = rows;
    snapshot.appName = state.ProgAppName;
    snapshot.description = state.ProgDescription;
    return snapshot;
}

ProgramSnapshot& DownloadedProgram()
{
    return RunStateOf<ProgramSnapshot>();
}
