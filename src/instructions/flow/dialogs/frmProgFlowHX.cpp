/*
 * Offers the threads and a halt-all entry in one combo, keeps the chosen index in SelectedThread,
 * and at DONE has ThreadTiming turn that index into the list row and its code.
 */
#include "instructions/flow/dialogs/frmProgFlowHX.h"

#include "instructions/flow/ThreadTiming.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmProgFlowHX::frmProgFlowHX(ProgramModel& model)
    : OneRowFlowDialog(QStringLiteral("frmProgFlowHX"), QStringLiteral("Halt  Program"), {5088, 1764},
                       QStringLiteral("Halt - Message"), QStringLiteral(" Define Halt "), 615, model)
{
    QLabel* caption =
        addLabel(QStringLiteral("Label1"), QStringLiteral("Thread Number"), 240, 270, 1695, 255, frame());
    halt_ = new QComboBox(frame());
    halt_->setObjectName(QStringLiteral("halt"));
    // The bound is inclusive because HaltAll is itself the last index.
    for (int i = 0; i <= ThreadTiming::HaltAll; ++i)
        halt_->addItem(ThreadTiming::HaltEntry(i));
    PlaceTwips(halt_, 2040, 240, 1095, 315);
    caption->setBuddy(halt_);
    // Changes made by code reach SelectedThread too, while activated answers only the operator, so
    // setThread never moves the focus to DONE.
    connect(halt_, &QComboBox::currentIndexChanged, this, [this](int index) { SelectedThread = index; });
    connect(halt_, &QComboBox::activated, this, [this] { doneButton()->setFocus(); });
    halt_->setCurrentIndex(0);
    halt_->setFocus();
}

void frmProgFlowHX::setThread(int index)
{
    // A negative index keeps the present selection; passing -1 on would empty the combo and
    // SelectedThread with it.
    if (index >= 0)
        halt_->setCurrentIndex(index);
}

void frmProgFlowHX::btnDone_Click()
{
    finishRow(ThreadTiming::HaltKind, ThreadTiming::HaltRow(SelectedThread), ThreadTiming::HaltCode(SelectedThread));
}
