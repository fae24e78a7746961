#pragma once
// The instruction palette as data: the eight groups, and for groups 1 to 6
// the entries in display order with their item codes and what each opens.
// The item code, not the position, selects the action.
#include <QString>

#include <vector>

enum class PaletteAction {
    Dialog,        // show the dialog named by `dialog`
    UserSetup,     // " User Setup Settings": offline refusal, question, Usersetupset
    AutoExecution, // " Auto Execution": "#AUTO" in the code box, then InstAuto
    Subroutine,    // " Subroutine": the open-routine check, then its dialog
};

struct PaletteEntry {
    const char* text;
    int code;
    PaletteAction action;
    const char* dialog;      // the window the entry shows ("" when it shows none)
    int minAxisIndex = 0;    // MaxAxisIndex the entry needs
    const char* axisMessage = "";  // refusal shown below that
};

struct PaletteGroup {
    const char* text;
    const char* dialog;      // groups 0 and 7 open this window at once
    std::vector<PaletteEntry> entries;
};

// Groups 0 to 7 in their order.
const std::vector<PaletteGroup>& PaletteGroups();

// The entry of a group chosen by its item code; nullptr for a pair not in the tables.
const PaletteEntry* FindPaletteEntry(int group, int code);

// The group whose dialog is the equation builder: the palette sets MathCaller to 4 first.
inline constexpr int MathGroup = 7;

// What " Subroutine" adds to close the routine that is still open, chosen by
// the last digit of SubStack.
struct RoutineEnd {
    const char* row;
    const char* code;
    const char* question;
};
// nullptr for a digit without a routine (0, or none recorded).
const RoutineEnd* RoutineEndFor(int digit);
