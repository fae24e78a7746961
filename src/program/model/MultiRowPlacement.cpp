// Placing the rows of a multi-row dialog one at a time, as each row is added.
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "program/model/CodeLines.h"
#include "program/model/EditorMessages.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

using W = QLatin1String;

namespace {

// The first word of a row: up to its first blank (all but the last character
// when it has none), trimmed; a word beginning with an axis letter counts as
// lower case.
QString firstWord(const QString& row)
{
    const qsizetype blank = row.indexOf(u' ');
    QString word = Basic::Trim(blank >= 0 ? row.left(blank) : row.left(qMax<qsizetype>(0, row.size() - 1)));
    // Lower case makes an axis word fail the upper-case test in isSourceRow: "X#(1) 5" gives
    // "x#(1)" and so stays a statement row.
    if (!word.isEmpty() && QStringLiteral("XYZW").contains(word.front()))
        word = word.toLower();
    return word;
}

// A row the user typed as controller code rather than a statement row.
bool isSourceRow(const QString& title, const QString& cmdLine)
{
    // The title alone decides here, whatever the row holds, even when it is empty.
    if (WordSearch::Holds(title, W("#Import module -")))
        return true;
    if (cmdLine.isEmpty())
        return false;
    const bool hash = cmdLine.contains(u'#');
    const bool tilde = cmdLine.contains(u'~');
    if (!hash && !tilde)
        return true;
    if (hash && !tilde) {
        // With "#" but no "~", an upper-case first word means controller code: "MG #1" is a source
        // row, while "PRINT #1" is excluded by name.
        const QString word = firstWord(cmdLine);
        return word == word.toUpper() && word != W("PRINT");
    }
    return false;
}

bool rowsUpToContain(const ProgramList& list, int last, QLatin1String needle)
{
    // The first hit is enough: if it lies below `last`, no earlier row can match. Row `last`
    // itself counts.
    const int found = list.findContaining(needle);
    return found >= 0 && found <= last;
}

}  // namespace

void ProgramModel::addImportMod(const QString& cmdLine, int linenum)
{
    const QStringList rows = codeLinesAsRows(cmdLine);
    // Each line goes one row below the previous one, which keeps their order. A refused insert
    // selects nothing, so a row already standing there is not marked by mistake.
    for (int n = 0; n < rows.size(); ++n) {
        if (list_.insert(linenum + n, rows.at(n)))
            list_.setSelected(linenum + n, true);
    }
}

// Called once for each row of a dialog. It inserts at the insert point, replaces the modified row,
// or adds at the end of the section in work, and puts the title above the first row only. A
// refusal returns false before this call has changed the list.
bool ProgramModel::AddMultLinToLis(const QString& title, const QString& cmdLine, const QString& formName)
{
    ProgramState& s = state_;
    const bool source = isSourceRow(title, cmdLine);
    // The form name remembered from the last placed row tells a first row from a further one,
    // which goes in without a title.
    const bool formChanged = formName != s.LastMultiLineForm || s.LastMultiLineForm.isEmpty();
    bool newStatement = formChanged || source;
    if (s.InsertMode == -1 && formName == W("frmProgFlowTpt"))
        newStatement = true;
    // Source text may split into several rows, so the room check counts them all beforehand.
    const int rowCount = source ? int(codeLinesAsRows(cmdLine).size()) : 1;

    if (s.InsertMode == -1 && s.InsertPointSet == -1) {
        // Without a main program header at or above the insert row, that row lies in the
        // configuration section.
        if (!rowsUpToContain(list_, s.InsertRow, W("Main Program"))) {
            message(EditorText::NotToConfigurationMultiRow);
            s.InsertPointSet = 0;
            return false;
        }
        if (list_.text(s.InsertRow - 1).contains(W("- Subroutine(s) ---"))) {
            message(EditorText::NotToThisLine);
            return false;
        }
        if (!RowRoomLeft((newStatement ? 1 : 0) + rowCount))
            return false;
        if (newStatement) {
            list_.insert(s.InsertRow, title);
            list_.setSelected(s.InsertRow, true);
            list_.setListIndex(s.InsertRow + 1);
        }
        if (source) {
            addImportMod(cmdLine, s.InsertRow + 1);
        } else {
            list_.insert(s.InsertRow + 1, cmdLine);
            list_.setSelected(s.InsertRow + 1, true);
            list_.setListIndex(s.InsertRow + 2);
            // Moves on so that the next row lands below this one: with InsertRow 10 the title goes
            // to 10 and the row to 11, InsertRow becomes 11, and the next row goes to 12.
            ++s.InsertRow;
        }
    } else if (s.ModifyMode == -1 && s.InsertMode == -1) {
        if (!RowRoomLeft((source ? 1 : 0) + rowCount))
            return false;
        if (source) {
            list_.insert(s.InsertRow, title);
            list_.setSelected(s.InsertRow, true);
            list_.setListIndex(s.InsertRow + 1);
            addImportMod(cmdLine, s.InsertRow + 1);
        } else {
            list_.insert(s.InsertRow, cmdLine);
            list_.setSelected(s.InsertRow, true);
            list_.setListIndex(s.InsertRow + 1);
        }
    } else if (s.ModifyMode == -1) {
        if (!modifyTargetHolds())
            return false;
        list_.replace(s.SelectedRow, cmdLine);
        list_.setSelected(s.SelectedRow, true);
        // Remembers the new text, since modifyTargetHolds compares against it when the next row
        // comes; the old text would make that row be refused.
        s.ModifiedRow = s.SelectedRow;
        s.ModifiedRowText = cmdLine;
    } else {
        const LastRow last = examineLastRow();
        const bool emptyList = list_.count() == 0;
        if (last.closedSub) {
            if (!RowRoomLeft((formChanged ? 1 : 0) + 1))
                return false;
            s.CurLayer = 0;
            // After a closed subroutine the row belongs to the main program, so it goes in before
            // that program's end row, or at the end of the list if there is none.
            int R = list_.findContaining(Rows::MainEnd);
            if (R < 0)
                R = list_.count();
            if (formChanged)
                list_.insert(R++, title);
            list_.insert(R, cmdLine);
            list_.setSelected(R, true);
            list_.setListIndex(R);
            s.SelectedRow = qint16(R - 1);
        } else {
            if (!RowRoomLeft((newStatement ? 1 : 0) + rowCount))
                return false;
            // Rows that follow a statement of a list without a subroutine section
            // (the first statement of an empty program) are main-program rows.
            const bool subroutineSection = list_.findContaining(W("--- Subroutine(s) ----")) >= 0;
            if (!emptyList)
                s.CurLayer = last.atEndOfMain || !subroutineSection ? 0 : 1;
            if (newStatement) {
                const int L = list_.count();
                bool yes = false;
                if (emptyList) {
                    list_.insert(0, title);
                } else if (s.RepeatOpen == -1 && askRepeatQuestion(s.NextRepeatNo - 1)) {
                    yes = true;
                    // The answer is kept in the state, so later rows of the same dialog go into
                    // the loop without asking again.
                    s.RepeatAnswer = QStringLiteral("6");
                    list_.insert(last.atEndOfMain ? L - 2 : L - 1, title);
                    seleEdit();
                } else {
                    s.RepeatAnswer.clear();
                    list_.insert(last.atEndOfMain ? L - 1 : L, title);
                }
                if (!emptyList && !yes) {
                    s.RepeatOpen = 0;
                    s.RepeatAnswer.clear();
                }
            }
            // Counted again because the title is now in the list. In a loop with the main end
            // last, 9 rows put the title at 7; the count is then 10 and the row goes to 8, right
            // below it.
            const int L = list_.count();
            const bool intoLoop = s.RepeatAnswer == W("6");
            int at = L;
            if (L == 1)
                at = 1;
            else if (last.atEndOfMain)
                at = intoLoop && !source ? L - 2 : L - 1;
            else
                at = intoLoop && !source ? L - 1 : L;
            // A row placed outside the loop ends the open repeat, so later statements no longer
            // raise the question.
            if (L != 1 && !intoLoop && !source)
                s.RepeatOpen = 0;
            if (source) {
                addImportMod(cmdLine, at);
            } else {
                list_.insert(at, cmdLine);
            }
            list_.setSelected(L, true);
            list_.setListIndex(L);
            s.SelectedRow = qint16(at);
        }
    }

    // Set only on success: after a refused first row the next try still counts as a form change
    // and gets its title.
    s.LastMultiLineForm = formName;
    if (s.InsertPointSet == -1 || s.InsertMode == -1)
        list_.setListIndex(s.SelectedRow + 1);
    return true;
}
