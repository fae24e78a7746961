/*
 * Keeps the code tables in step with the import rows of the list. Row and entry are tied by order
 * alone: the import row with n others of its kind above it owns entry n, and the first empty
 * CmdText ends the entries in use, so a change must leave no gap. A copy fills clip slots, a cut
 * also marks entries that RemoveCutEntries later takes out, and a paste inserts the slots again.
 */
#include "program/editor/ImportClip.h"

using W = QLatin1String;

namespace {

const QLatin1String ModCut("CUT_MOD");
const QLatin1String PrgCut("CUT_PRG");

std::vector<ProgStatement>& tableOf(ProgramState& state, ImportTable table)
{
    return table == ImportTable::Modules ? state.ModCodeTable : state.PrgCodeTable;
}

// Entries in use: up to the first empty one.
int entriesInUse(const std::vector<ProgStatement>& table)
{
    int used = 0;
    while (used < int(table.size()) && !table[std::size_t(used)].CmdText.isEmpty())
        ++used;
    return used;
}

void removeEntry(std::vector<ProgStatement>& table, int entry)
{
    const int used = entriesInUse(table);
    if (entry < 0 || entry >= used)
        return;
    // Removing entry 1 of A, B, C gives A, C, C; clearing the last then leaves no duplicate. Only
    // CmdText moves.
    for (int i = entry; i + 1 < used; ++i)
        table[std::size_t(i)].CmdText = table[std::size_t(i + 1)].CmdText;
    table[std::size_t(used - 1)].CmdText.clear();
}

}  // namespace

bool IsImportRow(const QString& row, ImportTable table)
{
    const QLatin1String key = table == ImportTable::Modules ? W("Import module -") : W("Import prg -");
    return (row.startsWith(u'#') && row.mid(1).startsWith(key)) || (row.startsWith(W("#/")) && row.mid(2).startsWith(key));
}

int ImportRowsAbove(const ProgramList& list, int before, ImportTable table)
{
    int count = 0;
    for (int row = 0; row < before && row < list.count(); ++row)
        if (IsImportRow(list.text(row), table))
            ++count;
    return count;
}

void EmptyClipSlots(ClipState& clip)
{
    for (int slot = 0; slot < kClipSlots; ++slot) {
        if (clip.ModClipSlots[std::size_t(slot)].isEmpty() && clip.PrgClipSlots[std::size_t(slot)].isEmpty())
            break;
        clip.ModClipSlots[std::size_t(slot)].clear();
        clip.PrgClipSlots[std::size_t(slot)].clear();
    }
}

void CopyImportCode(ProgramState& state, const ProgramList& list, ClipState& clip, int row, ImportTable table,
                    bool cutting)
{
    const bool modules = table == ImportTable::Modules;
    int& count = modules ? clip.ModClipCount : clip.PrgClipCount;
    int& index = modules ? clip.ModClipIndex : clip.PrgClipIndex;
    // Only the first row of a command is looked up; later ones take the next entry, so the caller
    // must pass import rows from top to bottom, leaving none out, and raise the count in between.
    index = count == 0 ? ImportRowsAbove(list, row, table) : index + 1;
    if (count >= kClipSlots || index < 0 || index >= kRowLimit)
        return;
    QString& entry = tableOf(state, table)[std::size_t(index)].CmdText;
    (modules ? clip.ModClipSlots : clip.PrgClipSlots)[std::size_t(count)] = entry;
    // Marked, not removed: later entries keep their places, so index + 1 still finds the next
    // row's code.
    if (cutting)
        entry = modules ? ModCut : PrgCut;
    ++(modules ? clip.ModCopiedCount : clip.PrgCopiedCount);
}

void RemoveCutEntries(ProgramState& state)
{
    for (auto [table, marker] : {std::pair{ImportTable::Modules, ModCut}, std::pair{ImportTable::Programs, PrgCut}}) {
        std::vector<ProgStatement>& entries = tableOf(state, table);
        // Runs backwards because a removal moves later entries down; going up, the second of two
        // adjacent marked entries would be passed over.
        for (int entry = entriesInUse(entries) - 1; entry >= 0; --entry)
            if (entries[std::size_t(entry)].CmdText == marker)
                removeEntry(entries, entry);
    }
}

void RemoveImportEntry(ProgramState& state, const ProgramList& list, int row, ImportTable table)
{
    // Counts only the rows above, so the answer is the same once the row itself is gone from the
    // list.
    removeEntry(tableOf(state, table), ImportRowsAbove(list, row, table));
}

void InsertPastedImports(ProgramState& state, const ProgramList& list, ClipState& clip, int first, int last,
                         ImportTable table)
{
    const bool modules = table == ImportTable::Modules;
    std::vector<ProgStatement>& entries = tableOf(state, table);
    const auto& clipSlots = modules ? clip.ModClipSlots : clip.PrgClipSlots;
    int at = ImportRowsAbove(list, first, table);
    int slot = 0;
    for (int row = first; row <= last && row < list.count(); ++row) {
        if (!IsImportRow(list.text(row), table))
            continue;
        const int used = entriesInUse(entries);
        // A place beyond the used entries would leave a gap and hide whatever came after it.
        if (at < 0 || used >= kRowLimit || at > used)
            return;
        // From the end down, so each code is moved before its place is overwritten: A, B with at 1
        // becomes A, B, B, then the new code takes place 1.
        for (int i = used; i > at; --i)
            entries[std::size_t(i)].CmdText = entries[std::size_t(i - 1)].CmdText;
        // A pasted row whose code the clip does not hold (text another program
        // put on the clipboard) gets an empty import code, so that the entries
        // after it stay in use.
        const QString code = slot < kClipSlots ? clipSlots[std::size_t(slot)] : QString();
        entries[std::size_t(at)].CmdText = code.isEmpty() ? QStringLiteral("%") : code;
        ++at;
        ++slot;
    }
    (modules ? clip.ModCopiedCount : clip.PrgCopiedCount) = 0;
}
