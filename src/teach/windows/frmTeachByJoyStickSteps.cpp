// The joystick window's teach data grid, its files and its playback.
#include "teach/windows/frmTeachByJoyStick.h"

#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetup.h"
#include "teach/JoystickReplay.h"
#include "teach/ReplayParts.h"
#include "teach/TeachCode.h"
#include "teach/TeachDataFile.h"
#include "teach/TeachFileSteps.h"
#include "teach/TeachMessage.h"
#include "teach/TeachState.h"
#include "teach/windows/TeachFileChooser.h"
#include "teach/windows/TeachModuleSave.h"
#include "teach/windows/TeachGridView.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

// Edits, stores and plays back the recorded steps, all of which live in the shared Teach() state.
// Opening the grid copies the steps into grid_; edits stay there until DONE writes them back,
// while CANCEL just closes the grid. Saving, loading and code generation work on the shared table
// and leave the grid alone. Playback walks the same table over link_ and reports progress through
// showSpeeds and showEntry, with replaying_ barring a second run and stopFlag_ ending the current
// one.
void frmTeachByJoyStick::setGridCommands(bool open)
{
    for (QAction* command : gridCommands_)
        command->setEnabled(open);
    // Opposite to the grid's own commands. With the grid open, a load from the File menu would
    // replace the table that DONE then overwrites with the grid's rows.
    btnPos_->setEnabled(!open);
    fileMenu_->setEnabled(!open);
    btnDone_->setEnabled(open);
    btnCANCEL_->setEnabled(open);
    gridModify_->setEnabled(open);
}

void frmTeachByJoyStick::btnPos_Click()
{
    Frame1_->hide();
    FramePara_->hide();
    FrameTeach_->hide();
    // The grid takes its copy before it is shown, along with the units currently in the labels.
    // The view shows the new rows only after refresh().
    grid_.fill(Teach(), {unitLabel_[0]->text(), unitLabel_[1]->text(), unitLabel_[2]->text()});
    gridModify_->refresh();
    gridArea_->show();
    setGridCommands(true);
}

void frmTeachByJoyStick::closeGrid()
{
    gridArea_->hide();
    FramePara_->show();
    FrameTeach_->show();
    Frame1_->show();
    setGridCommands(false);
}

void frmTeachByJoyStick::btnCancel_Click()
{
    closeGrid();
}

void frmTeachByJoyStick::btnDone_Click()
{
    TeachState& teach = Teach();
    // writeBack returns false when it does not store the rows. The grid then stays open with the
    // user's edits, and neither the count nor the saved flag changes.
    const bool stored = grid_.writeBack(teach);
    gridModify_->refresh();
    if (!stored)
        return;
    showRecorded(teach.TeachStepCount);
    // 0 marks the steps as unsaved; save() and a load set -1.
    teach.TeachDataSaved = 0;
    closeGrid();
    // Step numbers may have shifted in the edit, so stepping starts again from the beginning.
    teach.ReplayIndex = 0;
    replayPT_->setText("Replay step index: 0");
}

void frmTeachByJoyStick::btnInsert_Click()
{
    if (!grid_.joystickInsertAllowed())
        return;
    // The data number is one less than the grid row: with row 5 as the first selected row, the
    // question names data #4.
    const MsgResult answer = MsgBox("Do you want to enable the joystick to insert teach data before data #"
                                        + QString::number(grid_.firstRow() - 1) + " ?",
                                    MsgButtons::YesNoCancel, MsgIcon::None, TeachMessageTitle);
    if (answer == MsgResult::No) {
        // No inserts a step with zero coordinates for the user to fill in, without touching the
        // controller.
        gridModify_->run([this](TeachGrid& grid) { grid.insertTeachStep(0, 0, false, rowTexts()); });
        return;
    }
    if (answer != MsgResult::Yes)
        return;
    // "XQ #JOYS" runs the jog routine of the program, which must be there.
    if (!joyProgLoaded_) {
        DownloadJoystickProgram(link_, App().MaxAxisIndex > 0);
        joyProgLoaded_ = true;
    }
    link_.send("XQ #JOYS");
    const MsgResult jogged =
        MsgBox("Joystick is enabled now. Please jog to desired position and hit <OK> to insert teach data !!!",
               MsgButtons::OkCancel, MsgIcon::None, TeachMessageTitle);
    // Sent before the answer is looked at, so Cancel stops the jogging just as OK does.
    link_.write("ST\r\nHX\r\n");
    if (jogged != MsgResult::Ok)
        return;
    // The prompts of the immediate commands are not the position.
    link_.pause(100);
    link_.discardInput();
    const AxisSetupTable& setup = AxisSetup();
    const QString x = link_.query("RPX");
    const QString y = App().MaxAxisIndex > 0 ? link_.query("RPY") : QString("0");
    // Val turns text without digits into 0, which would pass for a real position. A failed reply
    // is therefore caught here, before the conversion. With one axis, y is the text "0" and
    // passes.
    const auto hasNumber = [](const QString& reply) { return reply.contains(QRegularExpression("[0-9]")); };
    if (!hasNumber(x) || !hasNumber(y)) {
        TeachInform("Cannot read the joystick position !!!");
        return;
    }
    // The reply is divided by the axis scale: 4000 at a scale of 1000 becomes 4.
    const double posX = Basic::Val(x) / setup.SetupScale[0];
    const float posY = App().MaxAxisIndex > 0 ? float(Basic::Val(y) / setup.SetupScale[1]) : 0.0f;
    gridModify_->run([&](TeachGrid& grid) { grid.insertTeachStep(posX, posY, true, rowTexts()); });
}

// The limits are recomputed from the steps first, so the file gets values that match them. A
// cancelled choice or a failed write returns false and leaves the saved flag as it was.
bool frmTeachByJoyStick::save()
{
    TeachState& teach = Teach();
    teach.TeachLimits = JoystickTeachLimits(teach.TeachSteps.data(), teach.TeachStepCount);
    const QString name = ChooseTeachFile(this, TeachFileUse::WriteData);
    if (name.isEmpty() || !SaveTeachTable(name))
        return false;
    teach.TeachDataSaved = -1;
    return true;
}

void frmTeachByJoyStick::btnSave_Click()
{
    save();
}

void frmTeachByJoyStick::btnLoad_Click()
{
    // A load replaces the table as Enable does.
    if (!offerSave())
        return;
    const QString name = ChooseTeachFile(this, TeachFileUse::ReadData);
    if (name.isEmpty() || !LoadTeachTable(name))
        return;
    TeachState& teach = Teach();
    teach.TeachDataSaved = -1;
    showRecorded(teach.TeachStepCount);
    // Acts as a press of the teach frame's DONE, so loaded steps are treated like steps just
    // recorded.
    btnData_Click(3);
}

void frmTeachByJoyStick::btnSavProg_Click()
{
    const QString name = ShowModuleAndChooseFile(
        this, progCode_, JoystickTeachCode(CodeInputOf(Teach(), AxisSetup().SetupScale, App().MaxAxisIndex)));
    // An empty name means no file was chosen, and nothing is written. Otherwise the module's text
    // is taken from progCode_.
    if (name.isEmpty())
        return;
    WriteModuleFromBox(name, progCode_);
}

void frmTeachByJoyStick::cmdReplay_Click(int Index)
{
    if (replaying_)
        return;
    TeachState& teach = Teach();
    if (Index == 2) {
        replayPT_->setText("Replay mode disabled.");
        setTeachButtons(true);
        // Comes after setTeachButtons(true), so that call cannot leave RECORD enabled.
        btnData_[0]->setEnabled(false);
        for (QPushButton* button : cmdReplay_)
            button->setEnabled(false);
        Option1_[0]->setEnabled(true);
        return;
    }
    // STEP ignores the Cycles box and makes one pass. A count of zero or less skips the loop
    // altogether.
    const int cycles = Index == 1 ? ReplayCycles(txtCycle_->text()) : 1;
    const AxisSetupTable& setup = AxisSetup();
    const JoystickAxes axes{setup.SetupScale, setup.AxisMotorType, App().MaxAxisIndex};
    replaying_ = true;
    stopFlag_ = false;
    for (int left = cycles; left > 0; --left) {
        if (teach.TeachStepCount < 1) {
            TeachInform(NoMotionSegmentText());
            break;
        }
        // STEP and CON'T differ in the range asked for here. The label reads ReplayIndex after the
        // call, so it shows the index the call left behind.
        const TeachState::StepRange steps = teach.replaySteps(Index == 0);
        if (Index == 0)
            replayPT_->setText("Replay step index: " + QString::number(teach.ReplayIndex));
        const ReplayEnd end =
            ReplayJoystickSteps(link_, *this, running_, axes, teach.TeachSteps.data(), steps.first, steps.last);
        // A refused step and a poll left without reply end the run as E-STOP would.
        if (end != ReplayEnd::Done)
            stopFlag_ = true;
        if (Index == 1) {
            // A run of 3 cycles shows 2, 1 and 0. The flag is tested after each pass, so a stop
            // never lets the next cycle begin.
            txtCycle_->setText(QString::number(left - 1));
            link_.pause(0);
        }
        if (stopFlag_)
            break;
    }
    replaying_ = false;
    Option1_[0]->setEnabled(true);
}

void frmTeachByJoyStick::resetReplay_Click()
{
    Teach().ReplayIndex = 0;
    replayPT_->setText("Replay step index: 0");
}

void frmTeachByJoyStick::eStop_Click()
{
    // The joystick is switched to Disable first if it was not already. The stop commands go out in
    // either case, whether or not a replay is running.
    if (!Option1_[1]->isChecked()) {
        selectOption(1);
        Option1_Click(1);
    }
    stopFlag_ = true;
    link_.write("ST\r\nHX\r\n");
}

void frmTeachByJoyStick::showSpeeds(double speed, double accel, double decel)
{
    const double values[3] = {speed, accel, decel};
    for (int i = 0; i < 3; ++i) {
        // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4, and the bar limits the result
        // to its range.
        moveTeach_[i]->setValue(int(Basic::RoundHalfEven(values[i])));
        link_.pause(0);
    }
}

void frmTeachByJoyStick::showEntry(int number)
{
    replayPT_->setText("Replay step index: " + QString::number(number));
    link_.pause(0);
}
