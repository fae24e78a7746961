/*
 * Lays out four axis check boxes with the closing buttons, and converts between those boxes and an
 * AxisFlags::Ticked array. A subclass calls tick to show stored flags and ticked to read the
 * choice back, index 0 being the first axis in both.
 */
#include "instructions/config/dialogs/EnableAxesDialog.h"

#include "core/state/AppState.h"
#include "instructions/config/ConfigSection.h"

#include <QCheckBox>
#include <QGroupBox>

EnableAxesDialog::EnableAxesDialog(const QString& formName, const QString& caption, ProgramModel& model)
    : ConfigDialog(formName, caption, {4692, 1896}, caption + QStringLiteral(" - Message"), model)
{
    auto* frame = addFrame(QStringLiteral("Frame5"), QStringLiteral(" Enable "), {120, 60, 4335, 735});
    for (int axis = 0; axis < 4; ++axis) {
        auto* box = new QCheckBox(QStringLiteral("Axis ") + ConfigSection::AxisLetter(axis), frame);
        box->setObjectName(QStringLiteral("axisChk(%1)").arg(axis));
        PlaceTwips(box, 120 + axis * 1050, 300, 975, 315);
        // With MaxAxisIndex 1, axes 0 and 1 can be changed and axes 2 and 3 are disabled.
        box->setEnabled(axis <= App().MaxAxisIndex);
        axisChk_[std::size_t(axis)] = box;
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 960, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1620, 960, 1335, 375);
    addHelpButton(3120, 960, 1335, 375);
}

AxisFlags::Ticked EnableAxesDialog::ticked() const
{
    AxisFlags::Ticked ticked{};
    // Disabled boxes are read too, so a flag that tick set on an axis beyond the last is returned
    // unchanged.
    for (std::size_t axis = 0; axis < axisChk_.size(); ++axis)
        ticked[axis] = axisChk_[axis]->isChecked();
    return ticked;
}

void EnableAxesDialog::tick(const AxisFlags::Ticked& ticked)
{
    for (std::size_t axis = 0; axis < axisChk_.size(); ++axis)
        axisChk_[axis]->setChecked(ticked[axis]);
}
