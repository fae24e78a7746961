/*
 * Asks which communication statement is wanted and then gives way to that statement's own dialog.
 * It writes no row itself: DONE sets what the unloading is to keep, closes the chooser and shows
 * the dialog chosen, in this order.
 */
#include "instructions/config/dialogs/frmProgCfgCOMM.h"

#include "instructions/config/dialogs/frmProgCfgCC.h"
#include "instructions/config/dialogs/frmProgCfgCI.h"

#include <QRadioButton>

frmProgCfgCOMM::frmProgCfgCOMM(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgCfgCOMM"), QStringLiteral("Configure Communication"), {5088, 1920},
                        QStringLiteral("Configure Communication - Message"), model)
{
    endOpt_ = addOptionPair(QStringLiteral("Frame1"), QStringLiteral(" Configure Type "), {120, 60, 3255, 1215},
                            QStringLiteral("endOpt"),
                            {QStringLiteral("Communication Port 2"), QStringLiteral("Communication Interrupt")},
                            {240, 360, 2895, 315}, {0, 420});
    endOpt_[0]->setChecked(true);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 3600, 120, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3600, 600, 1335, 375);
    addHelpButton(3600, 1080, 1335, 375);
}

void frmProgCfgCOMM::btnDone_Click()
{
    // The model and the choice are taken before close(), so that nothing is read from the
    // chooser's members or buttons after it. The edit modes too must be marked as kept first,
    // since closing is what would end them.
    ProgramModel& program = model();
    const bool port2 = endOpt_[0]->isChecked();
    // The chosen dialog goes on with an insertion or a change in progress.
    setUnloadKeeps(KeepEditModes);
    close();
    if (port2)
        ShowInstructionDialog(frmProgCfgCC::Get(program));
    else
        ShowInstructionDialog(frmProgCfgCI::Get(program));
}
