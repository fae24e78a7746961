/*
 * Adds a wait step to the teach table, either for an input to go low or high or for a time in
 * milliseconds. Both public entry points go through show; the joystick flag they pass decides
 * whether JoystickWaitCount is raised too. The radio buttons set waitKind_, which governs the
 * enabled fields and is what OK reads. The input is stored as a signed channel and the time as a
 * plain number, with the unused one at 0.
 */
#include "teach/windows/frmWait.h"

#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "teach/TeachMessage.h"
#include "teach/TeachState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmWait* frmWait::ShowFor(QWidget* window, std::function<void()> counted)
{
    return show("frmWait", window, false, std::move(counted));
}

frmWait* frmWait::ShowForJoystick(QWidget* window, std::function<void()> counted)
{
    // The joystick variant has a form name of its own, and the constructor also puts that name
    // into App().ActiveFormName.
    return show("frmWaitJS", window, true, std::move(counted));
}

frmWait* frmWait::show(const QString& formName, QWidget* window, bool joystick, std::function<void()> counted)
{
    auto* dialog = new frmWait(formName, window, joystick, std::move(counted));
    dialog->present();
    return dialog;
}

frmWait::frmWait(const QString& formName, QWidget* window, bool joystick, std::function<void()> counted)
    : TeachDialogFrame(formName, "Teach - Wait", window)
    , joystick_(joystick)
    , counted_(std::move(counted))
{
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(" Waiting ", this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    const char* kinds[2] = {"Input", "Time"};
    for (int i = 0; i < 2; ++i) {
        optWait_[i] = new QRadioButton(kinds[i], frame);
        optWait_[i]->setObjectName(QString("optWait(%1)").arg(i));
        grid->addWidget(optWait_[i], i, 0);
        connect(optWait_[i], &QRadioButton::clicked, this, [this, i] { optWait_Click(i); });
    }
    inList_ = new QComboBox(frame);
    inList_->setObjectName("inList");
    for (int n = 1; n <= 8; ++n)
        inList_->addItem("#" + QString::number(n));
    grid->addWidget(inList_, 0, 1);
    grid->addWidget(new QLabel("goes", frame), 0, 2);
    inStatus_ = new QComboBox(frame);
    inStatus_->setObjectName("inStatus");
    // The item data is the sign that OK multiplies the channel by.
    inStatus_->addItem("LOW", -1);
    inStatus_->addItem("HIGH", 1);
    grid->addWidget(inStatus_, 0, 3);
    txtTime_ = new QLineEdit(frame);
    txtTime_->setObjectName("txtTime");
    txtTime_->setFixedWidth(64);
    grid->addWidget(txtTime_, 1, 1);
    grid->addWidget(new QLabel("ms", frame), 1, 2);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    connect(addButton(buttons, "cmdBtn(0)", "&OK"), &QPushButton::clicked, this, [this] { cmdBtn_Click(0); });
    connect(addButton(buttons, "cmdBtn(1)", "&CANCEL"), &QPushButton::clicked, this, [this] { cmdBtn_Click(1); });
    addHelpButton(buttons, "cmdBtn(2)");
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    optWait_[0]->setChecked(true);
    // Called by hand because setChecked does not emit clicked; without it the time box would start
    // enabled beside the input lists.
    optWait_Click(0);
    if (joystick_)
        App().ActiveFormName = "frmWaitJS";
}

void frmWait::Form_Activate()
{
    InitHelp(this);
    // Done on each activation, for the mouse window's variant only. The frame or its Save button
    // may be absent, and then nothing is switched.
    if (!joystick_)
        if (Frame* frame = LoadedFrame())
            if (QPushButton* save = frame->ToolbarButtonOf(ToolbarButton::Save))
                save->setEnabled(false);
}

// Keeps waitKind_ and the enabled fields in step, so that only the fields OK will read can be
// edited.
void frmWait::optWait_Click(int Index)
{
    waitKind_ = Index;
    inList_->setEnabled(Index == 0);
    inStatus_->setEnabled(Index == 0);
    txtTime_->setEnabled(Index == 1);
}

void frmWait::cmdBtn_Click(int Index)
{
    if (Index != 0) {
        close();
        return;
    }
    TeachState& teach = Teach();
    if (tableFullRefused())
        return;
    // Stays 0 for an input wait, and the time box is then not checked at all.
    int time = 0;
    if (waitKind_ == 1) {
        const double rounded = Basic::RoundHalfEven(Basic::Val(txtTime_->text()));
        // The test uses the rounded value: "0.5" becomes 0 and is refused, "1.5" becomes 2 and is
        // taken. The upper limit is the largest int16_t, so the cast into WaitTime below cannot
        // overflow.
        if (rounded < 1 || rounded > 32767) {
            // A time of 0 would leave a step that is no wait.
            MsgBox("Wait time out of range [1-32767] ms !!!", MsgButtons::Ok, MsgIcon::Information,
                   TeachMessageTitle);
            return;
        }
        time = int(rounded);
    }
    // Every field that WAIT cleared, written into the entry as it stands now.
    TeachStep& step = teach.nextStep();
    step.Pos = {};
    step.Speed = 0;
    step.Accel = 0;
    step.Decel = 0;
    // Input #3 going LOW is list position 2, so (2 + 1) * -1 stores -3; going HIGH it stores 3.
    step.WaitInput = waitKind_ == 0 ? int16_t((inList_->currentIndex() + 1) * inStatus_->currentData().toInt()) : 0;
    step.WaitTime = int16_t(time);
    // Raised once the entry is complete and before the callback, which can then show the new
    // count.
    ++teach.TeachStepCount;
    if (joystick_)
        ++teach.JoystickWaitCount;
    if (counted_)
        counted_();
    close();
}
