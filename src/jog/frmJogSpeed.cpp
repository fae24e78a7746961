// The speed jog: one axis run forward or back at the speed of its bar until
// it is stopped. Every move of the bar is remembered as the axis' speed.
#include "jog/frmJog.h"

#include "core/text/NumberValue.h"
#include "jog/rules/JogBars.h"
#include "jog/rules/JogCommands.h"
#include "jog/rules/JogUnits.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

void frmJog::Load_sp_Para(int Index)
{
    if (Index < 0 || Index > 3)
        return;
    SpeedJogAxis = Index;
    AxisSetupTable& setup = AxisSetup();
    SpeedJogScale = setup.SetupScale[Index];
    const JogUnit unit = JogUnitOf(setup.AxisUnitCode[Index], setup.AxisUserUnit[Index]);
    SpeedJogUnitText = unit.speed;
    SpeedJogScrollFactor = ScrollFactorOf(unit);

    const double stored = setup.AxisMotion[1][Index] / double(SpeedJogScale);
    const int position = PlainLoadPosition(stored, SpeedJogScrollFactor);
    Para_sp_->setValue(position);
    // A speed beyond the bar's range shows as the end the bar stands at, so
    // that the box shows what ">>" sends.
    const double spot = stored * SpeedJogScrollFactor;
    const bool withinBar = spot >= 0 && spot < JogBarMax + 1;
    txtPara_sp_->setText(JogBoxText(withinBar ? stored : PlainValue(position, SpeedJogScrollFactor)));
    unitLabel_sp_->setText(SpeedJogUnitText);
}

void frmJog::Para_sp_Change()
{
    if (!SpeedJogAxis)
        return;
    const float value = PlainValue(Para_sp_->value(), SpeedJogScrollFactor);
    AxisSetup().AxisMotion[1][*SpeedJogAxis] = StoredCounts(value, SpeedJogScale);
    // While the box places the bar, what the user typed stays as typed.
    if (!speedBoxPlacing_)
        txtPara_sp_->setText(JogBoxText(value));
}

void frmJog::txtPara_sp_Change()
{
    if (!SpeedJogAxis)
        return;
    speedBoxPlacing_ = true;
    Para_sp_->setValue(PlainTypedPosition(Basic::Val(txtPara_sp_->text()), SpeedJogScrollFactor));
    speedBoxPlacing_ = false;
}

void frmJog::txtPara_sp_KeyDown(int KeyCode)
{
    if (KeyCode != 13 || !SpeedJogAxis)
        return;
    txtPara_sp_Change();
    txtPara_sp_->setText(JogBoxText(PlainValue(Para_sp_->value(), SpeedJogScrollFactor)));
}

void frmJog::speedJog(int direction)
{
    if (!SpeedJogAxis)
        return;
    const JogDirection way = direction < 0 ? JogDirection::Backward : JogDirection::Forward;
    const float value = PlainValue(Para_sp_->value(), SpeedJogScrollFactor);
    writeAndRead(SpeedJogLine(*SpeedJogAxis, way, value, SpeedJogScale) + BeginLine(*SpeedJogAxis));
}

void frmJog::btnGOfwd_sp_Click()
{
    speedJog(1);
}

void frmJog::btnGObwd_Click_sp_Click()
{
    speedJog(-1);
}

void frmJog::btnStp_Click_sp_Click()
{
    if (SpeedJogAxis)
        writeAndRead(SpeedJogStopLines(*SpeedJogAxis));
}

void frmJog::btnhom_Click()
{
    if (SpeedJogAxis)
        write(ZeroLine(*SpeedJogAxis));
}
