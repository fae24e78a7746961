#include "setup/dialogs/frmSetup2.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetup.h"
#include "setup/AxisSetupRules.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmSetup1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const char* const kEncoderTypes[4] = {"Normal quadrature", "Normal pulse and direction", "Reversed quadrature",
                                      "Reversed pulse and direction"};

QString optionalText(const OptionalNumber& value)
{
    return value ? Basic::DoubleText(*value) : QString();
}

// A box's number if it lies within [low, high]; otherwise the message.
bool checked(const QLineEdit* box, double low, double high, const char* message, double& value)
{
    value = Basic::Val(box->text());
    if (value < low || value > high) {
        MsgBox(message, MsgButtons::Ok, MsgIcon::Information, "Servo Setup - Message");
        return false;
    }
    return true;
}

QButtonGroup* encoderFrame(QWidget* parent, QVBoxLayout* into, const char* caption, const char* name)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* rows = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(kEncoderTypes[k], frame);
        option->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k));
        group->addButton(option, k);
        rows->addWidget(option);
    }
    into->addWidget(frame);
    return group;
}

} // namespace

QWidget* frmSetup2::Open(int axis)
{
    frmSetup2* page = Get();
    page->fill(axis);
    BringToFront(page);
    return page;
}

frmSetup2::frmSetup2()
    : CoreDialog("frmSetup2", SetupWindowParent())
{
    setWindowTitle("Online Setup - Servo");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel("AXIS X", this);
    title_->setObjectName("Title");
    layout->addWidget(title_);

    auto* columns = new QHBoxLayout;
    auto* gains = new QGroupBox(" Gain Setting", this);
    auto* gainRows = new QGridLayout(gains);
    auto box = [&](const char* name, const char* caption, int row) {
        auto* label = new QLabel(caption, gains);
        auto* edit = new QLineEdit("0", gains);
        edit->setObjectName(name);
        edit->setFixedWidth(70);
        label->setBuddy(edit);
        gainRows->addWidget(label, row, 0);
        gainRows->addWidget(edit, row, 1);
        return edit;
    };
    txtKP_ = box("txtKP", "Proportional ( KP )", 0);
    txtKI_ = box("txtKI", "Integral ( K I )", 1);
    txtKD_ = box("txtKD", "Derivative ( KD )", 2);
    txtFV_ = box("txtFV", "Velocity Feedforward (FV)", 3);
    txtFA_ = box("txtFA", "Accel. Feedforward ( FA )", 4);
    txtGN_ = box("txtGN", "Compensation Gain ( GN )", 5);
    txtGN_->setEnabled(false);
    gainRows->itemAtPosition(5, 0)->widget()->setEnabled(false);
    columns->addWidget(gains);

    auto* encoders = new QVBoxLayout;
    encoder_ = encoderFrame(this, encoders, " Main Encoder Type", "encoder");
    auxEnc_ = encoderFrame(this, encoders, " Aux. Encoder Type", "auxEnc");
    columns->addLayout(encoders);
    layout->addLayout(columns);

    auto* smoothness = new QGroupBox(" Smoothness ", this);
    auto* smoothRow = new QHBoxLayout(smoothness);
    smoothRow->addWidget(new QLabel("LOW", smoothness));
    smooth_ = new QScrollBar(Qt::Horizontal, smoothness);
    smooth_->setObjectName("smooth");
    smooth_->setRange(0, 255);
    smooth_->setMinimumWidth(200);
    smoothRow->addWidget(smooth_, 1);
    smoothRow->addWidget(new QLabel("HIGH", smoothness));
    txtSmooth_ = new QLineEdit("0", smoothness);
    txtSmooth_->setObjectName("txtSmooth");
    txtSmooth_->setFixedWidth(50);
    smoothRow->addWidget(txtSmooth_);
    connect(smooth_, &QScrollBar::valueChanged, this, [this](int value) { txtSmooth_->setText(QString::number(value)); });
    layout->addWidget(smoothness);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) { return AddButton(this, buttons, name, caption); };
    connect(button("btnDone", "&DONE"), &QPushButton::clicked, this, &frmSetup2::btnDone_Click);
    connect(button("btnCancel", "&CANCEL"), &QPushButton::clicked, this, &QWidget::close);
    connect(button("btnHelp", "&HELP"), &QPushButton::clicked, this, [] { HelpContext(1650); });
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSetup2::fill(int axis)
{
    axis_ = axis;
    CenterForm(this);
    const AxisSetupTable& t = AxisSetup();
    title_->setText(QStringLiteral("AXIS ") + QChar("XYZW"[axis]));
    txtKP_->setText(optionalText(t.AxisKP[axis]));
    txtKI_->setText(optionalText(t.AxisKI[axis]));
    txtKD_->setText(Basic::SingleText(t.AxisKD[axis]));
    txtGN_->setText(optionalText(t.AxisGN[axis]));
    txtFV_->setText(optionalText(t.AxisFV[axis]));
    txtFA_->setText(Basic::SingleText(t.AxisFA[axis]));
    smooth_->setValue(t.AxisSmooth[axis]);
    txtSmooth_->setText(QString::number(t.AxisSmooth[axis]));
    const int main = int(t.AxisEncoder[axis].value_or(0));
    if (QAbstractButton* option = encoder_->button(main))
        option->setChecked(true);
    if (QAbstractButton* option = auxEnc_->button(t.AxisAuxEncoder[axis] / 4))
        option->setChecked(true);
}

void frmSetup2::btnDone_Click()
{
    AxisSetupTable& t = AxisSetup();
    const int a = axis_;
    double value = 0;
    if (checked(txtKP_, 0, 1024, "Proportional gain out of range [0-1024] !!!", value))
        t.AxisKP[a] = value;
    if (checked(txtKI_, 0, 2048, "Integral gain out of range [0-2048] !!!", value))
        t.AxisKI[a] = value;
    if (checked(txtKD_, 0, 4096, "Derivative gain out of range [0-4096] !!!", value))
        t.AxisKD[a] = float(value);
    if (checked(txtGN_, 0, 2047, "Compensating gain out of range [0-2047] !!!", value))
        t.AxisGN[a] = value;
    if (checked(txtFV_, 0, 255, "Feedforward velocity out of range [0-255] !!!", value))
        t.AxisFV[a] = value;
    if (checked(txtFA_, 0, 4097, "Feedforward acceleration out of range [0-4097] !!!", value))
        t.AxisFA[a] = float(value);
    if (checked(txtSmooth_, 0, 255, "Input value exceeds the range (0-255) !!!", value)) {
        smooth_->setValue(int(Basic::RoundHalfEven(value)));
        t.AxisSmooth[a] = uint8_t(smooth_->value());
    } else {
        txtSmooth_->setText(QString::number(smooth_->value()));
    }
    t.AxisEncoder[a] = std::max(0, encoder_->checkedId());
    t.AxisAuxEncoder[a] = int16_t(4 * std::max(0, auxEnc_->checkedId()));
    t.AxisMotorType[a] = 1;
    ClearOtherKindSettings(a, true);
    done_ = true;
    App().FormHandover = -1;
    close();
    if (frmSetup1* page = frmSetup1::Loaded())
        page->pageDone(a, 1);
}

void frmSetup2::closeEvent(QCloseEvent* event)
{
    SignalPageUnload(done_);
    Unloaded();
    event->accept();
}
