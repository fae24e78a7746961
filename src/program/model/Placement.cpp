// Placing the rows of a new or changed one-row statement: Addtolist for the
// main program and the subroutines, addtocfg for the configuration section.
#include "core/platform/MessageBox.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "program/model/EditorMessages.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace {

bool isEndOrSubroutine(qint16 kind)
{
    // These kinds may stand right below the subroutine header, and after a closed subroutine they
    // are appended instead of going back to the main program.
    return kind == 300 || kind == 307;
}

// Whether one of the rows 0 to `last` contains `needle`.
bool rowsUpToContain(const ProgramList& list, int last, QLatin1String needle)
{
    const int found = list.findContaining(needle);
    return found >= 0 && found <= last;
}

}  // namespace

void ProgramModel::message(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, EditorText::Title);
}

bool ProgramModel::askRepeatQuestion(int loop)
{
    return MsgBox(EditorText::repeatQuestion(loop), MsgButtons::YesNo, MsgIcon::Question, EditorText::Title)
        == MsgResult::Yes;
}

bool ProgramModel::StatementRoomLeft()
{
    // A replacement does not raise the statement count, so it may still use a cell at or above
    // kStatementLimit, as long as it is below kStatementCells.
    const bool replaces = state_.ModifyMode == -1 || state_.ViewCodeMode == -1;
    if (state_.StatementCount < kStatementLimit || (replaces && state_.StatementCount < kStatementCells))
        return true;
    message(EditorText::StatementTableFull);
    return false;
}

bool ProgramModel::RowRoomLeft(int rowsToAdd)
{
    // A change that adds no rows passes 0 and still succeeds when the list is exactly full.
    if (list_.count() + rowsToAdd <= kRowLimit)
        return true;
    message(EditorText::ListFull);
    return false;
}

bool ProgramModel::PlaceNewStatement()
{
    if (state_.ViewCodeMode == -1) {
        seleEdit();
        return true;
    }
    // The new record waits in the cell at StatementCount, not yet counted, so it has to be filled
    // before this call. Its layer picks the section.
    if (state_.ProgStatements.at(state_.StatementCount).Layer == -1)
        return addtocfg();
    return Addtolist();
}

void ProgramModel::countMultiLineStatement()
{
    // "6" is the answer AddMultLinToLis leaves when rows went into an open loop; the count is then
    // not raised here.
    if (state_.RepeatAnswer == QLatin1String("6")) {
        seleEdit();
        return;
    }
    ++state_.StatementCount;
    viewProg();
}

bool ProgramModel::modifyTargetHolds()
{
    // With no remembered row the current selection stands. Otherwise the row must still hold the
    // remembered text, and SelectedRow is set back to it, so callers have to run this before they
    // use SelectedRow.
    if (state_.ModifiedRow < 0)
        return true;
    if (list_.text(state_.ModifiedRow) != state_.ModifiedRowText) {
        message(EditorText::ModifiedRowChanged);
        return false;
    }
    state_.SelectedRow = state_.ModifiedRow;
    return true;
}

ProgramModel::LastRow ProgramModel::examineLastRow() const
{
    LastRow last;
    int row = list_.count() - 1;
    // One empty row at the end is passed over, so the row above it decides where the next
    // statement goes. An empty list returns the defaults.
    if (row >= 0 && list_.text(row).isEmpty())
        --row;
    if (row < 0)
        return last;
    last.text = list_.text(row);
    last.atEndOfMain = last.text.contains(Rows::MainEnd);
    last.closedSub = WordSearch::Holds(last.text, W("#End of")) && WordSearch::Holds(last.text, W("Subroutine"));
    return last;
}

// Places the waiting record's row in three stages: checks that may refuse, a subroutine section if
// one is needed, then the row itself by insert, modify or append. Afterwards the record is either
// counted or left to seleEdit.
bool ProgramModel::Addtolist()
{
    ProgramState& s = state_;
    if (s.StatementCount < 0 || s.StatementCount >= kStatementCells)
        return false;
    const ProgStatement& S = s.ProgStatements.at(s.StatementCount);
    const QString& row = S.StmtText;
    const int loop = s.NextRepeatNo - 1;
    const bool inserting = s.InsertMode == -1;
    const bool modifying = !inserting && s.ModifyMode == -1;

    // Refusals come first, so that a refused statement leaves the list as it was.
    if (inserting) {
        if (!rowsUpToContain(list_, s.InsertRow, W("Main Program"))) {
            message(EditorText::NotToConfigurationAddtolist);
            s.InsertPointSet = 0;
            return false;
        }
        if (!WordSearch::Holds(row, W("#End Repeat")) && list_.text(s.InsertRow - 1).contains(W("- Subroutine(s) ---"))
            && !isEndOrSubroutine(S.InstType)) {
            message(EditorText::NotToThisLine);
            return false;
        }
    }
    bool subHeaderFound = false;
    if (s.SubSectionUsed == 99)
        subHeaderFound = list_.findContaining(W("--- Subroutine(s) ----")) >= 0;
    const bool createSection = !subHeaderFound && !s.SubStack.isEmpty();
    // An empty list needs four rows: main header, main end, a blank and the subroutine header. Any
    // other list needs only the last two. They are counted here so that the section is never begun
    // without room for the statement.
    const int sectionRows = createSection ? (list_.count() == 0 ? 4 : 2) : 0;
    if (!RowRoomLeft(sectionRows + (modifying ? 0 : 1)))
        return false;
    if (modifying && !modifyTargetHolds())
        return false;

    if (createSection) {
        if (list_.count() == 0) {
            list_.append(Rows::MainHeader);
            list_.append(Rows::MainEnd);
        }
        list_.append(QString());
        list_.append(Rows::SubHeader);
    }

    int R = 0;
    bool appendedAtEnd = false;
    QString examined;
    if (inserting) {
        if (WordSearch::Holds(row, W("#End Repeat"))) {
            // The end row goes one below the insert row: with InsertRow still 5, "#Repeat" stands
            // at 5 and its end goes to 6.
            list_.insert(s.InsertRow + 1, row);
            s.InsertAtRepeat = 0;
        } else {
            list_.insert(s.InsertRow, row);
        }
    } else if (modifying) {
        // The new row pushes the old one down to SelectedRow + 1, where it is removed. An inserted
        // row starts unselected, so the selection has to be set again.
        list_.insert(s.SelectedRow, row);
        list_.remove(s.SelectedRow + 1);
        list_.setSelected(s.SelectedRow, true);
        s.ModifiedRow = -1;
    } else {
        const LastRow last = examineLastRow();
        examined = last.text;
        const bool emptyList = list_.count() == 0;
        const bool endRepeat = WordSearch::Holds(row, W("#End Repeat"));
        const auto rebuildHere = [this, &s] {
            seleEdit();
            // Makes up for the increment near the end of this method: if seleEdit leaves 12, this
            // gives 11 and the increment restores 12.
            --s.StatementCount;
        };
        if (S.InstType != 203 && !last.closedSub) {
            if (emptyList) {
                list_.insert(0, row);
            } else if (last.atEndOfMain) {
                const int L = list_.count();
                if (s.RepeatOpen == -1 && !endRepeat) {
                    if (askRepeatQuestion(loop)) {
                        // With 10 rows the main end is at 9 and the loop's end at 8, so L - 2 puts
                        // the row inside the loop, while L - 1 puts it after the loop.
                        list_.insert(L - 2, row);
                        if (!WordSearch::Holds(row, W("#Repeat")))
                            rebuildHere();
                    } else {
                        list_.insert(L - 1, row);
                        s.RepeatOpen = 0;
                    }
                } else if (endRepeat && s.RepeatOpen == -1) {
                    // Closes a nested loop: its "#Repeat" went in at 8 of 10 rows, which makes 11,
                    // so L - 2 is 9, between that row and the outer loop's end.
                    list_.insert(L - 2, row);
                    rebuildHere();
                } else {
                    list_.insert(L - 1, row);
                    s.RepeatOpen = 0;
                }
            } else if (isEndOrSubroutine(S.InstType)) {
                list_.append(row);
                appendedAtEnd = true;
            } else if (s.RepeatOpen == -1) {
                if (askRepeatQuestion(loop)) {
                    // In a subroutine still being written no main end follows, so the loop's end
                    // is the last row and one step up is enough.
                    list_.insert(list_.count() - 1, row);
                    rebuildHere();
                } else {
                    list_.append(row);
                    s.RepeatOpen = 0;
                }
            } else {
                list_.append(row);
                s.RepeatOpen = 0;
                appendedAtEnd = true;
            }
        } else if (last.atEndOfMain || (last.closedSub && !isEndOrSubroutine(S.InstType))) {
            // The list ends elsewhere or the kind is placed apart, so the main program's end is
            // looked up. R is the place before it, and R - 1 is inside a loop that ends there.
            R = list_.findContaining(Rows::MainEnd);
            if (s.RepeatOpen == -1 && !endRepeat) {
                if (askRepeatQuestion(loop)) {
                    list_.insert(R - 1, row);
                    rebuildHere();
                } else {
                    list_.insert(R, row);
                    s.RepeatOpen = 0;
                }
            } else {
                list_.insert(endRepeat && s.RepeatOpen == -1 ? R - 1 : R, row);
            }
            list_.setSelected(R, true);
            s.SelectedRow = qint16(R);
        } else {
            // Left for this branch are an end or subroutine kind after a closed subroutine, and
            // kind 203 when the last row is neither the main end nor a subroutine's end.
            list_.append(row);
        }
    }

    if (s.InsertPointSet == -1 || s.InsertMode == -1)
        list_.setListIndex(s.SelectedRow + R + 1);
    // A row placed after a closed subroutine stands in the middle of the list, and the old last
    // row's text shows that case. Raising the count alone fits only a statement that comes last in
    // its order.
    if (s.ModifyMode == -1 || s.InsertMode == -1 || WordSearch::Holds(examined, W("Subroutine"))) {
        seleEdit();
    } else {
        ++s.StatementCount;
        viewProg();
    }
    if (appendedAtEnd && s.ModifyMode != -1 && s.InsertMode != -1 && s.InsertPointSet != -1) {
        // An inserted "#Repeat" keeps the insert modes, because its "#End Repeat" must still go to
        // the same place. The search for "#Repeat" does not match "#End Repeat".
        list_.setListIndex(list_.count() - 1);
    } else if (!(inserting && WordSearch::Holds(row, W("#Repeat")))) {
        s.InsertMode = 0;
        s.ModifyMode = 0;
        s.InsertPointSet = 0;
    }
    return true;
}

// Splits the text into one or two rows, makes the checks that may refuse, places the rows, and
// then adds the section headers if the list has no configuration header on top.
bool ProgramModel::addtocfg()
{
    ProgramState& s = state_;
    if (s.StatementCount < 0 || s.StatementCount >= kStatementCells)
        return false;
    const QString& text = s.ProgStatements.at(s.StatementCount).StmtText;

    // The two-row motor statement: its title through the first "." after the
    // first "#", then its continuation row from the "~".
    QStringList rows;
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde >= 0) {
        const qsizetype hash = qMax<qsizetype>(0, text.indexOf(u'#'));
        const qsizetype dot = text.indexOf(u'.', hash);
        // For "#Configure Motor X.  ~Motor OFF" the hash is at 0 and the dot at 18, so 19
        // characters form the title, and the part from "~" becomes the indented second row.
        rows << Basic::Trim(text.mid(hash, dot < 0 ? -1 : dot - hash + 1))
             << Rows::Indent + Basic::Trim(text.mid(tilde));
    } else {
        rows << text;
    }
    const bool twoRows = rows.size() == 2;
    const bool inserting = s.InsertMode == -1;
    const bool modifying = !inserting && s.ModifyMode == -1;

    if (inserting && rowsUpToContain(list_, s.InsertRow, W("Main Program"))) {
        message(EditorText::NotToMainAndSubroutine);
        s.InsertPointSet = 0;
        return false;
    }
    // The three rows are the configuration header, a blank and the main header. A two-row
    // statement in a list without them asks for 5 rows; a modification asks for at most 1.
    const int headerRows = modifying || list_.text(0).contains(W("--- Configuration --")) ? 0 : 3;
    if (!RowRoomLeft(int(rows.size()) - (modifying ? 1 : 0) + headerRows))
        return false;
    if (modifying && !modifyTargetHolds())
        return false;

    // Rows placed or removed keep the map of every row to its record, so that
    // the rows after them still find theirs before the next rebuild.
    const qint16 cell = s.StatementCount;
    const auto insertRow = [this, &s](int at, const QString& text, qint16 mapped) {
        list_.insert(at, text);
        InsertMappedRow(s, at, mapped);
    };
    const auto removeRow = [this, &s](int at) {
        list_.remove(at);
        RemoveMappedRow(s, at);
    };
    int B = 0;
    if (inserting) {
        for (int i = 0; i < rows.size(); ++i)
            insertRow(s.InsertRow + i, rows.at(i), cell);
    } else if (modifying) {
        const int at = s.SelectedRow;
        // The selected row may be either half of a two-row motor statement, so its neighbours tell
        // which half it is and which other row must go too.
        const bool aboveIsTitle = list_.text(at - 1).contains(W("#Configure Motor"));
        const bool belowIsContinuation = list_.text(at + 1).contains(W("Motor OFF"));
        if (twoRows) {
            list_.insert(at, rows.at(0));
            list_.insert(at + 1, rows.at(1));
            list_.remove(at + 2);
            // If the old pair is at 4 and 5 with 5 selected, the new rows go to 5 and 6, the old
            // second row is removed at 7 and the old title at 4, leaving the new pair at 4 and 5.
            if (aboveIsTitle)
                list_.remove(at - 1);
            else if (belowIsContinuation)
                list_.remove(at + 2);
        } else if (aboveIsTitle) {
            // The same index twice: once the title is gone, its second row has moved up into its
            // place.
            list_.remove(at - 1);
            list_.remove(at - 1);
            list_.insert(at - 1, rows.at(0));
        } else if (belowIsContinuation) {
            list_.remove(at);
            list_.remove(at);
            list_.insert(at, rows.at(0));
        } else {
            list_.replace(at, rows.at(0));
        }
        list_.setSelected(s.SelectedRow, true);
        s.ModifiedRow = -1;
    } else {
        const int L = list_.count();
        B = int(list_.rows().indexOf(QString()));
        if (B < 0)
            B = L;
        if (L == 0) {
            for (int i = 0; i < rows.size(); ++i)
                insertRow(i, rows.at(i), cell);
        } else if (L == B + 2) {
            removeRow(list_.count() - 1);
            removeRow(list_.count() - 1);
            removeRow(0);
            for (const QString& r : rows)
                insertRow(list_.count(), r, cell);
        } else {
            int M = list_.findContaining(W("Main Program"));
            if (M < 0)
                M = L;
            // The main header on top means there is no configuration section yet. It is taken off
            // here, and the header step below puts it back under the new rows.
            if (M == 0) {
                removeRow(0);
                for (int i = 0; i < rows.size(); ++i)
                    insertRow(i, rows.at(i), cell);
            } else {
                // M - 1 is the blank above the main header: with the header at 7 the rows start at
                // 6 and push the blank down.
                for (int i = 0; i < rows.size(); ++i)
                    insertRow(M - 1 + i, rows.at(i), cell);
            }
        }
    }

    // A modified row stays where it stands, in the sections the list has: one
    // standing in the main program gets no configuration header above it.
    if (!modifying && !list_.text(0).contains(W("--- Configuration --"))) {
        // Header and blank rows are mapped to -1 because they have no record.
        insertRow(0, Rows::ConfigHeader, -1);
        int k = list_.count();
        // Row 1 holds the section's first statement, so the search starts below it. For a single
        // one-row statement nothing is found, k is 2, and the blank and main header go to 2 and 3.
        for (int r = 2; r < list_.count(); ++r) {
            if (list_.text(r).startsWith(u'#')) {
                k = r;
                break;
            }
        }
        insertRow(k, QString(), -1);
        insertRow(k + 1, Rows::MainHeader, -1);
    }

    if (s.ModifyMode == -1 || s.InsertMode == -1) {
        seleEdit();
        s.ModifyMode = 0;
        s.InsertMode = 0;
        s.InsertPointSet = 0;
    } else {
        // B is where the first blank stood before placing, which is where a statement added above
        // that blank now stands.
        s.SelectedRow = qint16(B);
        ++s.StatementCount;
        viewProg();
    }
    return true;
}
