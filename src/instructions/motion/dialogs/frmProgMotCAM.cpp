/*
 * Offers four CAM actions and, on OK, either opens the dialog for the chosen one and closes
 * itself, or writes the exit row directly. Engage and disengage depend on the run's shared CAM
 * state: without one master letter and at least one slave they end in a message. Defining a
 * profile and leaving CAM mode need no such state.
 */
#include "instructions/motion/dialogs/frmProgMotCAM.h"

#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "instructions/motion/CamState.h"
#include "instructions/motion/CamSwitch.h"
#include "instructions/motion/dialogs/frmProgMotCAM1.h"
#include "instructions/motion/dialogs/frmProgMotCAM2.h"
#include "instructions/motion/dialogs/frmProgMotCAM3.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>

frmProgMotCAM::frmProgMotCAM(ProgramModel& model)
    : AxisStatementDialog(QStringLiteral("frmProgMotCAM"), QStringLiteral("Electronic CAM"), {6504, 2376},
                          QString(), model)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Electronic CAM Motion "),
                                {120, 60, 4680, 1920});
    const QStringList captions = {QStringLiteral("Define Electronic CAM Motion Profile"),
                                  QStringLiteral("Engage Slave Axis/Axes at Master Position ..."),
                                  QStringLiteral("Disengage Slave Axis/Axes at Master Position ..."),
                                  QStringLiteral("Exit The Electronic CAM Mode")};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(QStringLiteral("optECAM(%1)").arg(i));
        PlaceTwips(option, 180, 330 + i * 390, 4380, 255);
        // The filter goes on each button because a double-click is delivered to the button, not to
        // the dialog around it.
        option->installEventFilter(this);
        optECAM_[std::size_t(i)] = option;
    }
    optECAM_[0]->setChecked(true);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("&OK"), 4980, 180, 1395, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 4980, 660, 1395, 375);
    addHelpButton(4980, 1140, 1395, 375);
}

bool frmProgMotCAM::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* option = qobject_cast<QRadioButton*>(watched)) {
            option->setChecked(true);
            btnDone_Click();
            return true;
        }
    return AxisStatementDialog::eventFilter(watched, event);
}

void frmProgMotCAM::chooseExit()
{
    optECAM_[3]->setChecked(true);
}

void frmProgMotCAM::handOver(QWidget* next)
{
    ShowInstructionDialog(next);
    App().FormHandover = -1;
    // The keep flags must be set before close(), whose unload would otherwise drop the edit modes
    // that the next dialog, already shown, works with.
    setUnloadKeeps(KeepEditModes | KeepActiveFormName);
    close();
}

void frmProgMotCAM::btnDone_Click()
{
    if (optECAM_[0]->isChecked()) {
        handOver(frmProgMotCAM1::Fresh(model()));
        return;
    }
    // Exit is handled before the state checks, so it goes through even when no CAM has been
    // defined.
    if (optECAM_[3]->isChecked()) {
        finishRow(CamSwitch::Kind, CamSwitch::ExitRow, &CamSwitch::ExitCode);
        return;
    }
    const ElectronicCamState& cam = Cam();
    QString refusal;
    // The first failed test wins: with neither a master nor slaves, the user hears only about the
    // master.
    if (cam.CamMasterAxis.size() != 1)
        refusal = QStringLiteral("No electronic CAM master axis is specified !!!");
    else if (cam.CamSlaveAxes.isEmpty())
        refusal = QStringLiteral("No electronic CAM slave is specified !!!");
    if (refusal.isEmpty()) {
        if (optECAM_[1]->isChecked())
            handOver(frmProgMotCAM2::Fresh(model()));
        else
            handOver(frmProgMotCAM3::Fresh(model()));
        return;
    }
    MsgBox(refusal, MsgButtons::Ok, MsgIcon::Information, QString());
    // A refusal closes the chooser too, but without the keep flags that handOver sets.
    App().FormHandover = -1;
    close();
}
