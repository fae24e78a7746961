/*
 * Advances a search by one match per call and keeps the place in the caller's FindState, so
 * repeated calls walk through the list or the text. The row search counts from 0 and remembers the
 * row after the match; the text search counts from 1 and remembers the match itself. FindMessage
 * turns the outcome into words for the user.
 */
#include "program/find/FindSearch.h"

#include "core/text/Strings.h"

using namespace Basic;

FindOutcome FindNextRow(FindState& state, ProgramList& rows, const QString& what, bool ignoreCase)
{
    if (state.FindNextRow > rows.count())
        return FindOutcome::Nothing;
    const QString needle = ignoreCase ? LCase(what) : what;
    for (int row = state.FindNextRow; row < rows.count(); ++row) {
        rows.setListIndex(row);
        const QString text = ignoreCase ? LCase(rows.text(row)) : rows.text(row);
        if (!text.contains(needle))
            continue;
        // FindNextRow still has its old value here: 5 means that row 4 was the previous match.
        if (state.FindNextRow > 0)
            rows.setSelected(state.FindNextRow - 1, false);
        rows.setSelected(row, true);
        state.FindNextRow = row + 1;
        return FindOutcome::Found;
    }
    return state.FindNextRow > 0 ? FindOutcome::RegionSearched : FindOutcome::NotFound;
}

FindOutcome FindNextInText(FindState& state, const QString& text, const QString& what, int& start)
{
    const QString haystack = LCase(text);
    const QString needle = LCase(what);
    FindOutcome outcome = FindOutcome::Found;
    if (state.FindMatchCount == 0) {
        state.FindMatchPos = InStr(haystack, needle);
    } else if (const int next = InStr(state.FindMatchPos + 1, haystack, needle); next > 0) {
        // Searching from one place further on also finds overlapping matches: "aa" in "aaaa" is
        // found at 1, 2 and 3.
        state.FindMatchPos = next;
    } else {
        outcome = FindOutcome::RegionSearched;
    }
    if (state.FindMatchPos <= 0)
        return FindOutcome::NotFound;
    start = state.FindMatchPos - 1;
    ++state.FindMatchCount;
    return outcome;
}

QString FindMessage(FindOutcome outcome)
{
    switch (outcome) {
    case FindOutcome::RegionSearched: return QStringLiteral("The specified region has been searched");
    case FindOutcome::NotFound: return QStringLiteral("String not found.");
    case FindOutcome::Found:
    case FindOutcome::Nothing: break;
    }
    return {};
}
