/*
 * Offers the four axes, the coordinated move and an "all" choice as check boxes, and converts
 * between them and a BeginStopMotion::Choice. setChoice fills the boxes and currentChoice reads
 * them back, while axisChk_Click keeps "all" and the other boxes from being ticked together by the
 * user.
 */
#include "instructions/motion/dialogs/BeginStopDialog.h"

#include "core/state/AppState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

BeginStopDialog::BeginStopDialog(const QString& formName, const QString& caption, QSize twips,
                                 const QString& messageTitle, const Captions& captions, ProgramModel& model)
    : AxisStatementDialog(formName, caption, twips, messageTitle, model)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), captions.frame, {120, 60, 3120, 1935});
    // The order is fixed: 0 to 3 are the axes, 4 is coordinated and 5 is all. The other methods
    // use these indexes directly.
    axisChk_ = addCheckBoxes(frame, QStringLiteral("axisChk"),
                             {QStringLiteral("Axis X"), QStringLiteral("Axis Y"), QStringLiteral("Axis Z"),
                              QStringLiteral("Axis W"), QStringLiteral("Coordinated"), captions.all},
                             {{120, 300, 1215, 255},
                              {120, 600, 1215, 255},
                              {120, 900, 1215, 255},
                              {120, 1200, 1215, 255},
                              {1440, 300, 1560, 255},
                              {120, 1560, 2880, 255}});
    QLabel* label = addLabel(QStringLiteral("Label1"), captions.label, 1710, 570, 1200, 255, frame);
    // clicked is not emitted by setChecked, so neither setChoice nor the handler's own changes
    // call the handler again.
    for (std::size_t i = 0; i < axisChk_.size(); ++i)
        connect(axisChk_[i], &QCheckBox::clicked, this, [this, i] { axisChk_Click(int(i)); });
    addButtons({3360, 180}, {0, 480}, {1215, 375});

    // A coordinated move is not offered on a one-axis controller. disableMissingAxes handles only
    // boxes 0 to 3, so box 4 is handled here.
    if (App().MaxAxisIndex == 0) {
        axisChk_[4]->setEnabled(false);
        label->setEnabled(false);
    }
    disableMissingAxes(axisChk_);
}

void BeginStopDialog::axisChk_Click(int index)
{
    // Ticking "all" clears the rest; unticking it restores nothing. A click on another box clears
    // "all", even when that click unticks the box.
    if (index == 5) {
        if (axisChk_[5]->isChecked())
            for (int i = 0; i < 5; ++i)
                axisChk_[std::size_t(i)]->setChecked(false);
    } else {
        axisChk_[5]->setChecked(false);
    }
}

void BeginStopDialog::setChoice(const BeginStopMotion::Choice& choice)
{
    axisChk_[5]->setChecked(choice.all);
    axisChk_[4]->setChecked(choice.coordinated);
    for (std::size_t axis = 0; axis < 4; ++axis)
        axisChk_[axis]->setChecked(choice.axes[axis]);
    // No box shows this value; it is kept so that currentChoice returns it unchanged.
    noTrippoint_ = choice.noTrippoint;
}

BeginStopMotion::Choice BeginStopDialog::currentChoice() const
{
    BeginStopMotion::Choice choice;
    for (std::size_t axis = 0; axis < 4; ++axis)
        choice.axes[axis] = axisChk_[axis]->isChecked();
    choice.coordinated = axisChk_[4]->isChecked();
    choice.all = axisChk_[5]->isChecked();
    choice.noTrippoint = noTrippoint_;
    return choice;
}

bool BeginStopDialog::nothingTicked() const
{
    // Disabled boxes count too if setChoice ticked them, while noTrippoint_ plays no part.
    for (QCheckBox* box : axisChk_)
        if (box->isChecked())
            return false;
    return true;
}
