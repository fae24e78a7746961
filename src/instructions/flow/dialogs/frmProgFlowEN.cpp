/*
 * Chooses which kind of routine end to write and passes it to the shared finishEnd. The first
 * dialog limits its options to those that suit the routine being closed; its
 * communication-interrupt option leads on to the second dialog, which asks for the exact form of
 * return. ComintHandover in the program state records that step, so that the first dialog's unload
 * does not discard the second. The second dialog may also exist hidden beforehand, when a loader
 * has filled it.
 */
#include "instructions/flow/dialogs/frmProgFlowEN.h"

#include "instructions/flow/Routines.h"
#include "program/model/ProgramModel.h"

#include <QRadioButton>

using namespace Routines;

frmProgFlowEN::frmProgFlowEN(ProgramModel& model)
    : RoutineEndDialog(QStringLiteral("frmProgFlowEN"), QStringLiteral("End"), {7212, 3264}, QString(), model)
{
    addEndOptions(QStringLiteral(" Define End "),
                  {QStringLiteral("End of Subroutine"),
                   QStringLiteral("End of Error or Limit Subroutine and Clear Interrupt Trippoint"),
                   QStringLiteral("End of Interrupt Subroutine (ININT) and Clear Interrupt Trippoint"),
                   QStringLiteral("End of Interrupt Subroutine (COMINT)"),
                   QStringLiteral("End of Interrupt Subroutine (ININT) and Restores Trippoint "),
                   QStringLiteral("End of Error or Limit Subroutine and Restores Trippoint")},
                  6975);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 1200, 2460, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2880, 2460, 1335, 375);
    addHelpButton(4560, 2460, 1335, 375);
    // A new end closes the innermost open routine, so that routine sets the starting offer; a
    // loader may replace it through setEnd.
    offerFor(state().innermostRoutine());
}

// Enables the options that fit the digit and checks the suggested one. The digit is kept because
// btnDone_Click needs it to word the row.
void frmProgFlowEN::offerFor(int digit)
{
    digit_ = digit;
    const EndChoice choice = EndChoiceFor(digit);
    for (int i = 0; i < EndOptions; ++i)
        endOpt_[std::size_t(i)]->setEnabled(choice.enabled[i]);
    endOpt_[std::size_t(choice.selected)]->setChecked(true);
    endOpt_[std::size_t(choice.selected)]->setFocus();
}

void frmProgFlowEN::setEnd(int option, int digit)
{
    // The offer comes first, since it checks an option of its own: if it suggests 0 and the row
    // holds 4, the second step moves the check to 4. With NoRoutine the constructor's offer
    // stands, and an option out of range changes nothing.
    if (digit != NoRoutine)
        offerFor(digit);
    if (option >= 0 && option < EndOptions)
        endOpt_[std::size_t(option)]->setChecked(true);
}

void frmProgFlowEN::btnDone_Click()
{
    const int option = chosenOption();
    if (option == ComintOption) {
        frmProgFlowENIT* comint = frmProgFlowENIT::Get(model());
        if (state().ViewCodeMode == -1) {
            // View Code shows the loaded choice's code and changes no row.
            const int chosen = comint->option();
            comint->deleteLater();
            // The statement is finished by this dialog, not by the second one, which is not shown
            // in View Code.
            finishEnd(ComintEndRow(chosen), ComintEndCode(chosen), false);
            return;
        }
        ShowInstructionDialog(comint);
        // The flag must be set before close(), because Form_Unload reads it to decide whether the
        // second dialog survives.
        state().ComintHandover = 1;
        // The second dialog's finishEnd still reads the insert and modify modes, so this unload
        // must not reset them.
        setUnloadKeeps(KeepEditModes | KeepActiveFormName);
        close();
        return;
    }
    // Passing true moves the list's selection to the new last row after an append; the
    // communication-interrupt ends pass false and leave it alone.
    finishEnd(EndRow(option, digit_), EndCode(option), true);
}

void frmProgFlowEN::Form_Unload()
{
    // The communication-interrupt end a loader left waiting goes with this
    // dialog unless it was handed over to.
    frmProgFlowENIT* waiting = frmProgFlowENIT::Loaded();
    // A visible second dialog is in use and is left alone; a hidden one would otherwise linger
    // with an old row's choice.
    if (state().ComintHandover != 1 && waiting && !waiting->isVisible())
        waiting->deleteLater();
    // Cleared on every unload, so one handover does not affect the next End dialog.
    state().ComintHandover = 0;
}

frmProgFlowENIT::frmProgFlowENIT(ProgramModel& model)
    : RoutineEndDialog(QStringLiteral("frmProgFlowENIT"), QStringLiteral("End of Interrupt Subroutine"), {7608, 2772},
                       QString(), model)
{
    addEndOptions(QStringLiteral("Define End of Interrupt Subroutine (COMINT)"),
                  {QStringLiteral("Return from #COMINT without restoring trippoint and interrupt"),
                   QStringLiteral("Return from #COMINT and restore interrupt without restoring trippoint"),
                   QStringLiteral("Return from #COMINTand restore trippoint without restoring interrupt"),
                   QStringLiteral("Return from #COMINT restoring trippoint and interrupt")},
                  7335);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 1440, 1860, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3120, 1860, 1335, 375);
    addHelpButton(4800, 1860, 1335, 375);
    // Starts with the first option checked, so DONE has a valid choice even when no loader sets
    // one.
    setOption(0);
}

void frmProgFlowENIT::setOption(int option)
{
    // An option out of range is ignored and the current check stays.
    if (option >= 0 && option < ComintEndOptions) {
        endOpt_[std::size_t(option)]->setChecked(true);
        endOpt_[std::size_t(option)]->setFocus();
    }
}

void frmProgFlowENIT::btnDone_Click()
{
    const int chosen = chosenOption();
    finishEnd(ComintEndRow(chosen), ComintEndCode(chosen), false);
}
