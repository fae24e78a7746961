/*
 * Turns one output setting into a step of the teach table. The constructor builds two panels in a
 * stacked layout, btnOpt_Click switches between them, and the panel in front when DONE is pressed
 * decides how the value is coded. Both kinds share the one Output field: a single channel is a
 * signed number from 1 to 8, a byte is 1000 plus its value. DONE fills the entry, raises the
 * count, runs the callback and closes, in that order.
 */
#include "teach/windows/frmTeachOutput.h"

#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "teach/TeachState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

frmTeachOutput* frmTeachOutput::ShowFor(QWidget* window, bool joystick, std::function<void()> counted)
{
    // Built anew for each call, so it starts with port #1, ON and a byte value of 0 whatever was
    // chosen last time.
    auto* dialog = new frmTeachOutput(window, joystick, std::move(counted));
    dialog->present();
    return dialog;
}

frmTeachOutput::frmTeachOutput(QWidget* window, bool joystick, std::function<void()> counted)
    : TeachDialogFrame("frmTeachOutput", "Output", window)
    , joystick_(joystick)
    , counted_(std::move(counted))
{
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    const char* captions[2] = {"Single", "Multiple"};
    for (int i = 0; i < 2; ++i) {
        btnOpt_[i] = addButton(choice, QString("btnOpt(%1)").arg(i), captions[i]);
        connect(btnOpt_[i], &QPushButton::clicked, this, [this, i] { btnOpt_Click(i); });
    }
    layout->addLayout(choice);

    auto* holder = new QWidget(this);
    panels_ = new QStackedLayout(holder);
    frame_[0] = new QGroupBox(" Single Channel ", holder);
    frame_[0]->setObjectName("frame(0)");
    auto* single = new QGridLayout(frame_[0]);
    single->addWidget(new QLabel("Output Port ", frame_[0]), 0, 0);
    inList_ = new QComboBox(frame_[0]);
    inList_->setObjectName("inList");
    for (int n = 1; n <= 8; ++n)
        inList_->addItem("#" + QString::number(n));
    single->addWidget(inList_, 0, 1);
    const char* bits[2] = {" ON", " OFF"};
    // Both buttons have the same parent, which makes them exclude each other; reading bitOpt_[0]
    // is therefore enough to know the state.
    for (int i = 0; i < 2; ++i) {
        bitOpt_[i] = new QRadioButton(bits[i], frame_[0]);
        bitOpt_[i]->setObjectName(QString("bitOpt(%1)").arg(i));
        single->addWidget(bitOpt_[i], 1, i);
    }
    bitOpt_[0]->setChecked(true);
    frame_[1] = new QGroupBox(" Multiple Channels ", holder);
    frame_[1]->setObjectName("frame(1)");
    auto* multiple = new QVBoxLayout(frame_[1]);
    multiple->addWidget(new QLabel("Output Port, Byte Value (0-255)", frame_[1]));
    portVal_ = new QLineEdit("0", frame_[1]);
    portVal_->setObjectName("portVal");
    portVal_->setFixedWidth(64);
    multiple->addWidget(portVal_);
    connect(portVal_, &QLineEdit::textChanged, this, &frmTeachOutput::portVal_Change);
    panels_->addWidget(frame_[0]);
    panels_->addWidget(frame_[1]);
    panels_->setCurrentWidget(frame_[0]);
    layout->addWidget(holder);

    auto* buttons = new QHBoxLayout;
    connect(addButton(buttons, "cmdBtn(0)", "DO&NE"), &QPushButton::clicked, this, [this] { cmdBtn_Click(0); });
    connect(addButton(buttons, "cmdBtn(1)", "&CANCEL"), &QPushButton::clicked, this, [this] { cmdBtn_Click(1); });
    addHelpButton(buttons, "cmdBtn(2)");
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTeachOutput::Form_Activate()
{
    InitHelp(this);
}

void frmTeachOutput::btnOpt_Click(int Index)
{
    frame_[Index]->setEnabled(true);
    // Index must be 0 or 1, as 1 - Index picks the other panel.
    frame_[1 - Index]->setEnabled(false);
    panels_->setCurrentWidget(frame_[Index]);
}

// Runs on each change of the text, so 256 is refused as its last digit is typed. Setting "0" calls
// this method once more, and that call passes.
void frmTeachOutput::portVal_Change()
{
    const double value = Basic::Val(portVal_->text());
    if (value < 0 || value > 255) {
        MsgBox("Please specify value within a byte number range (0~255) !!!", MsgButtons::Ok);
        portVal_->setText("0");
    }
}

void frmTeachOutput::cmdBtn_Click(int Index)
{
    if (Index != 0) {
        close();
        return;
    }
    // Tested before nextStep, so a full table is neither written to nor counted up.
    if (tableFullRefused())
        return;
    TeachState& teach = Teach();
    int16_t output = 0;
    if (panels_->currentWidget() == frame_[0]) {
        const int channel = inList_->currentIndex() + 1;
        // The sign carries the state: port #3 is stored as 3 for ON and -3 for OFF. List positions
        // start at 0, hence the added 1; a channel 0 could not show OFF.
        output = int16_t(bitOpt_[0]->isChecked() ? channel : -channel);
    } else {
        // The offset keeps bytes, 1000 to 1255, apart from the channels, -8 to 8. A byte of 7 is
        // stored as 1007.
        output = int16_t(1000 + Basic::RoundHalfEven(Basic::Val(portVal_->text())));
    }
    // Every field that OUTPUT cleared, written into the entry as it stands now.
    TeachStep& step = teach.nextStep();
    step.Pos = {};
    step.Speed = 0;
    step.Accel = 0;
    step.Decel = 0;
    step.WaitInput = 0;
    step.WaitTime = 0;
    step.Output = output;
    // Counted after the fields are written, because the count is also what selects the entry being
    // filled.
    ++teach.TeachStepCount;
    if (joystick_)
        ++teach.JoystickOutputCount;
    // The callback may be left out, and calling an empty std::function would throw.
    if (counted_)
        counted_();
    close();
}
