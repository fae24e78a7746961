#pragma once
// The key tests of the edit dispatch, in the order in which they are made. Every
// test that holds opens its loader; a row can therefore open several dialogs.
#include "program/model/KeyWords.h"
#include "program/model/KindIds.h"

#include <vector>

enum class DispatchRule {
    Words,            // the key words alone decide
    StoreWithinNine,  // "store" found first at one of characters 1 to 9
    JumpExpression,   // no "when input"; a jump or call of the expression layout
    JumpInput,        // key words, and no loader opened before it in this dispatch
    UpwardSearch,     // a continuation row whose statement title above decides
};

struct DispatchTest {
    int number;
    KeyWords words;
    DispatchRule rule;
    LoaderId loader;  // for UpwardSearch the title found decides instead
    bool withSelectedRow = false;
    bool endsDispatch = false;
    // The routine ends ("#End of ...", also commented out) hold "store" in
    // "Restores" and "restore" without being record-data rows.
    bool skipsEndRows = false;
    // A data-recording row (one that tests 55 or 56 take) opens only the
    // data-recording dialog: the "Stop" of "Stop Code" and the "~" of a data
    // row are not this test's.
    bool skipsRecordDataRows = false;
};

const std::vector<DispatchTest>& DispatchTests();
