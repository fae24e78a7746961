/*
 * Holds the two tables by which the rebuild turns a title row into the call of an updater.
 * seleEdit first compares the start of the row with the exact keys, and only when none is equal
 * does it go through the substring tests from the top, stopping at the first that holds. An entry
 * gives the updater, a kind number and the rule for where the walk goes on. The walk rule has to
 * fit the way the updater leaves CurLinNum, or rows would be read twice or passed over.
 */
#include "program/model/RebuildKeys.h"

using U = UpdaterId;
using R = RebuildRule;
using K = WalkRule;
using W = QLatin1String;

// A key is compared for equality with the first seven characters of a row, trimmed at both ends,
// so it must not be longer than seven characters or end in a blank; otherwise it could not match.
// Shorter keys such as "#Abort" match only when a blank or the end of the row follows the word. A
// match here also keeps the substring tests from running, so a "#Begin" row goes to
// UpdateProgMotBg whatever else it contains.
const std::vector<ExactKey>& RebuildExactKeys()
{
    // The seventh character can be what tells titles apart: "#Set An" is a key, while "#Set Arm
    // Latch" and "#Set Axes" are cut to "#Set Ar" and "#Set Ax", match nothing here and go on to
    // tests 23 and 61. "#Motion" is the one entry with NextRow: the walk ignores CurLinNum after
    // it and looks at the very next row.
    static const std::vector<ExactKey> keys = {
        {W("#Go Hom"), U::UpdateProgMotHM, 205, K::AtCurLinNum},
        {W("#Motion"), U::UpdateProgMotParam, 211, K::NextRow},
        {W("#Abort"), U::UpdateProgMotAB, 201, K::AfterCurLinNum},
        {W("#Begin"), U::UpdateProgMotBg, 210, K::AfterCurLinNum},
        {W("#Stop m"), U::UpdateProgMotST, 209, K::AfterCurLinNum},
        {W("#Stop a"), U::UpdateProgMotST, 209, K::AfterCurLinNum},
        {W("#VXL So"), U::UpdateProg2Let, 501, K::AtCurLinNum},
        {W("#Single"), U::UpdateProgMotJog, 206, K::AtCurLinNum},
        {W("#Set An"), U::UpdateProgCfgAF, 0, K::AfterCurLinNum},
    };
    return keys;
}

// The position in the table decides, not the number in the first column, which seleEdit does not
// read. A new test therefore belongs above those whose words its rows may also contain. Words
// without a leading "#", such as "Drive" in test 3, can match in the middle of a row and take it
// from all later tests. The kind reaches a record from here only through placeholderRecord, when
// no updater is registered for the id; a registered updater is not handed the kind.
const std::vector<RebuildTest>& RebuildTests()
{
    // The three word lists are alternatives, words needed together, and words that rule the row
    // out. Test 12 excludes "#Jump" because "#Jump to label #3" contains "abel #" and would be
    // taken for a label before test 58 sees it. "#Wait 500 ms" holds none of the words of test 36
    // and gets to test 60, but a "#Wait until" row stops at 36 even if it also contains "ms". Test
    // 9 has no words because endRuleHolds does the whole check. Tests 48 and 58 end with the
    // second updater that their rules choose between.
    static const std::vector<RebuildTest> tests = {
        {1, {{W("Linear Inter")}, {}, {}}, R::Words, U::UpdateProgMotLI, 207, K::AtCurLinNum},
        {2, {{W("Circular Move")}, {}, {}}, R::Words, U::UpdateProgMotCir, 200, K::AtCurLinNum},
        {3, {{W("Drive")}, {}, {}}, R::Words, U::UpdateProgCfgDv, 13, K::AfterCurLinNum},
        {4, {{W("Disable Electronic")}, {}, {}}, R::Words, U::UpdateProgMotDisGR, 213, K::AfterCurLinNum},
        {5, {{W("#Set Output Bit")}, {}, {}}, R::Words, U::UpdateProgIOOP, 6, K::AfterCurLinNum},
        {6, {{W("Configure Dedicated"), W("#Dedicated")}, {}, {}}, R::Words, U::UpdateProgIOSW, 10,
         K::AfterCurLinNum},
        {7, {{W("#Automatically")}, {}, {}}, R::Words, U::UpdateProgFlowAt, 314, K::AfterCurLinNum},
        {8, {{W("#Use Setup")}, {}, {}}, R::Words, U::UpdateUserSetUpSet, 11, K::AtCurLinNum},
        {9, {}, R::EndRule, U::UpdateProgFlowEn, 300, K::AfterCurLinNum},
        {10, {{W("#Execute")}, {}, {}}, R::Words, U::UpdateProgFlowXQ, 301, K::AfterCurLinNum},
        {11, {{W("#Halt")}, {}, {}}, R::Words, U::UpdateProgFlowHX, 302, K::AfterCurLinNum},
        {12, {{W("#Label"), W("abel #")}, {}, {W("#Jump")}}, R::Words, U::UpdateProgFlowLabel, 305,
         K::AfterCurLinNum},
        {13, {{W("#Repeat")}, {}, {}}, R::Words, U::UpdateProgFlowRP, 311, K::AfterCurLinNum},
        {14, {{W("#End Repeat")}, {}, {}}, R::Words, U::UpdateProgFlowRP, 312, K::AfterCurLinNum},
        {15, {{W("#Incremental")}, {}, {}}, R::Words, U::UpdateProgMotIP, 212, K::AfterCurLinNum},
        {16, {{W("#Contour")}, {}, {}}, R::Words, U::UpdateProgMotCM, 202, K::AtCurLinNum},
        {17, {{W("#Define Position")}, {}, {}}, R::Words, U::UpdateProgCfgDp, 14, K::AtCurLinNum},
        {18, {{W("#Define position")}, {}, {}}, R::Words, U::UpdateProgCfgDp, 14, K::AtCurLinNum},
        {19, {{W("Engage Slave")}, {}, {}}, R::Words, U::UpdateProgMotCAM2, 203, K::AfterCurLinNum},
        {20, {{W("#Electronic Gearing")}, {}, {}}, R::Words, U::UpdateProgMotGR, 204, K::AfterCurLinNum},
        {21, {{W("Disengage Slave")}, {}, {}}, R::Words, U::UpdateProgMotCAM3, 203, K::AfterCurLinNum},
        {22, {{W("#Exit Electronic")}, {}, {}}, R::Words, U::UpdateProgMotCAM, 203, K::AfterCurLinNum},
        {23, {{W("#Set Arm Latch")}, {}, {}}, R::Words, U::UpdateProgCfgAL, 1, K::AfterCurLinNum},
        {24, {{W("#Configure Port 2")}, {}, {}}, R::Words, U::UpdateProgCfgCC, 3, K::AfterCurLinNum},
        {25, {{W("Port 1")}, {}, {}}, R::Words, U::UpdateProgCfgCI, 3, K::AfterCurLinNum},
        {26, {{W("#Configure Encoder")}, {}, {}}, R::Words, U::UpdateProgCfgENC, 4, K::AtCurLinNum},
        {27, {{W("#Configure Motor")}, {}, {}}, R::Words, U::UpdateProgCfgMT, 5, K::AfterCurLinNum},
        {28, {{W("#Configure motor")}, {}, {}}, R::Words, U::UpdateProgCfgMT, 5, K::AfterCurLinNum},
        {29, {{W("#Configure Position Format")}, {}, {}}, R::Words, U::UpdateProgCfgPF, 7, K::AfterCurLinNum},
        {30, {{W("#Reset Controller")}, {}, {}}, R::Words, U::UpdateProgCfgReC, 9, K::AfterCurLinNum},
        {31, {{W("#Configure Variable")}, {}, {}}, R::Words, U::UpdateProgCfgVF, 12, K::AtCurLinNum},
        {32, {{W("#Variable and Array")}, {}, {}}, R::Words, U::UpdateProgCfgVF, 12, K::AtCurLinNum},
        {33, {{W("#Write")}, {}, {}}, R::Words, U::UpdateProgCfgROM, 2, K::AfterCurLinNum},
        {34, {{W("#Return subroutine")}, {}, {}}, R::Words, U::UpdateProgFlowZS, 313, K::AfterCurLinNum},
        {35, {{W("#Eliminate one")}, {}, {}}, R::Words, U::UpdateProgFlowZS, 313, K::AfterCurLinNum},
        {36, {{W("#Hold execution"), W("#At"), W("~ Hold"), W("~ Wait"), W("Wait until")}, {}, {}}, R::Words,
         U::UpdateProgFlowTpt, 308, K::AfterCurLinNum},
        {37, {{W("#Configure Dual")}, {}, {}}, R::Words, U::UpdateProgServoDV, 401, K::AfterCurLinNum},
        {38, {{W("#Set Velocity")}, {}, {}}, R::Words, U::UpdateProgServoFF, 402, K::AfterCurLinNum},
        {39, {{W("#Set PID")}, {}, {}}, R::Words, U::UpdateProgServoPID, 403, K::AfterCurLinNum},
        {40, {{W("#Set Error")}, {}, {}}, R::Words, U::UpdateProgLmtER, 100, K::AfterCurLinNum},
        {41, {{W("#Set Software")}, {}, {}}, R::Words, U::UpdateProgLmtPL, 103, K::AfterCurLinNum},
        {42, {{W("#Set Voltage Limit For")}, {}, {}}, R::Words, U::UpdateProgLmtIL, 101, K::AfterCurLinNum},
        {43, {{W("#Set Voltage Limit on")}, {}, {}}, R::Words, U::UpdateProgLmtTL, 104, K::AfterCurLinNum},
        {44, {{W("#Shut Motor Off")}, {}, {}}, R::Words, U::UpdateProgLmtOE, 102, K::AfterCurLinNum},
        {45, {{W("#Set Bias Voltage")}, {}, {}}, R::Words, U::UpdateProgServoOF, 405, K::AfterCurLinNum},
        {46, {{W("#User Interface")}, {}, {}}, R::Words, U::UpdateProgFlowIN, 309, K::AtCurLinNum},
        {47, {{W("#Subroutine")}, {}, {}}, R::Words, U::UpdateProgFlowSub, 307, K::AfterCurLinNum},
        {48, {{W("#Record Data")}, {}, {}}, R::RecordData, U::NewUpdateProgCfgRC, 8, K::AfterCurLinNum,
         U::UpdateProgCfgRC},
        {49, {{W("#Send Data"), W("#Set Output bit"), W("#Define Output Bit"), W("#Clear Output Bit")}, {}, {}},
         R::Words, U::UpdateProgCfgOP, 6, K::AfterCurLinNum},
        {50, {{W("#Configure Switches")}, {}, {}}, R::Words, U::UpdateProgCfgCN, 15, K::AfterCurLinNum},
        {51, {{W("#Set 25 - 32")}, {}, {}}, R::Words, U::UpdateProgCfgEIO, 191, K::AfterCurLinNum},
        {52, {{W("#Configure Sampling")}, {}, {}}, R::Words, U::UpdateProgServoLR, 404, K::AfterCurLinNum},
        {53, {{W("#Mathematical Equation.")}, {}, {}}, R::Words, U::UpdateProgMath, 500, K::AtCurLinNum},
        {54, {{W("#Tangent Motion")}, {}, {}}, R::Words, U::UpdateProgMotTN, 208, K::AtCurLinNum},
        {55, {{W("#PRINT")}, {}, {}}, R::Words, U::UpdateProgFlowMG, 306, K::AfterCurLinNum},
        {56, {{W("#Clear VXL"), W("#Clear Pendra")}, {}, {}}, R::Words, U::UpdateProgFlowClrScrn, 315,
         K::AfterCurLinNum},
        {57, {{W("#Input interrupt")}, {}, {}}, R::Words, U::UpdateProgFlowII, 303, K::AfterCurLinNum},
        {58, {{W("#Jump to label"), W("#Jump to Label"), W("#Call Subroutine"), W("#Call subroutine")}, {}, {}},
         R::JumpRule, U::UpdateProgFlowJPBasic, 304, K::AfterCurLinNum, U::UpdateProgFlowJP},
        {59, {{W("#Define Electronic CAM:")}, {}, {}}, R::Words, U::UpdateProgMotCAM1, 203, K::AfterCurLinNum},
        {60, {{}, {W("#Wait"), W("ms")}, {}}, R::Words, U::UpdateProgFlowWT, 310, K::AfterCurLinNum},
        {61, {{}, {W("#Set Axes"), W("Acceleration")}, {}}, R::Words, U::UpdateProgCfgADC, 16, K::AfterCurLinNum},
        {62, {{W("#Define Electronic")}, {}, {W("#Define Electronic CAM:")}}, R::Words, U::UpdateProgMotCAM1, 203,
         K::AtCurLinNum},
        {63, {{W("#Import module")}, {}, {}}, R::Words, U::UpdateModOpen, 0, K::AfterCurLinNum},
        {64, {{W("#Import prg")}, {}, {}}, R::Words, U::UpdateprgOpen, 555, K::AfterCurLinNum},
    };
    // The caller gets a reference to the one static table, which stays valid for the rest of the
    // run, so the loop in seleEdit can keep iterators into it while updaters run.
    return tests;
}
