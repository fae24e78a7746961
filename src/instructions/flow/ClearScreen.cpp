/*
 * Maps a screen clear choice to its list row and its controller code, and reads the choice back
 * from a row. Rebuilding a statement goes from row to choice to code, so the phrases written and
 * searched for have to match.
 */
#include "instructions/flow/ClearScreen.h"

#include "core/text/WordSearch.h"

using W = QLatin1String;

namespace ClearScreen {

QString ListRow(const Clear& clear)
{
    if (!clear.pendra)
        return QStringLiteral("#Clear VXL Terminal Screen.");
    return clear.auxiliary ? QStringLiteral("#Clear Pendra Screen {Aux. Port}.")
                           : QStringLiteral("#Clear Pendra Screen.");
}

QString CodeText(const Clear& clear)
{
    if (!clear.pendra)
        return QStringLiteral("%MG \"MG CLRSCRN\"\r\n");
    return clear.auxiliary ? QStringLiteral("%MG {P2} {^27},{^69} {N}\r\n")
                           : QStringLiteral("%MG {^27},{^69} {N}\r\n");
}

Clear ReadRow(const QString& row)
{
    Clear clear;
    // The VXL phrase wins if a row holds both, and the port is looked at only for a Pendra row.
    clear.pendra = !WordSearch::Holds(row, W("VXL Terminal Screen")) && WordSearch::Holds(row, W("Pendra Screen"));
    clear.auxiliary = clear.pendra && WordSearch::Holds(row, W("Aux. Port"));
    return clear;
}

ProgStatement RebuildStatement(const QString& row)
{
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = 1;
    record.StmtText = row;
    const bool known = WordSearch::Holds(row, W("VXL Terminal Screen")) || WordSearch::Holds(row, W("Pendra Screen"));
    // A row starting with #/ or holding neither phrase keeps its text but gets no code; without
    // this test, ReadRow would take it for a VXL clear.
    if (!row.startsWith(W("#/")) && known)
        record.CmdText = CodeText(ReadRow(row));
    return record;
}

}  // namespace ClearScreen
