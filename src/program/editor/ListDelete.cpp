// Edit > Delete: a statement with its rows, a run of statements, a whole
// subroutine, or a section through its header.
#include "core/platform/MessageBox.h"
#include "program/editor/EditingMessages.h"
#include "program/editor/ListEditing.h"
#include "program/model/EditorMessages.h"

using W = QLatin1String;
using namespace EditRows;

namespace {

bool confirmed(const QString& question)
{
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, EditorText::Title) == MsgResult::Yes;
}

// Rows the removal of a statement's rows passes over and never removes.
bool isSectionRow(const QString& row)
{
    return isConfigHeader(row) || isMainHeader(row) || isSubHeader(row) || row.contains(W("#End of Main Program"));
}

// The last row of a subroutine (an "#End Repeat" inside it does not end it).
bool endsSubroutine(const QString& row)
{
    return row.contains(W("#End")) && !row.contains(W("#End Repeat"));
}

}  // namespace

// The order of the tests matters. Protected rows are turned away first, and the end row of the
// main program must be caught before the "Main Program" test, which it would match too, or
// deleting it would offer a new program.
void ListEditing::deleteRows(const Selection& sel)
{
    const QString row = list_.text(sel.R);
    if (isProtected(row)) {
        MsgBox(EditingText::NoDeleteHere, MsgButtons::Ok, MsgIcon::Exclamation, EditorText::Title);
        return;
    }
    if (row.contains(W("#End of Main Program")))
        return;
    if (row.contains(W("Main Program"))) {
        if (confirmed(EditingText::deleteQuoted(row)))
            hooks_.newProgram();
        else
            s_.DeleteMode = 0;
        return;
    }
    // What reaches deleteOther() has no "#": continuation rows, blank rows and the configuration
    // and subroutine headers.
    if (isTitle(row))
        deleteTitle(sel);
    else
        deleteOther(sel);
}

void ListEditing::deleteTitle(const Selection& sel)
{
    const int R = sel.R;
    const QString row = list_.text(R);
    QString question;
    // A single title names its statement, a run starting at a "#Subroutine" row counts
    // subroutines, and other runs count titles. A run that starts at "#End of Subroutine" gets the
    // fixed question, whatever its length.
    if (sel.run == 1 && !row.contains(W("#End of Subroutine")))
        question = EditingText::deleteGroup(row);
    else if (row.contains(W("#Subroutine")))
        question = EditingText::deleteCount(sel.subCount, QStringLiteral(" Subroutine(s)"));
    else if (!row.contains(W("#End of Subroutine")))
        question = EditingText::deleteCount(sel.titleCount, QStringLiteral(" lines program"));
    else
        question = QStringLiteral("Are you sure you want to delete #End of Subroutine ?");
    if (!confirmed(question))
        return;

    // Nothing would be left of the program, so it is started anew and no row is removed here.
    if (s_.StatementCount == 1 || (s_.StatementCount == 2 && row.contains(W("#Repeat")))) {
        hooks_.newProgram();
        return;
    }
    // Worked out while the title is still in the list, since R and subHeader are compared as
    // positions in the same list.
    const int subHeader = list_.findContaining(W("--- Subroutine(s) ----"));
    const bool wholeSubroutine = row.contains(W("#Subroutine")) && subHeader >= 0 && subHeader < R;
    if (row.contains(W("#End Repeat")))
        s_.RepeatOpen = 0;
    // The title goes first, and from here on R is the row that followed it. The tests below use
    // the copy in row.
    list_.remove(R);
    for (ImportTable table : {ImportTable::Modules, ImportTable::Programs})
        if (IsImportRow(row, table))
            RemoveImportEntry(s_, list_, R, table);

    if (wholeSubroutine) {
        deleteSubroutine(R);
        rebuild();
        return;
    }
    // The statement had no continuation rows: its title was all there was to remove.
    if (sel.run == 1 && isTitle(list_.text(R))) {
        rebuild();
        return;
    }

    // The rows now at R go one after another: the statement's continuation
    // rows, and further selected statements with theirs.
    int further = sel.run - 1;
    // Blank rows are stepped over only while selected rows are still owed, and at most as many as
    // that. With one title selected, further is 0 and the first blank row ends the loop.
    int passed = 0;
    int pos = R;
    while (pos < list_.count()) {
        const QString next = list_.text(pos);
        if (next.isEmpty()) {
            if (pos >= 1 && list_.text(pos - 1).contains(W("-- Configuration --"))) {
                // The configuration section is empty now: its header goes too.
                list_.remove(pos);
                // The lower row is removed first, so that pos - 1 still points at the header.
                list_.remove(pos - 1);
                break;
            }
            if (passed >= further)
                break;
            ++passed;
            ++pos;
            continue;
        }
        if (isSectionRow(next)) {
            if (further <= 0)
                break;
            ++pos;
            continue;
        }
        // Read before the removal, after which pos is the next row. Only selected rows count
        // against further; a statement's unselected rows go without being counted.
        const bool wasSelected = list_.isSelected(pos);
        list_.remove(pos);
        if (wasSelected)
            --further;
        // Stopping at a title alone keeps statements whole. With a title at row 4, its rows 5 and
        // 6, and rows 4 and 5 selected, further reaches 0 at row 5, yet row 6 goes too because the
        // next title is at 7.
        if (further <= 0 && pos < list_.count() && isTitle(list_.text(pos)))
            break;
    }
    s_.DeleteMode = 0;
    rebuild();
}

// Expects the "#Subroutine" title to be gone already, with R at the first row of the body. The
// caller does the rebuild.
void ListEditing::deleteSubroutine(int R)
{
    // The last subroutine takes the section header and the blank row above it along.
    if (R >= 2 && isSubHeader(list_.text(R - 1)) && list_.findContaining(W("#Subroutine"), R) < 0) {
        // Removed from the bottom up, then R follows the body. With the blank row at 19, the
        // header at 20 and R = 21, the body starts at 19 afterwards.
        list_.remove(R - 1);
        list_.remove(R - 2);
        R -= 2;
    }
    while (list_.count() > 2 && R < list_.count()) {
        // The text is kept because the row is removed before it is tested, so that the end row
        // goes along with the body.
        const QString row = list_.text(R);
        list_.remove(R);
        if (!endsSubroutine(row))
            continue;
        if (R < list_.count() && list_.text(R).isEmpty())
            list_.remove(R);
        // Selected subroutines that follow go the same way.
        if (!(R < list_.count() && list_.isSelected(R) && list_.text(R).contains(W("#Subroutine"))))
            break;
        // Taking this title restores the state the loop began with: R is at the first row of the
        // next body.
        list_.remove(R);
    }
}

// One question covers the whole run. Reaching a header widens the deletion to its section, or to
// the program for the main header, and ends the command.
void ListEditing::deleteOther(const Selection& sel)
{
    const QString first = list_.text(sel.R);
    const QString question = sel.run == 1 ? EditingText::deleteQuoted(first)
                                          : EditingText::deleteCount(sel.run, QStringLiteral(" items"));
    if (!confirmed(question))
        return;

    int R = sel.R;
    int left = sel.run;
    while (true) {
        const QString row = list_.text(R);
        if (row.contains(W("Main Program"))) {
            hooks_.newProgram();
            return;
        }
        if (isSubHeader(row)) {
            // Every subroutine goes, with the blank row above the header.
            const int from = qMax(0, R - 1);
            while (list_.count() > from)
                list_.remove(from);
            rebuild();
            return;
        }
        if (isConfigHeader(row)) {
            // The section is taken to run from row 0 to the first blank row; that blank row goes
            // after the loop.
            while (list_.count() > 0 && !list_.text(0).isEmpty())
                list_.remove(0);
            list_.remove(0);
            rebuild();
            return;
        }
        list_.remove(R);
        if (R >= list_.count()) {
            rebuild();
            return;
        }
        const QString aboveGap = list_.text(R - 1);
        // After the removal the row above and the row now at R are neighbours. The end of a
        // subroutine and the section rows may stand directly above a title without having lost
        // anything, so they are left out.
        if (R >= 1 && isTitle(aboveGap) && isTitle(list_.text(R)) && !aboveGap.contains(W("#End of Subroutine"))
            && !isSectionRow(aboveGap)) {
            // Its statement had no other row: the title goes too.
            list_.remove(R - 1);
            rebuild();
            return;
        }
        if ((list_.text(R).isEmpty() && list_.count() < 6) || list_.count() == 2) {
            hooks_.newProgram();
            return;
        }
        if (--left <= 0) {
            rebuild();
            return;
        }
        // The search starts at R itself, because the row below has just moved up there.
        int next = R;
        while (next < list_.count() && !list_.isSelected(next))
            ++next;
        if (next >= list_.count()) {
            rebuild();
            return;
        }
        R = next;
    }
}
