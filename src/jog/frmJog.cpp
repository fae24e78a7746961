/*
 * Runs the jog window, switching between jogging one axis by position or speed and moving X and Y
 * along a line or circle. A mode change first passes mayEnterJogMode(), which asks before it halts
 * a running program. The mode in force is kept in shownAxis_, shownJogType_ and shownXY_, written
 * only once a change has gone through. showModeInForce() sets the buttons from them, which also
 * undoes a click whose change was refused.
 */
#include "jog/frmJog.h"

#include "core/help/CenterForm.h"
#include "core/help/ControlHelp.h"
#include "core/help/Help.h"
#include "core/link/ImmediateAnswer.h"
#include "core/link/LinePolling.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "core/shell/WaitInputBlock.h"
#include "core/state/AppState.h"
#include "core/text/Latin1.h"
#include "jog/rules/JogCommands.h"
#include "program/model/ProgramState.h"
#include "program/transfer/ThreadStatus.h"
#include "setup/AxisSetup.h"
#include "tools/state/ToolsState.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedLayout>

#include <algorithm>

QWidget* frmJog::Show()
{
    frmJog* jog = Loaded();
    if (jog) {
        jog->showInFrame();
        return jog;
    }
    // Shown before its load asks anything, so that the frame's child that
    // was active (the terminal, say) is not activated again once the
    // running-program question closes.
    jog = Get();
    jog->showInFrame();
    jog->Form_Load();
    return jog;
}

frmJog::frmJog()
    : FrameChild("frmJog", "Jog Motion")
{
    buildWindow();
    SetControlHelpContextIds(this);
    FrameX_->setEnabled(false);
    Frame_->setEnabled(false);
}

void frmJog::Form_Load()
{
    InitHelp(this);
    StopTermTimer();
    CenterForm(this);
    AppState& app = App();
    // Limits the index to the four axis buttons: 5 becomes 3. At 0 there is a single axis, so the
    // XY moves are disabled.
    const int lastAxis = std::clamp(app.MaxAxisIndex, 0, 3);
    for (QRadioButton* xy : btnLinear_)
        xy->setEnabled(lastAxis != 0);
    for (int index = 0; index < 4; ++index)
        btnAxis_[index]->setEnabled(index <= lastAxis);
    app.ActiveFormName = "frmJog";
    btnAxis_Click(0);
    disable_jg_sp();
    showXYFrame(nullptr);
}

void frmJog::Form_Activate()
{
    if (unloaded_)
        return;
    InitHelp(this);
    App().ActiveFormName = "frmJog";
}

void frmJog::closeEvent(QCloseEvent* event)
{
    // The flag lets the cleanup run once even if another close event arrives, and Form_Activate()
    // does nothing after it is set.
    if (!unloaded_) {
        unloaded_ = true;
        Unloaded();
        HelpQuit();
        ProgramState& prog = Prog();
        prog.ModifyMode = 0;
        prog.InsertMode = 0;
        prog.InsertPointSet = 0;
        EnableSaveAndOpen();
    }
    event->accept();
}

void frmJog::btnBACK_Click()
{
    // Inside the frame the surrounding window is closed, so that no empty shell is left behind.
    if (QWidget* window = frameWindow())
        window->close();
    else
        close();
}

void frmJog::write(const QString& lines)
{
    if (lines.isEmpty())
        return;
    linepoll::WriteBytes(MainPort(), ToLatin1(lines));
}

QByteArray frmJog::writeAndRead(const QString& lines)
{
    // Without a controller there is nothing to answer.
    if (lines.isEmpty() || App().Offline == -1) {
        write(lines);
        return {};
    }
    WaitInputBlock input(nullptr);
    return WriteAndReadPrompts(ToLatin1(lines)).bytes;
}

int frmJog::checkProgRunning()
{
    // Nothing runs where no controller answers.
    if (App().Offline == -1)
        return 0;
    // No second command while the check waits for the controller: clicks and
    // keys that come meanwhile are dropped, not handled once it ends.
    Frame* frame = LoadedFrame();
    if (frame)
        frame->SetInputBlocked(true);
    const int thread = FirstRunningThread();
    // Clicks and keys queued during the wait are delivered while the block still holds, and so are
    // dropped; lifting it first would let them through.
    QCoreApplication::processEvents();
    if (frame)
        frame->SetInputBlocked(false);
    // -1 stands for running and 0 for idle; thread 0 counts as running, hence the comparison with
    // >= 0.
    return thread >= 0 ? -1 : 0;
}

bool frmJog::mayEnterJogMode()
{
    if (checkProgRunning() == 0)
        return true;
    if (MsgBox("Program is running !!! Terminate running program and go to jog mode?", MsgButtons::YesNo,
               MsgIcon::None, QString())
        != MsgResult::Yes)
        return false;
    // HX halts program execution and ST stops motion; both go out before the new mode is entered.
    write("HX;ST\r\n");
    return true;
}

void frmJog::showModeInForce()
{
    btnAxis_[shownAxis_]->setChecked(true);
    Option1_[shownJogType_]->setChecked(true);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
    // both are set. With shownXY_ at -1 neither stays checked.
    linearGroup_->setExclusive(false);
    for (int index = 0; index < 2; ++index)
        btnLinear_[index]->setChecked(index == shownXY_);
    linearGroup_->setExclusive(true);
}

void frmJog::showXYFrame(QGroupBox* frame)
{
    rightStack_->setCurrentWidget(frame ? frame : FrameX_);
}

void frmJog::btnAxis_Click(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    // The option button has already changed when Option1_Click() leads here, so this is the
    // requested type, while shownJogType_ still holds the old one.
    const int jogType = Option1_[1]->isChecked() ? 1 : 0;
    if (!mayEnterJogMode()) {
        showModeInForce();
        return;
    }
    const bool loaded = jogType == 0 ? SelectPositionAxis(Index) : SelectSpeedAxis(Index);
    if (!loaded) {
        showModeInForce();
        return;
    }
    showXYFrame(nullptr);
    if (jogType == 0) {
        disable_jg_sp();
        enable_jg_pos();
    } else {
        disable_jg_pos();
        enable_jg_sp();
    }
    shownAxis_ = Index;
    shownJogType_ = jogType;
    // Single-axis jogging is in force now, so neither XY button may stay checked.
    shownXY_ = -1;
    showModeInForce();
}

void frmJog::Option1_Click()
{
    btnAxis_Click(shownAxis_);
}

void frmJog::btnLinear_Click(int Index)
{
    if (!mayEnterJogMode()) {
        showModeInForce();
        return;
    }
    disable_jg_sp();
    if (Index == 1) {
        showXYFrame(Frame4_);
        load_cir_move();
    } else {
        showXYFrame(FrameLinear_);
        load_line_motion();
    }
    shownXY_ = Index == 1 ? 1 : 0;
    showModeInForce();
}

bool frmJog::SelectPositionAxis(int Axis)
{
    // Written as a negated comparison, the test turns away zero, negative and NaN scales alike;
    // the caller then restores the buttons.
    if (!(AxisSetup().SetupScale[Axis] > 0))
        return false;
    FrameX_->setTitle("Axis " + AxisLetter(Axis) + " - Jog by position");
    Load_Axis_param(Axis);
    return true;
}

bool frmJog::SelectSpeedAxis(int Axis)
{
    if (!(AxisSetup().SetupScale[Axis] > 0))
        return false;
    SpeedJogAxis = Axis;
    Frame_->setTitle("Axis " + AxisLetter(Axis) + " - Jog by Speed");
    Load_sp_Para(Axis);
    return true;
}

void frmJog::enable_jg_pos()
{
    FrameX_->setEnabled(positionAxis_.has_value());
}

void frmJog::disable_jg_pos()
{
    FrameX_->setEnabled(false);
}

void frmJog::enable_jg_sp()
{
    // The speed panel opens only after SelectSpeedAxis() has accepted an axis, so btnAxis_Click()
    // selects before it enables.
    Frame_->setEnabled(SpeedJogAxis.has_value());
}

void frmJog::disable_jg_sp()
{
    Frame_->setEnabled(false);
}
