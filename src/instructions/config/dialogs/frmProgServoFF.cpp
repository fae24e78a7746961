/*
 * Describes two columns of box and scroll bar, velocity and acceleration, and leaves their
 * handling to the shared axis value dialog. Loading reads each gain list from the row into its
 * column. DONE runs the other way: both columns must give values before one row and its code are
 * built from the same two lists.
 */
#include "instructions/config/dialogs/frmProgServoFF.h"

#include "core/state/AppState.h"
#include "instructions/config/AxisList.h"
#include "instructions/config/Feedforward.h"

namespace {

// Positions in the column list handed to the base constructor; the order there has to match,
// velocity first.
enum { Velocity = 0, Acceleration = 1 };

AxisValueDialog::Column GainColumn(bool velocity)
{
    AxisValueDialog::Column column;
    column.frameName = velocity ? QStringLiteral("Frame5") : QStringLiteral("Frame1");
    column.frameCaption = velocity ? QStringLiteral(" Velocity ") : QStringLiteral(" Acceleration ");
    // The frames stand side by side: velocity runs from 120 to 3420, and acceleration starts 120
    // twips further on at 3540.
    column.frameTwips = {velocity ? 120 : 3540, 60, 3300, 2040};
    column.label = velocity ? QStringLiteral("lblVel") : QStringLiteral("lblAcc");
    column.bar = velocity ? QStringLiteral("scrlVel") : QStringLiteral("scrlAcc");
    column.box = velocity ? QStringLiteral("txtVel") : QStringLiteral("txtAcc");
    column.barMaximum = velocity ? 255 : 4097;
    column.smallStep = 5;
    column.largeStep = 20;
    // The highest accepted gain follows the bar, 255 or 4097. The message below spells out the
    // same numbers and has to change with them.
    column.rule.high = column.barMaximum;
    column.rule.rangeMessage = velocity ? QStringLiteral("Feedforward velocity out of range [0 ~ 255] !!!")
                                        : QStringLiteral("Acceleration out of range [0 ~ 4097] !!!");
    // The cast drops any fraction, so 12.9 would show as 12.
    column.rule.barText = [](double gain) { return QString::number(qint64(gain)); };
    // Only the velocity boxes replace their zero on the first key.
    column.zeroClearing = velocity;
    column.emptyAllowed = true;
    return column;
}

}  // namespace

frmProgServoFF::frmProgServoFF(ProgramModel& model)
    : AxisValueDialog(QStringLiteral("frmProgServoFF"), QStringLiteral("Feedforward"), {7068, 4356},
                      QStringLiteral("Feedforward - Message"), model, {GainColumn(true), GainColumn(false)},
                      ServoAxes(), 2280)
{
    // The servo dialogs leave ActiveFormName to the window that comes next.
    setUnloadKeeps(KeepActiveFormName);
    prefill(Velocity, QStringLiteral("0"));
    prefill(Acceleration, QStringLiteral("0"));
}

void frmProgServoFF::load(const QString& Temp)
{
    const int maxAxis = App().MaxAxisIndex;
    loadColumn(Velocity, Feedforward::ReadVelocity(Temp, maxAxis));
    loadColumn(Acceleration, Feedforward::ReadAcceleration(Temp, maxAxis));
}

void frmProgServoFF::btnDone_Click()
{
    // Velocity is checked first; when it gives no values, acceleration is not looked at and no row
    // is written.
    const std::optional<QStringList> velocity = doneValues(Velocity);
    if (!velocity)
        return;
    const std::optional<QStringList> acceleration = doneValues(Acceleration);
    if (!acceleration)
        return;
    const int maxAxis = App().MaxAxisIndex;
    const QString fv = OfferedList(*velocity, offeredAxes(), maxAxis);
    const QString fa = OfferedList(*acceleration, offeredAxes(), maxAxis);
    finishOneRow(Feedforward::Kind, 1, Feedforward::Row(fv, fa), Feedforward::Code(fv, fa));
}

void LoadProgServoFF(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgServoFF>(model, [&](frmProgServoFF& dialog) { dialog.load(Temp); });
}
