#include "teach/windows/frmTeachByJoyStick.h"

#include "core/help/CenterForm.h"
#include "core/link/ControllerPoll.h"
#include "core/link/LineBusy.h"
#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "core/shell/WaitInputBlock.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"
#include "teach/TeachMessage.h"
#include "teach/TeachNumbers.h"
#include "teach/TeachState.h"
#include "teach/windows/TeachGridView.h"
#include "teach/windows/frmTeachOutput.h"
#include "teach/windows/frmWait.h"
#include "tools/state/ToolsState.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// One of the joystick's waits on the controller: it holds the line, and
// every input of the tool but its way out is held back.
struct TickWait {
    explicit TickWait(QWidget* wayOut)
        : input(wayOut)
    {
    }
    LineBusyGuard busy;
    WaitInputBlock input;
};

const char* const RowNames[3] = {"Speed", "Acceleration", "Deceleration"};
const char* const RowKeys[3] = {"VS", "VA", "VD"};

} // namespace

QWidget* frmTeachByJoyStick::Show()
{
    frmTeachByJoyStick* window = Loaded();
    // Form_Load runs for a new window only; running it again would empty the recording of a window
    // that is already open.
    if (!window) {
        window = Get();
        window->addToFrame();
        window->Form_Load();
    }
    window->showInFrame();
    return window;
}

frmTeachByJoyStick::frmTeachByJoyStick()
    : FrameChild("frmTeachByJoyStick", "Teach By Using Joy Stick")
    , link_([this] { return stopFlag_; })
    , grid_(TeachGridLayout::Joystick, App().MaxAxisIndex, TeachMessageTitle)
{
    buildWindow();
    // A tick's waits on a silent line take seconds: the windows repaint and
    // the tool takes no input meanwhile but the way out, after which the
    // tick sends nothing more and disables once it has left the line.
    const auto left = [this] { return leaveTick_; };
    poll_ = new ControllerPoll(this, "myTimer", Timing().JoystickPollInterval,
                               {.windowBusy = [this] { return replaying_; }},
                               {.queries = {[this] {
                                                const TickWait wait(tickWayOut());
                                                fetchPoints();
                                            },
                                            [this, left] {
                                                // The inner block ends the wait before the answer is
                                                // acted on, so the line and the input are released
                                                // by the time the joystick is disabled.
                                                bool ended = false;
                                                {
                                                    const TickWait wait(tickWayOut());
                                                    ended = JogThreadEnded(link_, left);
                                                }
                                                if (!ended)
                                                    return;
                                                selectOption(1);
                                                Option1_Click(1);
                                                disableJoystick();
                                                replayPT_->setText("Replay step index: 0");
                                            }},
                                .pause = Timing().JoystickPollPause,
                                .goOn = [this] { return !leaveTick_; },
                                .afterTick = [this] {
                                    // The flag is cleared before the click is handled, so the next
                                    // tick does not start with an old request to leave.
                                    if (std::exchange(leaveTick_, false))
                                        Option1_Click(1);
                                }});
}

void frmTeachByJoyStick::Form_Load()
{
    StopDisplayTimer();
    CenterForm(this);
    const AxisSetupTable& setup = AxisSetup();
    joyProgLoaded_ = false;
    // The smaller scale of the first two axes; rowScales() passes it on for the row commands.
    vectorScale_ = std::min(setup.SetupScale[0], setup.SetupScale[1]);
    link_.write("EO 0\r\n\r\n");
    const QString positions = link_.query("RP");
    // At least one and at most four axes are read, whatever MaxAxisIndex holds.
    for (int axis = 0; axis <= std::clamp(App().MaxAxisIndex, 0, 3); ++axis) {
        const float scale = setup.CntlrScale[axis];
        // The reported value is divided by the axis scale: 5000 at a scale of 1000 gives 5. A
        // scale of 0 gives 0 instead of a division by zero.
        currentPoint_[axis] = scale != 0 ? Basic::Val(CommaField(axis, "," + positions)) / scale : 0;
    }

    const int unit = setup.AxisUnitCode[0];
    const struct {
        const char* name;
        int range;
    } units[] = {{"in", 50}, {"ft", 4}, {"mm", 1270}, {"cm", 127}, {"CT", 32767}};
    // Codes 0 to 4 pick an entry of the table; any other code takes the user's own unit name and
    // the range 32767.
    const QString name = unit >= 0 && unit <= 4 ? QString(units[unit].name) : setup.AxisUserUnit[0];
    const int range = unit >= 0 && unit <= 4 ? units[unit].range : 32767;
    const std::array<QString, 3> captions{name + "/s", name + "/s^2", name + "/s^2"};
    const TeachState& teach = Teach();
    // Stored speeds are carried over only when the unit is not negative and neither the present
    // nor the previous unit is code 4; otherwise the rows start at 0.
    const bool keep = unit != 4 && setup.PrevAxisUnitCode[0] != 4 && unit >= 0;
    const double factor = setup.AxisUnitFactor[0];
    const double values[3] = {teach.TeachSpeed * factor, teach.TeachAccel * factor, teach.TeachDecel * factor};
    for (int i = 0; i < 3; ++i) {
        unitLabel_[i]->setText(captions[i]);
        // Zero lies in every range set here, so setRange() never has to clip an old value.
        moveTeach_[i]->setValue(0);
        moveTeach_[i]->setRange(0, range);
        const int value = keep ? int(Basic::RoundHalfEven(values[i])) : 0;
        // A value above the range becomes 0, not the limit. For code 0 with a factor of 20, a
        // stored 2.5 gives 50 and stays, while a stored 3 gives 60 and starts at 0.
        moveTeach_[i]->setValue(value <= range ? value : 0);
        // Set directly, because a bar that already has the value sends no change signal.
        txtTeach_[i]->setText(QString::number(moveTeach_[i]->value()));
    }
    for (QPushButton* button : btnData_)
        button->setEnabled(false);
    btnOutput_->setEnabled(false);
    setPlaybackButtons(false);
    TeachState& table = Teach();
    table.TeachStepCount = 0;
    showRecorded(0);
    table.ReplayIndex = 0;
    replayPT_->setText("Replay mode disabled.");
    link_.send("VS 0");
    link_.send("VA 0");
    link_.send("VD 0");
    txtCycle_->setText("0");
    table.JoystickWaitCount = 0;
    table.JoystickOutputCount = 0;
    // Any value but 0 lets offerSave() pass without asking.
    table.TeachDataSaved = -1;
    btnRevX_->setChecked(App().JoystickRevX != 1);
    btnRevY_->setChecked(App().MaxAxisIndex > 0 && App().JoystickRevY != 1);
    btnRevY_->setEnabled(App().MaxAxisIndex > 0);
    Option1_[1]->setChecked(true);
    setGridCommands(false);
    EnableSaveAndOpen();
}

void frmTeachByJoyStick::Form_Activate()
{
    App().ActiveFormName = "frmTeachByJoyStick";
}

void frmTeachByJoyStick::showRecorded(int count)
{
    recPT_->setText("Number of data recorded: " + QString::number(count));
}

void frmTeachByJoyStick::setPlaybackButtons(bool enabled)
{
    for (QPushButton* button : cmdReplay_)
        button->setEnabled(enabled);
}

void frmTeachByJoyStick::setTeachButtons(bool enabled)
{
    for (int i = 1; i < 4; ++i)
        btnData_[i]->setEnabled(enabled);
    btnOutput_->setEnabled(enabled);
}

// Moves the mark only; a caller that also wants the state to change calls Option1_Click() as well.
void frmTeachByJoyStick::selectOption(int Index)
{
    Option1_[Index]->setChecked(true);
}

// True tells the caller it may go on and drop the steps: they are marked saved, there are none, or
// the user declined. False can come only from save(), after the user said yes.
bool frmTeachByJoyStick::offerSave()
{
    const TeachState& teach = Teach();
    if (teach.TeachDataSaved != 0 || teach.TeachStepCount <= 0)
        return true;
    if (MsgBox("Recorded data are not saved !!! Save data ?", MsgButtons::YesNo, MsgIcon::None,
               TeachMessageTitle)
        != MsgResult::Yes)
        return true;
    return save();
}

void frmTeachByJoyStick::optionClicked(int Index)
{
    // Disable is the way out of a tick's wait: the wait ends, and the tick
    // disables once it is off the line.
    if (Index == 1 && poll_->ticking()) {
        leaveTick_ = true;
        return;
    }
    Option1_Click(Index);
}

QWidget* frmTeachByJoyStick::tickWayOut() const
{
    // While a wait or output dialog is open the window is disabled and the
    // dialog is what takes input.
    return stepDialog_ ? stepDialog_.data() : Option1_[1];
}

void frmTeachByJoyStick::Option1_Click(int Index)
{
    if (Index == 1) {
        disableJoystick();
        showDisabledStates();
        return;
    }
    // Must come before the counts are reset below, since that reset is what discards the recorded
    // steps.
    if (!offerSave()) {
        // The steps the user wanted kept stay, and so does the disabled state.
        selectOption(1);
        return;
    }
    TeachState& teach = Teach();
    teach.TeachStepCount = 0;
    teach.JoystickWaitCount = 0;
    teach.JoystickOutputCount = 0;
    showRecorded(0);
    btnRevX_->setEnabled(false);
    btnRevY_->setEnabled(false);
    setTeachButtons(true);
    btnPos_->setEnabled(false);
    // The rows reach the program only outside playback.
    setPlaybackButtons(false);
    // Has to follow the change of the playback buttons: enableJoystick() calls moveTeach_Change(),
    // which sends nothing while cmdReplay_[2] is enabled.
    enableJoystick();
}

void frmTeachByJoyStick::enableJoystick()
{
    const bool xy = App().MaxAxisIndex > 0;
    bool started = false;
    {
        // The download and the start pause for the controller: the windows
        // repaint meanwhile and the tool takes no input.
        LineBusyGuard busy;
        WaitInputBlock input(nullptr);
        // The download is needed once; later starts reuse the program until a start fails.
        if (!joyProgLoaded_) {
            DownloadJoystickProgram(link_, xy);
            joyProgLoaded_ = true;
        }
        started = StartJoystickProgram(link_, App().JoystickRevX, App().JoystickRevY);
    }
    if (!started) {
        // Makes the next attempt download the program again instead of relying on the one that did
        // not start.
        joyProgLoaded_ = false;
        Option1_[0]->setEnabled(true);
        Option1_[1]->setEnabled(true);
        selectOption(0);
        replayPT_->setText("Replay mode disabled.");
        setPlaybackButtons(false);
        return;
    }
    // Sends the speed, acceleration and deceleration now shown, which the bars may have held since
    // before the program ran.
    for (int row = 0; row < 3; ++row)
        moveTeach_Change(row);
    // Polling begins only after the program has started and the rows have been sent.
    poll_->timer()->start();
}

void frmTeachByJoyStick::disableJoystick()
{
    StopJoystickProgram(link_);
    poll_->timer()->stop();
}

void frmTeachByJoyStick::showDisabledStates()
{
    btnRevX_->setEnabled(true);
    btnRevY_->setEnabled(App().MaxAxisIndex > 0);
    btnData_[0]->setEnabled(false);
    setTeachButtons(false);
    setPlaybackButtons(true);
    Option1_[0]->setEnabled(false);
    btnPos_->setEnabled(true);
}

void frmTeachByJoyStick::fetchPoints()
{
    // A wait or output dialog is working on the step taken from nextStep(), so no points are
    // stored until it is gone.
    if (stepDialog_)
        return;
    TeachState& teach = Teach();
    const AxisSetupTable& setup = AxisSetup();
    const JoystickFetch fetch = FetchJoystickPoints(
        link_, teach, currentPoint_, {App().MaxAxisIndex, setup.SetupScale[0], setup.SetupScale[1]}, rowTexts(),
        [this] { return leaveTick_; });
    // A negative count means there is no result to show; the window keeps its last figures.
    if (fetch.stored < 0)
        return;
    running_ = currentPoint_;
    // The fetch counts motion steps only, so waits and outputs are added: 12 points, 2 waits and 1
    // output show as 15.
    showRecorded(fetch.stored + teach.JoystickWaitCount + teach.JoystickOutputCount);
    // The joystick is disabled before the message appears, so recording does not go on behind it.
    if (fetch.tableFull) {
        selectOption(1);
        Option1_Click(1);
        TeachInform(TableFullText());
    }
}

void frmTeachByJoyStick::myTimer_Timer()
{
    poll_->tick();
}

std::array<QString, 3> frmTeachByJoyStick::rowTexts() const
{
    return {txtTeach_[0]->text(), txtTeach_[1]->text(), txtTeach_[2]->text()};
}

JoystickRowScales frmTeachByJoyStick::rowScales() const
{
    return {App().MaxAxisIndex > 0, vectorScale_, AxisSetup().CntlrScale[0]};
}

void frmTeachByJoyStick::btnData_Click(int Index)
{
    TeachState& teach = Teach();
    switch (Index) {
    case 1: {
        if (teach.TeachStepCount <= 0) {
            TeachInform("No data recorded !!!");
            return;
        }
        const StepKind kind = KindOfStep(teach.TeachSteps[teach.TeachStepCount - 1], App().MaxAxisIndex);
        if (kind == StepKind::InputWait || kind == StepKind::TimeWait)
            --teach.JoystickWaitCount;
        else if (kind == StepKind::Output)
            --teach.JoystickOutputCount;
        else
            link_.send("I=I-1");
        --teach.TeachStepCount;
        showRecorded(teach.TeachStepCount);
        return;
    }
    case 2:
    case 3:
        break;
    default:
        return;
    }
    if (Index == 2) {
        // Points still waiting on the controller are stored first, so the wait step comes after
        // the moves made before the click.
        if (poll_->timer()->isActive())
            fetchPoints();
        TeachStep& step = teach.nextStep();
        // Resets of the recording only set the counts to 0 and leave old step data in the table,
        // so these fields are cleared before the dialog uses them.
        step.Pos = {};
        step.Speed = step.Accel = step.Decel = 0;
        step.WaitInput = step.WaitTime = 0;
        setEnabled(false);
        stepDialog_ = frmWait::ShowForJoystick(this, [this] { showRecorded(Teach().TeachStepCount); });
        return;
    }
    setPlaybackButtons(true);
    btnData_[0]->setEnabled(false);
    setTeachButtons(false);
    selectOption(1);
    Option1_Click(1);
    replayPT_->setText("Replay step index: 0");
}

void frmTeachByJoyStick::btnOutput_Click()
{
    // As for a wait step, pending points go into the table ahead of the output step.
    if (poll_->timer()->isActive())
        fetchPoints();
    TeachStep& step = Teach().nextStep();
    step.Pos = {};
    step.Speed = step.Accel = step.Decel = 0;
    step.WaitInput = step.WaitTime = step.Output = 0;
    setEnabled(false);
    stepDialog_ = frmTeachOutput::ShowFor(this, true, [this] { showRecorded(Teach().TeachStepCount); });
}

void frmTeachByJoyStick::recReset_Click()
{
    if (MsgBox("RESET will delete all recorded data !!!", MsgButtons::YesNo, MsgIcon::None, TeachMessageTitle)
        != MsgResult::Yes)
        return;
    // The controller's counter and the counts here are zeroed together; otherwise the next fetch
    // would not match the empty table.
    link_.send("I=0");
    poll_->timer()->start();
    TeachState& teach = Teach();
    teach.TeachStepCount = 0;
    teach.JoystickWaitCount = 0;
    teach.JoystickOutputCount = 0;
    showRecorded(0);
}

void frmTeachByJoyStick::moveTeach_Change(int Index)
{
    const int value = moveTeach_[Index]->value();
    txtTeach_[Index]->setText(QString::number(value));
    // While the playback buttons are enabled, a moved bar changes its text only: the motion value
    // is not stored and no row command is sent.
    if (cmdReplay_[2]->isEnabled()) {
        link_.pause(0);
        return;
    }
    Teach().setMotion(Index, value);
    link_.write(JoystickRowCommand(Index, value, rowScales()));
}

void frmTeachByJoyStick::txtTeach_KeyPress(int Index, int key)
{
    if (cmdReplay_[2]->isEnabled())
        return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Only a whole number within the row's range reaches the bar.
        bool whole = false;
        // Text such as "12.5" fails the conversion and "-3" fails the range test. With a maximum
        // of 50, "50" is taken and "51" brings the message and puts the bar's value back in the
        // box.
        const int value = txtTeach_[Index]->text().trimmed().toInt(&whole);
        if (whole && value >= 0 && value <= moveTeach_[Index]->maximum()) {
            moveTeach_[Index]->setValue(value);
        } else {
            TeachInform(QString("%1 out of range [0-%2] !!!").arg(RowNames[Index]).arg(moveTeach_[Index]->maximum()));
            txtTeach_[Index]->setText(QString::number(moveTeach_[Index]->value()));
        }
    }
    // Sent for every key, not just Enter, and taken from the bar, so a half-typed number never
    // reaches the controller.
    link_.send(RowKeys[Index]
               + teach::TowardZero(teach::Counts(float(moveTeach_[Index]->value()), AxisSetup().SetupScale[0])));
}

bool frmTeachByJoyStick::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 3; ++i) {
            if (watched != txtTeach_[i])
                continue;
            auto* key = static_cast<QKeyEvent*>(event);
            // A lone 0 is removed first, so that typing 5 gives "5" and not "05".
            if (txtTeach_[i]->text() == "0")
                txtTeach_[i]->clear();
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!enter)
                txtTeach_[i]->event(event);
            txtTeach_KeyPress(i, key->key());
            return true;
        }
    }
    return FrameChild::eventFilter(watched, event);
}

void frmTeachByJoyStick::btnRevX_Click()
{
    // Takes effect at the next start of the joystick program, which gets both signs; the box is
    // disabled while the joystick is enabled.
    App().JoystickRevX = btnRevX_->isChecked() ? -1 : 1;
}

void frmTeachByJoyStick::btnRevY_Click()
{
    App().JoystickRevY = btnRevY_->isChecked() ? -1 : 1;
}

void frmTeachByJoyStick::closeEvent(QCloseEvent* event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    if (gridArea_->isVisible())
        btnCancel_Click();
    // Polling stops so that no tick adds steps while the save question is open. Its state is
    // remembered because a refused close must start it again only if it was running.
    const bool polling = poll_->timer()->isActive();
    poll_->timer()->stop();
    if (!offerSave()) {
        // The user wanted the steps kept: the window stays as it was.
        App().FormHandover = 0;
        if (polling)
            poll_->timer()->start();
        event->ignore();
        return;
    }
    unloaded_ = true;
    Unloaded();
    // Sent only once the close is certain; a close refused above leaves the controller's program
    // running.
    link_.write("ST\r\nHX\r\nAB\r\n");
    ProgramState& prog = Prog();
    prog.ModifyMode = 0;
    prog.InsertMode = 0;
    prog.InsertPointSet = 0;
    event->accept();
}
