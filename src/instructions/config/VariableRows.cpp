/*
 * Places a finished statement's rows in the program list by one of three routes: before the
 * insertion row, over the rows of a modified statement, or appended to a section.
 * PlaceVariableRows picks the route from the editor modes in ProgramState, where -1 means on, and
 * insert mode wins over modify mode. It checks section and room before it touches the list, so a
 * refusal there leaves the list as it was. The append helpers find their place by the text of the
 * header and end rows.
 */
#include "instructions/config/VariableRows.h"

#include "core/platform/MessageBox.h"
#include "core/text/WordSearch.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

using W = QLatin1String;

namespace {

void InsertRows(ProgramList& list, int at, const QStringList& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        list.insert(at + int(i), rows.at(i));
}

// The bound is inclusive: with the header at row 5, an insertion row of 5 already counts as below
// it.
bool RowsUpToHold(const ProgramList& list, int last, QLatin1String needle)
{
    const int found = list.findContaining(needle);
    return found >= 0 && found <= last;
}

void AppendToConfiguration(ProgramList& list, const QStringList& rows)
{
    if (list.count() == 0) {
        InsertRows(list, 0, rows);
        return;
    }
    // The rows go in above the row that precedes the header: with the header at 6 they start at 5,
    // and old row 5 moves down to stay next to the header.
    const int main = list.findContaining(W("Main Program"));
    if (main > 0) {
        InsertRows(list, main - 1, rows);
        return;
    }
    if (main == 0) {
        list.insert(0, Rows::ConfigHeader);
        InsertRows(list, 1, rows);
        list.insert(1 + int(rows.size()), QString());
        return;
    }
    // No main program header: the rows go first, and the section rows are
    // completed around them.
    if (list.text(0).contains(W("--- Configuration --"))) {
        const int blank = int(list.rows().indexOf(QString()));
        InsertRows(list, blank < 0 ? list.count() : blank, rows);
        return;
    }
    InsertRows(list, 0, rows);
    list.insert(0, Rows::ConfigHeader);
    // The first "#" row from row 2 on, past the new header and the first new row, is taken as the
    // start of the main program. Without one, the blank and the main header close the list.
    int statement = list.count();
    for (int r = 2; r < list.count(); ++r)
        if (list.text(r).startsWith(u'#')) {
            statement = r;
            break;
        }
    list.insert(statement, QString());
    list.insert(statement + 1, Rows::MainHeader);
}

void AppendToProgram(const ProgramState& s, ProgramList& list, const QStringList& rows)
{
    const QString last = list.text(list.count() - 1);
    if (WordSearch::Holds(last, W("#End of")) && WordSearch::Holds(last, W("Subroutine"))) {
        // -1 from either test means the end of the list.
        const int end = s.SubroutineCreated == -1 ? list.findContaining(W("#End of Main Program")) : -1;
        InsertRows(list, end < 0 ? list.count() : end, rows);
    } else if (list.count() == 0 || !s.SubStack.isEmpty()) {
        InsertRows(list, list.count(), rows);
    } else {
        InsertRows(list, list.count() - 1, rows);
    }
}

// The new rows of a modified statement, with the old array row kept where
// the statement opened on its variable row gets no array row of its own.
QStringList ReplacementRows(const ProgramState& s, const QStringList& rows)
{
    QStringList replacement = rows;
    const bool newHasArray = rows.size() == 3 || (rows.size() == 2 && WordSearch::Holds(rows.at(1), W("array")));
    // The offset of the opened row within its statement: 0 is the title, 1 the first detail row.
    const int opened = s.SelectedRow - s.ModifiedFirstRow;
    if (!newHasArray && opened == 1 && s.ModifiedRows.size() > 2 && WordSearch::Holds(s.ModifiedRows.at(2), W("array")))
        replacement << s.ModifiedRows.at(2);
    return replacement;
}

}  // namespace

RowsPlacement PlaceVariableRows(ProgramModel& model, const QStringList& rows, bool configuration, bool appendOnly,
                       const QString& messageTitle)
{
    ProgramState& s = model.state();
    ProgramList& list = model.list();
    const bool inserting = !appendOnly && s.InsertMode == -1;
    const bool modifying = !appendOnly && !inserting && s.ModifyMode == -1;
    if (inserting) {
        const bool belowMain = RowsUpToHold(list, s.InsertRow, W("Main Program"));
        // Refuses both mismatches at once: configuration rows below the main header and program
        // rows above it. This runs before the test of InsertPointSet, and clearing that flag means
        // a row must be picked again.
        if (configuration == belowMain) {
            MsgBox(configuration ? QStringLiteral("This module cannot be inserted to main and subroutine program!")
                                 : QStringLiteral("This module cannot be inserted to configuration!"),
                   MsgButtons::Ok, MsgIcon::Information, messageTitle);
            s.InsertPointSet = 0;
            return RowsPlacement::Refused;
        }
        if (s.InsertPointSet != -1)
            return RowsPlacement::NothingPlaced;
        if (!model.RowRoomLeft(int(rows.size())))
            return RowsPlacement::Refused;
        InsertRows(list, s.InsertRow, rows);
        return RowsPlacement::Placed;
    }
    if (modifying)
        return model.ReplaceStatementRows(ReplacementRows(s, rows)) ? RowsPlacement::Placed : RowsPlacement::Refused;
    // The 3 covers the most section rows AppendToConfiguration can add: configuration header,
    // blank and main header.
    if (!model.RowRoomLeft(int(rows.size()) + 3))
        return RowsPlacement::Refused;
    if (configuration)
        AppendToConfiguration(list, rows);
    else
        AppendToProgram(s, list, rows);
    return RowsPlacement::Placed;
}
