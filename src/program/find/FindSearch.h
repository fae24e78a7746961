#pragma once
// The search steps of the find dialog, without the dialog: "Find &Next" in
// the program list (row by row) and in a text (character by character).
#include "program/model/ProgramList.h"

#include <QString>

struct FindState {
    // The row where the next search of the program list starts (0: the first
    // row); after a match, the row after it.
    int FindNextRow = 0;
    // Place (from 1) of the last match in a text; 0 for none.
    int FindMatchPos = 0;
    // Matches found in a text since the search last started from the top;
    // 0: the next search starts from the top.
    int FindMatchCount = 0;
};

enum class FindOutcome {
    Found,           // the match is selected
    RegionSearched,  // "The specified region has been searched"
    NotFound,        // "String not found."
    Nothing,         // the list became shorter than where the search stands
};

// One search step in the program list: the rows from FindNextRow on become the
// current row in turn until one holds `what` (in any letter case when
// `ignoreCase`); that row is selected and the previous match loses its
// selection. Without a match the outcome says whether an earlier match was
// shown, and FindNextRow stays.
FindOutcome FindNextRow(FindState& state, ProgramList& rows, const QString& what, bool ignoreCase);

// One search step in a text, always in any letter case: the first match from
// the top, then each further step from one character after the previous
// match. After the last match the region counts as searched and the last
// match stays found. `start` is where the match to select begins (from 0).
FindOutcome FindNextInText(FindState& state, const QString& text, const QString& what, int& start);

// The message of an outcome that has one; "" for the others.
QString FindMessage(FindOutcome outcome);
