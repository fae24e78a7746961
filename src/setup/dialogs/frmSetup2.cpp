/*
 * Edits one axis's servo settings in a page of boxes and option buttons. Open fetches the page and
 * fills it from the AxisSetup table; the DONE click writes the boxes back, sets motor type 1 and
 * closes the page. Closing reports done_ through SignalPageUnload, so done_ must be set before
 * close() is called. The configure page, if loaded, gets its pageDone call after that.
 */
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// An unset value shows as an empty box, so it can be told from a stored 0.
QString optionalText(const OptionalNumber& value)
{
    return value ? Basic::DoubleText(*value) : QString();
}

// A box's number if it lies within [low, high]; otherwise the message.
bool checked(const QLineEdit* box, double low, double high, const char* message, double& value)
{
    // value is written even when the check fails, so a caller may use it only after true.
    value = Basic::Val(box->text());
    if (value < low || value > high) {
        MsgBox(message, MsgButtons::Ok, MsgIcon::Information, "Servo Setup - Message");
        return false;
    }
    return true;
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
    c_ = BuildServoPage(this);
    connect(c_.done, &QPushButton::clicked, this, &frmSetup2::btnDone_Click);
    connect(c_.help, &QPushButton::clicked, this, [] { HelpContext(1650); });
}

void frmSetup2::fill(int axis)
{
    axis_ = axis;
    CenterForm(this);
    const AxisSetupTable& t = AxisSetup();
    c_.title->setText(AxisTitle(axis));
    c_.kp->setText(optionalText(t.AxisKP[axis]));
    c_.ki->setText(optionalText(t.AxisKI[axis]));
    c_.kd->setText(Basic::SingleText(t.AxisKD[axis]));
    c_.gn->setText(optionalText(t.AxisGN[axis]));
    c_.fv->setText(optionalText(t.AxisFV[axis]));
    c_.fa->setText(Basic::SingleText(t.AxisFA[axis]));
    c_.smooth->setValue(t.AxisSmooth[axis]);
    c_.smoothBox->setText(QString::number(t.AxisSmooth[axis]));
    const int main = int(t.AxisEncoder[axis].value_or(0));
    if (QAbstractButton* option = c_.encoder->button(main))
        option->setChecked(true);
    // The table holds the auxiliary type times 4: a stored 8 selects button 2, and DONE turns
    // button 2 back into 8.
    if (QAbstractButton* option = c_.auxEnc->button(t.AxisAuxEncoder[axis] / 4))
        option->setChecked(true);
}

void frmSetup2::btnDone_Click()
{
    AxisSetupTable& t = AxisSetup();
    const int a = axis_;
    double value = 0;
    // Each box stands alone: one out of range shows its message and leaves its table field as it
    // was, while the others are still taken and the page still closes.
    if (checked(c_.kp, 0, 1024, "Proportional gain out of range [0-1024] !!!", value))
        t.AxisKP[a] = value;
    if (checked(c_.ki, 0, 2048, "Integral gain out of range [0-2048] !!!", value))
        t.AxisKI[a] = value;
    if (checked(c_.kd, 0, 4096, "Derivative gain out of range [0-4096] !!!", value))
        t.AxisKD[a] = float(value);
    if (checked(c_.gn, 0, 2047, "Compensating gain out of range [0-2047] !!!", value))
        t.AxisGN[a] = value;
    if (checked(c_.fv, 0, 255, "Feedforward velocity out of range [0-255] !!!", value))
        t.AxisFV[a] = value;
    if (checked(c_.fa, 0, 4097, "Feedforward acceleration out of range [0-4097] !!!", value))
        t.AxisFA[a] = float(value);
    if (checked(c_.smoothBox, 0, 255, "Input value exceeds the range (0-255) !!!", value)) {
        // A typed 12.5 rounds to the even 12, and the table takes what the scroll bar holds after
        // limiting it to its own range.
        c_.smooth->setValue(int(Basic::RoundHalfEven(value)));
        t.AxisSmooth[a] = uint8_t(c_.smooth->value());
    } else {
        c_.smoothBox->setText(QString::number(c_.smooth->value()));
    }
    // checkedId is -1 when no button is chosen, which max turns into 0.
    t.AxisEncoder[a] = std::max(0, c_.encoder->checkedId());
    t.AxisAuxEncoder[a] = int16_t(4 * std::max(0, c_.auxEnc->checkedId()));
    t.AxisMotorType[a] = 1;
    ClearOtherKindSettings(a, true);
    done_ = true;
    App().FormHandover = -1;
    close();
    // The local a serves here, so nothing is read from the page once it has closed.
    if (frmSetup1* page = frmSetup1::Loaded())
        page->pageDone(a, 1);
}

void frmSetup2::closeEvent(QCloseEvent* event)
{
    SignalPageUnload(done_);
    Unloaded();
    event->accept();
}
