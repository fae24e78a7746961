/*
 * Turns two pairs of option buttons into one clear-screen statement. The port restricts the
 * screen: choosing the auxiliary port disables the first terminal option and selects the second.
 * The loader's path goes through the same handler as a click, so a reopened row shows the same
 * restriction, and DONE applies it once more when it builds the statement.
 */
#include "instructions/flow/dialogs/frmProgFlowClrScrn.h"

#include "program/model/ProgramModel.h"

#include <QRadioButton>

using namespace ClearScreen;

frmProgFlowClrScrn::frmProgFlowClrScrn(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgFlowClrScrn"), QStringLiteral("Clear Screen"), {6432, 2556},
                        QStringLiteral("Clear Screen - Message"), model)
{
    comPort_ = addOptionPair(QStringLiteral("Frame1"), QStringLiteral(" COM Port "), {120, 60, 1875, 1095},
                             QStringLiteral("comPort"), {QStringLiteral("Main"), QStringLiteral("Auxiliary")},
                             {240, 300, 1455, 255}, {0, 360});
    optMsg_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" Terminal "), {2160, 60, 4155, 1095},
                            QStringLiteral("optMsg"),
                            {QStringLiteral("Clear VXL Screen in Terminal Mode"),
                             QStringLiteral("Clear Pendra Hand-held Terminal Screen")},
                            {240, 300, 3795, 255}, {0, 360});
    // `clicked` answers the user and not setChecked, so code that changes the port must call
    // comPort_Click itself.
    for (int i = 0; i < 2; ++i)
        connect(comPort_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { comPort_Click(i); });
    comPort_[0]->setChecked(true);
    optMsg_[0]->setChecked(true);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 1560, 1320, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3180, 1320, 1455, 375);
    addHelpButton(4800, 1320, 1455, 375);
    comPort_[0]->setFocus();
}

void frmProgFlowClrScrn::comPort_Click(int Index)
{
    if (Index == 1) {
        message(QStringLiteral("Please make sure auxiliary communication port is configured before use.To configure "
                               "communication port 2, choose option, advance programming, click on configuration "
                               "group and then click communication"));
        optMsg_[0]->setEnabled(false);
        // Disabling a checked button leaves it checked, so the other option has to be selected
        // explicitly.
        optMsg_[1]->setChecked(true);
    } else {
        // Returning to the main port makes the first option available again but keeps the current
        // selection.
        optMsg_[0]->setEnabled(true);
    }
}

void frmProgFlowClrScrn::setClear(const Clear& clear)
{
    if (clear.auxiliary) {
        comPort_[1]->setChecked(true);
        comPort_Click(1);
    }
    // Set after the port, because comPort_Click makes its own selection and would overwrite this
    // one.
    optMsg_[clear.pendra ? 1 : 0]->setChecked(true);
}

void frmProgFlowClrScrn::btnDone_Click()
{
    Clear clear;
    clear.pendra = optMsg_[1]->isChecked();
    // The auxiliary port counts only together with the second terminal option. With the first
    // option checked, auxiliary is false whatever the port buttons say.
    clear.auxiliary = clear.pendra && comPort_[1]->isChecked();
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.NumLines = 1;
    done.record.StmtText = ListRow(clear);
    done.record.CmdText = CodeText(clear);
    done.rows = QStringList{done.record.StmtText};
    done.formName = objectName();
    finishStatement(done);
}
