/*
 * Offers one column of whole-volt offsets, each a box with a scroll bar, on top of the shared axis
 * value dialog. Loading spreads the row's values over the axes; DONE collects them into one list
 * that feeds both the row and its code.
 */
#include "instructions/config/dialogs/frmProgServoOF.h"

#include "core/state/AppState.h"
#include "instructions/config/AxisList.h"
#include "instructions/config/ServoOffset.h"

namespace {

AxisValueDialog::Column OffsetColumn()
{
    AxisValueDialog::Column column;
    column.frameName = QStringLiteral("Frame5");
    column.frameCaption = QStringLiteral(" Offset ");
    column.frameTwips = {120, 60, 4464, 2040};
    column.label = QStringLiteral("lblVel");
    column.bar = QStringLiteral("scrlVel");
    column.box = QStringLiteral("txtVel");
    column.unit = QStringLiteral("Label1");
    column.barMinimum = -10;
    column.barMaximum = 10;
    column.smallStep = 1;
    column.largeStep = 2;
    // The limits -10 and 10 stand in the bar, in this rule and in the message text; a change has
    // to reach all three.
    column.rule.low = -10;
    column.rule.high = 10;
    column.rule.rangeMessage = QStringLiteral("Offset voltage out of range [-10 ~ 10] !!!");
    // The cast cuts toward zero, so -2.7 would show as -2 and not -3.
    column.rule.barText = [](double volts) { return QString::number(qint64(volts)); };
    column.zeroClearing = true;
    column.emptyAllowed = true;
    return column;
}

}  // namespace

frmProgServoOF::frmProgServoOF(ProgramModel& model)
    : AxisValueDialog(QStringLiteral("frmProgServoOF"), QStringLiteral("Servo Offset"), {4824, 3840},
                      QStringLiteral("Offset - Message"), model, {OffsetColumn()}, ServoAxes(), 2280)
{
    // The servo dialogs leave ActiveFormName to the window that comes next.
    setUnloadKeeps(KeepActiveFormName);
    hideUnitsNotOffered();
    // Puts a zero in the column first; a loader then overwrites the axes its row holds.
    prefill(0, QStringLiteral("0"));
}

void frmProgServoOF::load(const QString& Temp)
{
    loadColumn(0, ReadAxisValues(Temp, App().MaxAxisIndex));
}

void frmProgServoOF::btnDone_Click()
{
    // No values means no row: the method leaves before the list is built.
    const std::optional<QStringList> values = doneValues(0);
    if (!values)
        return;
    // The axis selection happens here, once, so row and code name the same axes.
    const QString list = ServoOffset::List(*values, offeredAxes(), App().MaxAxisIndex);
    finishOneRow(ServoOffset::Kind, 1, ServoOffset::Row(list), ServoOffset::Code(list));
}

void LoadProgServoOF(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgServoOF>(model, [&](frmProgServoOF& dialog) { dialog.load(Temp); });
}
