#pragma once
// The keys by which the rebuild finds a title row's updater: first the exact
// seven-character keys, then the substring tests in their order.
#include "program/model/KeyWords.h"
#include "program/model/KindIds.h"

#include <optional>
#include <vector>

// Where the walk goes on after the updater: at the row the updater left in
// CurLinNum (its first row after the statement), after that row (the
// statement's last row), or with the row after the title.
enum class WalkRule { AtCurLinNum, AfterCurLinNum, NextRow };

struct ExactKey {
    QLatin1String key;
    UpdaterId updater;
    qint16 kind;
    WalkRule walk;
};

enum class RebuildRule {
    Words,       // the key words alone decide
    EndRule,     // the end of a subroutine or interrupt routine
    RecordData,  // "#Record Data": `updater` below 30 characters, `second` from 30 on
    JumpRule,    // a jump or call: `updater` for the input layout, `second` otherwise
};

struct RebuildTest {
    int number;
    KeyWords words;
    RebuildRule rule;
    UpdaterId updater;
    qint16 kind;
    WalkRule walk;
    std::optional<UpdaterId> second = {};  // RecordData and JumpRule only
};

const std::vector<ExactKey>& RebuildExactKeys();
const std::vector<RebuildTest>& RebuildTests();
