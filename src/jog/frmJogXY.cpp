// The X-Y jog: X and Y moved together along a straight line or a circular
// arc. The bars write whole numbers into their boxes; GO sends what the
// boxes hold.
#include "jog/frmJog.h"

#include "core/text/NumberValue.h"
#include "jog/rules/XYMoves.h"
#include "setup/AxisSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

JogUnit unitOfAxis(int axis)
{
    const AxisSetupTable& setup = AxisSetup();
    return JogUnitOf(setup.AxisUnitCode[axis], setup.AxisUserUnit[axis]);
}

double valueOf(const QLineEdit* box)
{
    return Basic::Val(box->text());
}

void setRange(QScrollBar* bar, const BarRange& range)
{
    bar->setRange(range.minimum, range.maximum);
}

} // namespace

void frmJog::load_line_motion()
{
    const JogUnit x = unitOfAxis(0);
    const JogUnit y = unitOfAxis(1);
    unitLinear_[0]->setText(BareLabel(x.length));
    unitLinear_[1]->setText(BareLabel(y.length));
    // Speed, acceleration and deceleration apply to the path as a whole and are labelled in the X
    // axis' units; only displacement Y uses those of Y.
    unitLinear_[2]->setText(BareLabel(x.speed));
    unitLinear_[3]->setText(BareLabel(x.acceleration));
    unitLinear_[4]->setText(BareLabel(x.acceleration));

    const LinearRanges ranges = LinearBarRanges(x, y);
    setRange(moveLinear_[0], ranges.displacementX);
    setRange(moveLinear_[1], ranges.displacementY);
    for (int index = 2; index < 5; ++index)
        setRange(moveLinear_[index], ranges.path);
    // Comes after the ranges, because a bar forced into a new range writes its value into its box.
    // The text is set as well, since a bar already at 0 signals nothing and the box may hold a
    // typed number.
    for (int index = 0; index < 5; ++index) {
        moveLinear_[index]->setValue(0);
        txtLinear_[index]->setText("0");
    }
}

void frmJog::load_cir_move()
{
    const AxisSetupTable& setup = AxisSetup();
    // Kept for go_cir_move_Click, so this load must run before a circular GO; the linear GO reads
    // its scales afresh.
    CircleScale = CircleScaleOf(setup.SetupScale[0], setup.SetupScale[1]);
    const JogUnit x = unitOfAxis(0);
    unitCircular_[0]->setText(BareLabel(x.length));
    unitCircular_[5]->setText(BareLabel(x.speed));
    unitCircular_[3]->setText(BareLabel(x.acceleration));
    unitCircular_[4]->setText(BareLabel(x.acceleration));

    // The bars keep their positions, within their new ranges.
    const BarRange range = CircleBarRange(x);
    for (int index : {0, 3, 4, 5})
        setRange(moveCircular_[index], range);
    // Also clears what the range changes above may have written.
    for (QLineEdit* box : txtCircular_)
        box->setText("0");
}

void frmJog::moveLinear_Change(int Index)
{
    // This goes one way: typing does not move the bar. A typed 12.5 therefore stays in the box and
    // is what GO reads.
    txtLinear_[Index]->setText(QString::number(moveLinear_[Index]->value()));
}

void frmJog::moveCircular_Change(int Index)
{
    txtCircular_[Index]->setText(QString::number(moveCircular_[Index]->value()));
}

void frmJog::btnGO_Click()
{
    const AxisSetupTable& setup = AxisSetup();
    const LinearMove move{valueOf(txtLinear_[0]), valueOf(txtLinear_[1]), valueOf(txtLinear_[2]),
                          valueOf(txtLinear_[3]), valueOf(txtLinear_[4])};
    writeAndRead(LinearGoLines(move, setup.SetupScale[0], setup.SetupScale[1]));
}

void frmJog::btnSTOP_Click()
{
    write(VectorStopLine());
}

void frmJog::go_cir_move_Click()
{
    // The indexes are out of sequence on purpose: speed is box 5 and comes before acceleration,
    // box 3, and deceleration, box 4.
    const CircularMove move{valueOf(txtCircular_[0]), valueOf(txtCircular_[1]), valueOf(txtCircular_[2]),
                            valueOf(txtCircular_[5]), valueOf(txtCircular_[3]), valueOf(txtCircular_[4])};
    writeAndRead(CircularGoLines(move, CircleScale));
}

void frmJog::stop_cir_move_Click()
{
    // A circular move is stopped by the same line as a linear one, written without reading a
    // reply.
    write(VectorStopLine());
}
