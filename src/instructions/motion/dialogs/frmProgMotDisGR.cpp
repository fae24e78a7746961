/*
 * Offers one check box per axis and turns the ticked ones into a statement row that disables
 * gearing. Ticks travel both ways as four flags in the order X, Y, Z, W: setAxes fills the boxes,
 * and DONE reads them back for DisableGearing::Row.
 */
#include "instructions/motion/dialogs/frmProgMotDisGR.h"

#include "instructions/motion/DisableGearing.h"

#include <QCheckBox>
#include <QGroupBox>

frmProgMotDisGR::frmProgMotDisGR(ProgramModel& model)
    : AxisStatementDialog(QStringLiteral("frmProgMotDisGR"), QStringLiteral("Disable Electronic Gearing"),
                          {5052, 1896}, QStringLiteral("Disable Electronic Gearing - Message"), model)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Disable Gearing on "), {120, 60, 3240, 1140});
    axisChk_ = addCheckBoxes(frame, QStringLiteral("axisChk"),
                             {QStringLiteral("Axis X"), QStringLiteral("Axis Y"), QStringLiteral("Axis Z"),
                              QStringLiteral("Axis W")},
                             {{240, 360, 1215, 255}, {1680, 360, 1215, 255}, {240, 720, 1215, 255},
                              {1680, 720, 1215, 255}});
    addButtons({3600, 120}, {0, 480}, {1300, 375});
    disableMissingAxes(axisChk_);
}

void frmProgMotDisGR::setAxes(const std::array<bool, 4>& axes)
{
    for (std::size_t axis = 0; axis < 4; ++axis)
        axisChk_[axis]->setChecked(axes[axis]);
}

void frmProgMotDisGR::btnDone_Click()
{
    std::array<bool, 4> axes{};
    // Reads the tick alone, not whether the box is enabled, so an axis that setAxes ticked on a
    // disabled box stays in the row.
    for (std::size_t axis = 0; axis < 4; ++axis)
        axes[axis] = axisChk_[axis]->isChecked();
    finishRow(DisableGearing::Kind, DisableGearing::Row(axes), &DisableGearing::Code);
}
