// The position jog: one axis stepped forward or back with the speed,
// acceleration and deceleration of its four inverted bars, stopped, zeroed
// or homed. The bars send their value as they move; the steps and Home send
// the boxes' values first.
#include "jog/frmJog.h"

#include "core/help/Help.h"
#include "core/text/NumberValue.h"
#include "jog/rules/JogBars.h"
#include "jog/rules/JogCommands.h"
#include "jog/rules/JogUnits.h"
#include "setup/AxisSetup.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// Indexed by kind, like the bars and boxes: 1 speed, 2 acceleration, 3 deceleration. Kind 0, the
// step size, has no command of its own and must not be looked up here.
const char* const MotionMnemonics[4] = {"", "SP", "AC", "DC"};

} // namespace

void frmJog::Load_Axis_param(int Index)
{
    InitHelp(this);
    AxisSetupTable& setup = AxisSetup();
    const JogUnit unit = JogUnitOf(setup.AxisUnitCode[Index], setup.AxisUserUnit[Index]);
    // The factor and the axis must be set before the first bar is placed below, since Para1_Change
    // runs at once and uses both.
    JogScrollFactor = ScrollFactorOf(unit);
    positionAxis_ = Index;
    for (QScrollBar* bar : Para_)
        bar->setSingleStep(unit.countLike ? 1 : 100);
    // The bars are inverted, so the top position stands for a step of zero. The box is set
    // separately because a bar already there signals no change.
    Para_[0]->setValue(JogBarMax);
    txtPara_[0]->setText("0");

    // While this is -1 the bars' handlers neither send commands nor replace the box texts.
    JogLoading = -1;
    const double scale = setup.SetupScale[Index];
    for (int kind = 1; kind <= 3; ++kind) {
        // Stored motion is in counts: 50000 counts at a scale of 1000 show as 50. The scale must
        // not be 0. The box gets this exact value, not the one rounded to a bar position.
        const double value = setup.AxisMotion[kind][Index] / scale;
        Para_[kind]->setValue(InvertedPosition(value, JogScrollFactor));
        txtPara_[kind]->setText(JogBoxText(value));
    }
    JogLoading = 0;

    unitPara_[0]->setText(unit.length);
    unitPara_[1]->setText(unit.speed);
    unitPara_[2]->setText(unit.acceleration);
    unitPara_[3]->setText(unit.acceleration);
}

void frmJog::Para1_Change()
{
    if (!positionAxis_ || JogLoading == -1)
        return;
    const float value = InvertedValue(Para_[0]->value(), JogScrollFactor);
    // A step of 2.5 units at a scale of 1000 becomes 2500 counts.
    JogStepCounts = double(value) * AxisSetup().SetupScale[*positionAxis_];
    txtPara_[0]->setText(JogBoxText(value));
}

void frmJog::Para2_Change()
{
    motionBarChanged(1);
}

void frmJog::Para3_Change()
{
    motionBarChanged(2);
}

void frmJog::Para4_Change()
{
    StorePositionMotion();
    motionBarChanged(3);
}

// A load places the bars without sending or rewriting anything.
void frmJog::motionBarChanged(int kind)
{
    if (!positionAxis_ || JogLoading == -1)
        return;
    const float value = InvertedValue(Para_[kind]->value(), JogScrollFactor);
    write(BarMotionLine(MotionMnemonics[kind], *positionAxis_, value, AxisSetup().SetupScale[*positionAxis_]));
    txtPara_[kind]->setText(JogBoxText(value));
}

// Stores all three kinds together, reading the bars and not the boxes.
void frmJog::StorePositionMotion()
{
    if (!positionAxis_)
        return;
    AxisSetupTable& setup = AxisSetup();
    for (int kind = 1; kind <= 3; ++kind)
        setup.AxisMotion[kind][*positionAxis_] = StoredCounts(
            InvertedValue(Para_[kind]->value(), JogScrollFactor), setup.SetupScale[*positionAxis_]);
}

void frmJog::txtPara_KeyDown(int Index, int KeyCode)
{
    if (KeyCode != 13 || !positionAxis_ || Index < 0 || Index > 3)
        return;
    const float scale = AxisSetup().SetupScale[*positionAxis_];
    // The typed value is used directly and the bar stays where it is, so the bar's resolution does
    // not limit it.
    const double value = Basic::Val(txtPara_[Index]->text());
    if (Index == 0)
        JogStepCounts = value * scale;
    else
        write(TypedMotionLine(MotionMnemonics[Index], *positionAxis_, value, scale));
}

void frmJog::enterPositionBoxes()
{
    for (int index = 0; index < 4; ++index)
        txtPara_KeyDown(index, 13);
}

// Without a loaded axis nothing is sent and the answer stays empty.
void frmJog::stepJog(int direction)
{
    QByteArray answer;
    if (positionAxis_) {
        // Has to come before the step line is built: entering box 0 sets the JogStepCounts used
        // there, and the other boxes send their motion values ahead of the move.
        enterPositionBoxes();
        const JogDirection way = direction < 0 ? JogDirection::Backward : JogDirection::Forward;
        answer = writeAndRead(StepLine(*positionAxis_, way, JogStepCounts) + BeginLine(*positionAxis_));
    }
    // The terminal shows what the controller answered to the step.
    if (Tools().TerminalActive == -1)
        if (frmTerminal* terminal = frmTerminal::Loaded()) {
            terminal->ShowReceived(answer);
            terminal->TermTimer_Timer();
        }
}

void frmJog::btnGOfwd_Click()
{
    stepJog(1);
}

void frmJog::btnGObwd_Click()
{
    stepJog(-1);
}

void frmJog::btnStp_Click()
{
    if (positionAxis_)
        write(StopLine(*positionAxis_));
}

void frmJog::btnHome_Click()
{
    if (positionAxis_)
        write(ZeroLine(*positionAxis_));
}

void frmJog::btnGoHome_Click()
{
    if (!positionAxis_)
        return;
    // Homing thus runs after the boxes' current speed, acceleration and deceleration have been
    // sent.
    enterPositionBoxes();
    write(HomeLines(*positionAxis_, AxisSetup().AxisMotorType[*positionAxis_]));
}
