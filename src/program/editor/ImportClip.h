#pragma once
// What the last Copy or Cut of program rows took, besides the clipboard text:
// the row count, the kind and section of its first statement, and the code of
// its import rows, which lives in the code tables and not in the rows. Kept by
// the program window between commands, so one Copy can be pasted many times.
#include "program/model/ProgramList.h"
#include "program/model/ProgramState.h"

#include <QString>
#include <array>

inline constexpr int kClipSlots = 100;

struct ClipState {
    int ClipRowCount = 0;   // rows written by the last Copy or Cut, empty rows included
    QString ClipKind;       // InstType of the statement of its first row, as decimal text
    int ClipLayer = 0;      // Layer of that statement

    std::array<QString, kClipSlots> ModClipSlots{};
    std::array<QString, kClipSlots> PrgClipSlots{};
    int ModClipCount = 0;   // next slot to fill; 0 at the start of every edit command
    int PrgClipCount = 0;
    int ModClipIndex = 0;   // table entry of the import row being taken
    int PrgClipIndex = 0;
    int ModCutPending = 0;  // -1 after a Cut took a module import row, from ModCutRow
    int ModCutRow = 0;
    int PrgCutPending = 0;
    int PrgCutRow = 0;
    int ModCopiedCount = 0; // entries taken since the last paste
    int PrgCopiedCount = 0;
};

enum class ImportTable { Modules, Programs };

// A module import row ("#Import module -") or a program import row
// ("#Import prg -"); commented-out import rows count as well.
bool IsImportRow(const QString& row, ImportTable table);
// Import rows of that kind among the rows 0 to `before` - 1.
int ImportRowsAbove(const ProgramList& list, int before, ImportTable table);

// Empties the clip slots from slot 0 up to the first slot empty in both clips.
void EmptyClipSlots(ClipState& clip);

// ImporModIdSort_Copy / ImporprgIdSort_Copy: puts the code of the import row
// at `row` into the next slot of its clip (the caller then counts the slot
// counter up); while `cutting`, marks the row's entry as cut.
void CopyImportCode(ProgramState& state, const ProgramList& list, ClipState& clip, int row, ImportTable table,
                    bool cutting);
// When a Cut ends: the entries marked as cut leave their tables, later ones move down.
void RemoveCutEntries(ProgramState& state);
// ImporModIdSort_temp / ImporPrgIdSort_temp: after an import row at `row` was
// deleted, its entry leaves the table and the later ones move down.
void RemoveImportEntry(ProgramState& state, const ProgramList& list, int row, ImportTable table);
// ImporModIdSort / ImporPrgIdSort: the import rows pasted at rows `first` to
// `last` take the clip's slots from slot 0 on, inserted into the table at the
// entry of the first of them.
void InsertPastedImports(ProgramState& state, const ProgramList& list, ClipState& clip, int first, int last,
                         ImportTable table);
