/*
 * Places a routine's end in the program list in one of three ways: inserted, in place of the
 * selected row, or appended. View Code leaves before any of them. The checks come before the list
 * is touched, then the row goes in, and FinishStatement is told that the rows are already there.
 * Only an append then takes the routine off the stack of open ones.
 */
#include "instructions/flow/dialogs/RoutineEndDialog.h"

#include "instructions/flow/Routines.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QRadioButton>

using W = QLatin1String;

namespace {

// Both boxes carry no title.
void untitledMessage(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, QString());
}

// A needle that is not found gives a negative index, which must not pass as a row above `last`.
bool rowsUpToContain(const ProgramList& list, int last, QLatin1String needle)
{
    const int found = list.findContaining(needle);
    return found >= 0 && found <= last;
}

}  // namespace

std::vector<QRadioButton*> RoutineEndDialog::addEndOptions(const QString& frameCaption, const QStringList& captions,
                                                           int width)
{
    // The frame's height follows the number of captions, 330 for an option and 300 for the title
    // and margin: six captions give 2280.
    auto* frame = addFrame(QStringLiteral("Frame1"), frameCaption, {120, 60, width, 300 + 330 * int(captions.size())});
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(QStringLiteral("endOpt(%1)").arg(i));
        PlaceTwips(option, 240, 270 + 330 * i, width - 360, 300);
        endOpt_.push_back(option);
    }
    return endOpt_;
}

int RoutineEndDialog::chosenOption() const
{
    for (std::size_t i = 0; i < endOpt_.size(); ++i)
        if (endOpt_[i]->isChecked())
            return int(i);
    // Callers get -1 when no button is checked; both dialogs check one in their constructors.
    return -1;
}

bool RoutineEndDialog::routineOpen() const
{
    const ProgramState& s = state();
    if (s.SubSectionUsed != 99)
        return false;
    // Openings count up and ends count down, so two "#Subroutine" rows with one end leave 1 and a
    // routine is open. An end row must also contain a full stop, and both spellings of "End of"
    // count.
    int open = 0;
    for (const QString& row : model().list().rows()) {
        if (row.contains(W("#Subroutine")))
            ++open;
        else if (row.contains(u'.') && (row.contains(W("#End of")) || row.contains(W("#End Of"))))
            --open;
    }
    return open != 0;
}

void RoutineEndDialog::finishEnd(const QString& row, const QString& code, bool selectLastRow)
{
    ProgramState& s = state();
    ProgramList& list = model().list();
    DoneStatement done;
    done.record.InstType = Routines::EndKind;
    done.record.NumLines = 1;
    done.record.StmtText = row;
    done.record.CmdText = code;
    done.rows = {row};
    done.formName = objectName();
    if (s.ViewCodeMode == -1) {
        finishStatement(done);
        return;
    }
    // The modes use -1 for on. Insert wins when both are set, and with neither set the row is
    // appended.
    const bool inserting = s.InsertMode == -1;
    const bool modifying = !inserting && s.ModifyMode == -1;
    // A modify skips this check because the row it replaces is already an end: in a finished
    // program the openings and ends balance, and the edit would otherwise be refused.
    if (!modifying && !routineOpen()) {
        untitledMessage(QStringLiteral("You have to add a subroutine statement first then add subroutine END statement !!!"));
        return;
    }
    if (inserting) {
        // The insertion point counts as inside the main program when the "Main Program" row lies
        // at or above it. A refusal also drops the insertion point and closes the dialog.
        if (!rowsUpToContain(list, s.InsertRow, W("Main Program"))) {
            untitledMessage(QStringLiteral("This module can be inserted to main program only!"));
            s.InsertPointSet = 0;
            close();
            return;
        }
        if (!model().RowRoomLeft(1))
            return;
        list.insert(s.InsertRow, row);
    } else if (modifying) {
        if (!model().modifyTargetHolds())
            return;
        // The new row goes in first and pushes the old one down, so the old one is removed at the
        // next index: for row 8 the new text stands at 8 and the old text leaves from 9.
        list.insert(s.SelectedRow, row);
        list.remove(s.SelectedRow + 1);
        list.setSelected(s.SelectedRow, true);
        s.ModifiedRow = -1;
    } else {
        if (!model().RowRoomLeft(1))
            return;
        list.append(row);
    }
    const bool appended = !inserting && !modifying;
    if (model().FinishStatement(done, DoneOption::RowsPlaced) == DoneOutcome::StayOpen)
        return;
    // The layer count and the routine stack describe the same nesting and must drop together,
    // after the statement has been accepted.
    if (appended) {
        // The routine the end closes is no longer open; an insert or a
        // modify has had the stack from its rebuild.
        --s.CurLayer;
        s.popRoutine();
        if (selectLastRow)
            list.setListIndex(list.count() - 1);
    }
    close();
}
