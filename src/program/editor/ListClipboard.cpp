// Copy, Cut and Paste of program rows through the system clipboard.
#include "core/platform/MessageBox.h"
#include "program/editor/EditingMessages.h"
#include "program/editor/ListEditing.h"
#include "program/model/EditorMessages.h"

#include <QClipboard>
#include <QGuiApplication>

using W = QLatin1String;
using namespace EditRows;

namespace {

void warn(QLatin1String text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, EditorText::Title);
}

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// A row a Cut may not take: motor-off and user set-up servo rows anywhere,
// variable declarations as the first row.
bool refusedByCut(const QString& row, bool firstRow)
{
    return row.contains(W("~ Motor OFF")) || (row.contains(W("~ Servo")) && row.contains(W(", KP=")))
        || (firstRow && row.contains(W("~ Declare")));
}

}  // namespace

// The selection grows while it is being copied: the loop asks isSelected() again for each row, and
// once a title has been met, the "~" rows below are selected as well. Selecting just a title at
// row 4, with "~" in rows 5 and 6, therefore copies rows 4 to 6.
void ListEditing::copyRows(const Selection& sel)
{
    QString text;
    bool titleServed = false;
    for (int row = sel.R; row < list_.count() && list_.isSelected(row); ++row) {
        clip_.ModCutPending = 0;
        clip_.PrgCutPending = 0;
        // A copy that begins with the configuration header starts again below it.
        if (row == sel.R || list_.text(row - 1).contains(W("-- Configuration --"))) {
            // With the header at row 0 and rows 0 to 3 selected, row 0 is gathered first and
            // dropped again at row 1, so the clip ends up with rows 1 to 3 and a count of 3.
            clipboard()->clear();
            text.clear();
            clip_.ClipRowCount = 0;
        }
        // Paste compares this kind and layer with its target, so they must describe the first row
        // that stays in the clip and are taken again after a restart.
        if (clip_.ClipRowCount == 0) {
            clip_.ClipKind = QString::number(kindOfRow(row));
            clip_.ClipLayer = layerOfRow(row);
        }
        const QString rowText = list_.text(row);
        text += ClipboardRow(rowText, kindOfRow(row));
        ++clip_.ClipRowCount;
        if (isTitle(rowText))
            titleServed = true;
        // Every statement whose title row is selected goes with all its rows.
        if (titleServed && list_.text(row + 1).contains(u'~'))
            list_.setSelected(row + 1, true);
        for (ImportTable table : {ImportTable::Modules, ImportTable::Programs}) {
            if (!IsImportRow(rowText, table))
                continue;
            CopyImportCode(s_, list_, clip_, row, table, false);
            ++(table == ImportTable::Modules ? clip_.ModClipCount : clip_.PrgClipCount);
        }
    }
    clipboard()->setText(text);
}

// removals holds each position as it is at the moment of that removal, takenRows the row numbers
// of the untouched list. Cutting rows 5 to 7 gives removals 5, 5, 5 and takenRows 5, 6, 7.
void ListEditing::cutRows(const Selection& sel)
{
    // The cut is first worked out on a copy of the rows, and every row it
    // would take is checked, so that a refused cut changes nothing.
    QStringList rows = list_.rows();
    // selected and original run in step with rows, so a removal from one must be made in all
    // three. original leads back to the row number in list_, which kindOfRow() needs while list_
    // is still unchanged.
    QList<bool> selected;
    QList<int> original;
    for (int row = 0; row < rows.size(); ++row) {
        selected.append(list_.isSelected(row));
        original.append(row);
    }
    QList<int> removals;
    QList<int> takenRows;  // original rows taken, in list order
    QString text;
    bool titleServed = false;
    const int R = sel.R;
    // With an empty SubStack the loop stops short of the last row once something has been taken.
    // With 10 rows and rows 8 and 9 selected, taking row 8 leaves 9 rows, 8 >= 9 - 1 holds, and
    // the last row stays. With a limit of 0 it would go too.
    const int gapLimit = s_.SubStack.isEmpty() ? 1 : 0;

    while (R < rows.size() && selected[R]) {
        const QString rowText = rows[R];
        if (refusedByCut(rowText, removals.isEmpty())) {
            warn(EditingText::NoCutHere);
            return;
        }
        text += ClipboardRow(rowText, kindOfRow(original[R]));
        takenRows.append(original[R]);
        if (isTitle(rowText))
            titleServed = true;
        removals.append(R);
        rows.removeAt(R);
        selected.removeAt(R);
        original.removeAt(R);

        // Cutting the last continuation rows of a statement takes its title too.
        if (!text.contains(u'#') && R >= 1 && R < rows.size() && isTitle(rows[R - 1]) && isTitle(rows[R])) {
            // Two titles now touch, so nothing is left of the upper statement but its title. With
            // that title at row 4, its rows 5 and 6 selected and the next title at 7, removals
            // becomes 5, 5, 4 and takenRows 4, 5, 6.
            if (refusedByCut(rows[R - 1], false)) {
                warn(EditingText::NoCutHere);
                return;
            }
            // The title goes in front of the text and of takenRows, so that the clip reads in list
            // order and takes its kind from the title. In removals it goes last, because it is
            // removed after the rows below it.
            text = ClipboardRow(rows[R - 1], kindOfRow(original[R - 1])) + text;
            takenRows.prepend(original[R - 1]);
            removals.append(R - 1);
            break;
        }
        // Marks the statement's next row in the trial list, so the loop takes it even if it was
        // not selected.
        if (titleServed && R < rows.size() && rows[R].contains(u'~'))
            selected[R] = true;
        if (R >= rows.size() - gapLimit)
            break;
    }

    // takenRows has an entry here: R is a selected row, and the first pass either takes it or
    // returns.
    clip_.ClipKind = QString::number(kindOfRow(takenRows.first()));
    clip_.ClipLayer = layerOfRow(takenRows.first());
    clip_.ClipRowCount = int(takenRows.size());
    clip_.ModCutPending = 0;
    clip_.PrgCutPending = 0;
    // Must run before the removals, because takenRows numbers the full list. When several import
    // rows of one table are cut, the cut row kept is the last one.
    for (int row : takenRows) {
        for (ImportTable table : {ImportTable::Modules, ImportTable::Programs}) {
            if (!IsImportRow(list_.text(row), table))
                continue;
            CopyImportCode(s_, list_, clip_, row, table, true);
            if (table == ImportTable::Modules) {
                ++clip_.ModClipCount;
                clip_.ModCutPending = -1;
                clip_.ModCutRow = row;
            } else {
                ++clip_.PrgClipCount;
                clip_.PrgCutPending = -1;
                clip_.PrgCutRow = row;
            }
        }
    }
    clipboard()->clear();
    clipboard()->setText(text);
    // The positions hold only in the order they were recorded; sorting them would remove the wrong
    // rows after a title was taken along.
    for (int row : removals)
        list_.remove(row);
    RemoveCutEntries(s_);
    s_.CutMode = 0;
    rebuild();
}

void ListEditing::pasteRows(const Selection& sel)
{
    const int R = sel.R;
    const QString target = list_.text(R);
    const int subHeader = list_.findContaining(W("--- Subroutine(s) -----"));
    // A cleared PasteMode tells MenuPast_Click() that the paste was refused, and it then skips the
    // rebuild.
    const auto refuse = [this](QLatin1String text) {
        warn(text);
        s_.PasteMode = 0;
    };
    if (isProtected(target) || isConfigHeader(target) || isMainHeader(target) || isSubHeader(target)
        || (target.isEmpty() && subHeader >= 0 && R + 1 == subHeader)) {
        refuse(EditingText::NoPasteHere);
        return;
    }

    const QString text = clipboard()->text();
    const ClipText info = ExamineClipText(text);
    const QString above = list_.text(R - 1);
    const bool cont = target.contains(u'~');
    const bool aboveHolds = info.prefix.isEmpty() ? !above.isEmpty() : above.contains(info.prefix);
    const qint16 targetKind = kindOfRow(R);
    const bool same = clip_.ClipKind == QString::number(targetKind);
    const int P = info.P;
    // A target of kind 307 passes this test whatever the clip. Otherwise a "~" row takes only a
    // clip of its own kind, while another row also takes a different kind if P is 0 or at least 7,
    // or if the row above holds the prefix.
    if (targetKind != 307
        && ((same && !aboveHolds && !cont && P < 7) || (same && !aboveHolds && cont && P > 7) || (cont && !same)
            || (!same && !aboveHolds && P != 0 && P < 7))) {
        refuse(EditingText::NotPastedToLine);
        return;
    }

    const int mainHeader = list_.findContaining(W("----- Main Program ------"));
    // From the main header down a clip of layer -1 is refused; above it, or with no main header,
    // only layer -1 gets through.
    if (mainHeader >= 0 && mainHeader <= R) {
        if (clip_.ClipLayer == -1) {
            refuse(EditingText::NotPastedToMain);
            return;
        }
    } else if (clip_.ClipLayer != -1) {
        refuse(EditingText::NotPastedToConfiguration);
        return;
    }

    if (R == 0)
        return;
    // A row with both "#" and "~" counts as a continuation row here and goes to the second branch.
    if (target.isEmpty() || (target.contains(u'#') && !cont))
        pasteSequence(R, text, info);
    else if (same)
        pasteIntoGroup(R, text, info);
}

void ListEditing::pasteSequence(int R, const QString& text, const ClipText& info)
{
    const QList<SplitRow> rows = SplitAsSequence(text, clip_.ClipRowCount, info);
    // The extra row leaves room for the blank separator that may go in front: four split rows ask
    // for room for five.
    if (!model_.RowRoomLeft(int(rows.size()) + 1)) {
        s_.PasteMode = 0;
        return;
    }
    // Read before the first insertion, after which row R is a pasted row.
    const qint16 targetKind = kindOfRow(R);
    const bool sameKind = clip_.ClipKind == QString::number(targetKind);
    int n = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const SplitRow& row = rows[i];
        // Tested for the first row alone, when nothing has been inserted yet, so a refusal leaves
        // the list as it was.
        if (row.kind == SplitKind::Continuation && i == 0 && !sameKind
            && !list_.text(R - 1).contains(info.prefix)) {
            warn(EditingText::NotPastedToModule);
            s_.PasteMode = 0;
            return;
        }
        // A pasted subroutine gets its separator in front.
        if (row.kind == SplitKind::Title && i == 0 && clip_.ClipKind == QLatin1String("307") && targetKind != 307)
            list_.insert(R + n++, QString());
        list_.insert(R + n++, row.text);
    }
    // R to R + n - 1 spans what was inserted, separator included: three rows and a separator at R
    // = 10 fill rows 10 to 13.
    if (info.moduleImport || info.moduleCode)
        InsertPastedImports(s_, list_, clip_, R, R + n - 1, ImportTable::Modules);
    if (info.programImport)
        InsertPastedImports(s_, list_, clip_, R, R + n - 1, ImportTable::Programs);
}

void ListEditing::pasteIntoGroup(int R, const QString& text, const ClipText& info)
{
    const QList<SplitRow> rows = SplitIntoGroup(text, clip_.ClipRowCount, info, kindOfRow(R));
    if (!model_.RowRoomLeft(int(rows.size()))) {
        s_.PasteMode = 0;
        return;
    }
    int n = 0;
    bool continuationInserted = false;
    for (const SplitRow& row : rows) {
        // Titles ahead of the first continuation row are accepted; one after it ends the paste.
        // PasteMode stays set, which is what makes MenuPast_Click() rebuild.
        if (row.kind == SplitKind::Title && continuationInserted) {
            // The rows inserted so far stay; the rebuild takes them in.
            warn(EditingText::NotPastedToGroup);
            break;
        }
        continuationInserted = continuationInserted || row.kind == SplitKind::Continuation;
        list_.insert(R + n++, row.text);
    }
    // Also reached after an early stop, with n counting just the rows that went in.
    if (info.moduleImport || info.moduleCode)
        InsertPastedImports(s_, list_, clip_, R, R + n - 1, ImportTable::Modules);
    if (info.programImport)
        InsertPastedImports(s_, list_, clip_, R, R + n - 1, ImportTable::Programs);
}
