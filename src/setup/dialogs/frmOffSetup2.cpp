/*
 * Edits the servo gains, smoothing and encoder choices of one axis while offline. Open sets the
 * axis first and then fills the controls, from the set-up table and after that from the axis'
 * stored servo text, which wins where it has a value. Enter in a gain box stores that gain at
 * once, while DONE collects every control, updates the table, writes the servo text and reports to
 * the configure page. The done_ flag tells the closing code which way the page ended.
 */
#include "setup/dialogs/frmOffSetup2.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ProfileIni.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetupRules.h"
#include "setup/OfflineDefaults.h"
#include "setup/ServoText.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/frmOffSetup1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

QWidget* frmOffSetup2::Open(int axis)
{
    frmOffSetup2* page = Get();
    // fill reads the axis from this member, so it has to be set first.
    page->OffSetupAxis = axis;
    page->fill();
    BringToFront(page);
    return page;
}

frmOffSetup2::frmOffSetup2()
    : CoreDialog("frmOffSetup2", SetupWindowParent())
{
    setWindowTitle("Offline Setup - Servo");
    setAttribute(Qt::WA_DeleteOnClose);
    c_ = BuildServoPage(this);
    // Enter in these boxes is caught by eventFilter, so it takes the value instead of pressing a
    // button of the dialog.
    c_.smoothBox->installEventFilter(this);
    for (QLineEdit* gain : {c_.kp, c_.ki, c_.kd, c_.fv, c_.fa})
        gain->installEventFilter(this);
    connect(c_.done, &QPushButton::clicked, this, &frmOffSetup2::btnDone_Click);
    connect(c_.help, &QPushButton::clicked, this, [] { HelpContext(2220); });
    // idClicked comes only from a click, not from setChecked, so fill sets AuxChoice itself.
    connect(c_.auxEnc, &QButtonGroup::idClicked, this, [this](int k) { AuxChoice = k; });
}

void frmOffSetup2::fill()
{
    const int axis = OffSetupAxis;
    CenterForm(this);
    App().ActiveFormName = "frmOffSetup2";
    if (frmOffSetup1* configure = frmOffSetup1::Loaded())
        configure->updateScale();
    LoadOfflineDefaults();
    const AxisSetupTable& t = AxisSetup();
    c_.title->setText(AxisTitle(axis));
    // A gain the table has no value for shows as an empty box, not as 0.
    auto optional = [](const OptionalNumber& v) { return v ? Basic::DoubleText(*v) : QString(); };
    c_.kp->setText(optional(t.AxisKP[axis]));
    c_.ki->setText(optional(t.AxisKI[axis]));
    c_.kd->setText(Basic::SingleText(t.AxisKD[axis]));
    c_.gn->clear();
    c_.fv->setText(optional(t.AxisFV[axis]));
    c_.fa->setText(Basic::SingleText(t.AxisFA[axis]));
    c_.smooth->setValue(t.AxisSmooth[axis]);
    c_.smoothBox->setText(QString::number(t.AxisSmooth[axis]));
    int main = int(t.AxisEncoder[axis].value_or(0));
    // The table holds four times the choice: 12 stands for choice 3, and btnDone_Click multiplies
    // it back.
    int aux = t.AxisAuxEncoder[axis] / 4;

    // The stored servo text overrides what it holds.
    const std::array<QString, 8> fields = ServoTextFields(t.OffServoText[axis]);
    if (!t.OffServoText[axis].isEmpty()) {
        // The boxes stand in the order of the text's first five fields: FA, FV, KD, KI, KP.
        // Changing one order without the other would put gains into the wrong boxes.
        QLineEdit* boxes[5] = {c_.fa, c_.fv, c_.kd, c_.ki, c_.kp};
        for (int i = 0; i < 5; ++i)
            boxes[i]->setText(fields[i]);
    }
    // A field that yields no number in its range leaves the value from the table; the two encoder
    // fields below work the same way.
    if (const auto smooth = ServoFieldWithin(fields[5], 0, 255))
        c_.smooth->setValue(*smooth);
    if (const auto field = ServoFieldWithin(fields[6], 0, 3))
        main = *field;
    if (const auto field = ServoFieldWithin(fields[7], 0, 3))
        aux = *field;
    // The group returns null for a number no button has, and then the selection is left alone.
    if (QAbstractButton* option = c_.encoder->button(main))
        option->setChecked(true);
    if (QAbstractButton* option = c_.auxEnc->button(aux))
        option->setChecked(true);
    AuxChoice = aux;
}

bool frmOffSetup2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == c_.smoothBox) {
                smoothEntered();
                // Returning true ends the key event here; passed on, it could press the dialog's
                // default button and close the page.
                return true;
            }
            if (auto* gain = qobject_cast<QLineEdit*>(watched)) {
                gainEntered(gain);
                return true;
            }
        }
    }
    return CoreDialog::eventFilter(watched, event);
}

// Only the table changes here; the stored servo text and the offline defaults wait for DONE. KD
// and FA are held as float and lose digits beyond single precision.
void frmOffSetup2::gainEntered(QLineEdit* gain)
{
    // Enter takes the gain into the table at once: a CANCEL afterwards keeps it.
    const double value = Basic::Val(gain->text());
    AxisSetupTable& t = AxisSetup();
    const int axis = OffSetupAxis;
    if (gain == c_.kp)
        t.AxisKP[axis] = value;
    else if (gain == c_.ki)
        t.AxisKI[axis] = value;
    else if (gain == c_.kd)
        t.AxisKD[axis] = float(value);
    else if (gain == c_.fv)
        t.AxisFV[axis] = value;
    else if (gain == c_.fa)
        t.AxisFA[axis] = float(value);
}

// The range is checked before rounding, so 255.4 is refused although it would round to 255. A half
// goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. After a refusal the box shows the
// scroll bar's value again.
void frmOffSetup2::smoothEntered()
{
    const double value = Basic::Val(c_.smoothBox->text());
    if (value > 255 || value < 0) {
        MsgBox("Input value exceeds the range (0-255) !!!", MsgButtons::Ok, MsgIcon::Information);
        c_.smoothBox->setText(QString::number(c_.smooth->value()));
        return;
    }
    c_.smooth->setValue(int(Basic::RoundHalfEven(value)));
    c_.smoothBox->setText(QString::number(c_.smooth->value()));
}

// The gains are read from the boxes, so one typed without Enter counts too; the smoothing comes
// from the scroll bar, which smoothEntered sets.
void frmOffSetup2::btnDone_Click()
{
    const int axis = OffSetupAxis;
    AxisSetupTable& t = AxisSetup();
    ServoTextValues v;
    v.fa = Basic::Val(c_.fa->text());
    v.fv = Basic::Val(c_.fv->text());
    v.kd = Basic::Val(c_.kd->text());
    v.ki = Basic::Val(c_.ki->text());
    v.kp = Basic::Val(c_.kp->text());
    v.smooth = c_.smooth->value();
    // checkedId is -1 when no button is checked; that is stored as encoder 0.
    v.encoder = std::max(0, c_.encoder->checkedId());
    v.auxChoice = AuxChoice;
    t.AxisFA[axis] = float(v.fa);
    t.AxisFV[axis] = v.fv;
    t.AxisKD[axis] = float(v.kd);
    t.AxisKI[axis] = v.ki;
    t.AxisKP[axis] = v.kp;
    t.AxisSmooth[axis] = uint8_t(v.smooth);
    t.AxisEncoder[axis] = v.encoder;
    t.AxisAuxEncoder[axis] = int16_t(4 * v.auxChoice);
    t.AxisMotorType[axis] = 1;
    ClearOtherKindSettings(axis, true);
    const QString text = ServoValueText(v);
    WriteProfileString(AxisServoEntry(axis).section, AxisServoEntry(axis).key, text);
    t.OffServoText[axis] = text;
    // Must be set before close, because closeEvent passes it to OfflinePageUnload. The report to
    // the configure page follows the closing and uses the local axis, not a member of the closed
    // page.
    done_ = true;
    close();
    OfflinePageDone(axis, 1);
}

void frmOffSetup2::closeEvent(QCloseEvent* event)
{
    OfflinePageUnload(done_);
    Unloaded();
    event->accept();
}
