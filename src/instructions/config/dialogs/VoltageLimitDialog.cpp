/*
 * Describes one column of volt values and hands it to AxisValueDialog, which builds the boxes and
 * bars from it. load fills the boxes from a reopened row, and doneList turns the boxes that pass
 * the check back into the list's text. Both go by MaxAxisIndex, so reading and writing cover the
 * same axes.
 */
#include "instructions/config/dialogs/VoltageLimitDialog.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "instructions/config/AxisList.h"
#include "instructions/config/VoltageLimit.h"

namespace {

AxisValueDialog::Column LimitColumn(int width, double lowest, const QString& rangeMessage)
{
    AxisValueDialog::Column column;
    column.frameName = QStringLiteral("Frame5");
    column.frameCaption = QStringLiteral(" Limit ");
    column.frameTwips = {120, 735, width - 360, 2040};
    column.label = QStringLiteral("lblVel");
    column.bar = QStringLiteral("scrlVel");
    column.box = QStringLiteral("txtVel");
    column.unit = QStringLiteral("Label1");
    column.barMaximum = 9998;
    column.smallStep = 100;
    column.largeStep = 1000;
    column.yBarStart = 100;
    // The bar moves in whole steps of a thousandth of a volt: position 2500 stands for 2.5, and
    // the bar's end at 9998 for 9.998.
    column.rule.factor = 1000;
    column.rule.low = lowest;
    column.rule.high = VoltageLimit::Highest;
    column.rule.rounding = Basic::WholeRule::Down;
    column.rule.rangeMessage = rangeMessage;
    column.rule.barText = [](double volts) { return Basic::DoubleText(volts); };
    column.emptyAllowed = true;
    return column;
}

}  // namespace

VoltageLimitDialog::VoltageLimitDialog(const QString& formName, const QString& caption, QSize twips,
                                       ProgramModel& model, double lowest, const QString& rangeMessage, bool program,
                                       const QString& sectionWord)
    : AxisValueDialog(formName, caption, twips, caption + QStringLiteral(" - Message"), model, {LimitColumn(twips.width(), lowest, rangeMessage)},
                      AxesUpToLast(), 2880)
    , sectionWord_(sectionWord)
{
    addSectionOption(QStringLiteral("Frame2"), {120, 60, twips.width() - 360, 615}, {240, 270, 1335, 255}, {1560, 0},
                     program);
}

void VoltageLimitDialog::load(const QString& Temp)
{
    // The section is not stored apart: the row's own text tells it, by whether sectionWord_ occurs
    // in it.
    lockSection(Temp.contains(sectionWord_));
    loadColumn(0, ReadAxisValues(Temp, App().MaxAxisIndex));
}

std::optional<QString> VoltageLimitDialog::doneList()
{
    const std::optional<QStringList> values = doneValues(0);
    // No values means that DONE was refused; the empty result passes this on, so that the caller
    // does not finish a row.
    if (!values)
        return std::nullopt;
    return VoltageLimit::ValueList(*values, App().MaxAxisIndex);
}
