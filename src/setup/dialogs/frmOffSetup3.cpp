/*
 * Edits the stepper smoothing of one axis while offline. Open fills the page from the set-up table
 * and then from the axis' stored stepper text; DONE writes the scroll bar's value to the table,
 * the offline defaults and that text, closes the page and reports motor type 2. The done_ flag
 * tells closeEvent whether the page ended with DONE.
 */
#include "setup/dialogs/frmOffSetup3.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/ProfileIni.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetupRules.h"
#include "setup/OfflineDefaults.h"
#include "setup/ServoText.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/frmOffSetup1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

QWidget* frmOffSetup3::Open(int axis)
{
    frmOffSetup3* page = Get();
    page->OffStepperAxis = axis;
    CenterForm(page);
    App().ActiveFormName = "frmOffSetup3";
    const AxisSetupTable& t = AxisSetup();
    page->c_.title->setText(AxisTitle(axis));
    const OptionalNumber ks = t.AxisKS[axis];
    // A missing value or one below 1 shows as 2. Others are rounded with halves to the even
    // number, so 3.5 shows 4 and 4.5 also shows 4.
    page->c_.smoothBox->setText(QString::number(ks && *ks >= 1 ? int(Basic::RoundHalfEven(*ks)) : 2));
    // Only a stored number from 1 to 16 moves the scroll bar; without one it stays where it is.
    if (const auto stored = ServoFieldWithin(t.OffStepperText[axis].trimmed(), 1, 16))
        page->c_.smooth->setValue(*stored);
    BringToFront(page);
    return page;
}

frmOffSetup3::frmOffSetup3()
    : CoreDialog("frmOffSetup3", SetupWindowParent())
{
    setWindowTitle("Offline Setup - Stepper");
    setAttribute(Qt::WA_DeleteOnClose);
    c_ = BuildStepperPage(this);
    connect(c_.done, &QPushButton::clicked, this, &frmOffSetup3::btnDone_Click);
    connect(c_.help, &QPushButton::clicked, this, [] { HelpContext(2230); });
}

void frmOffSetup3::btnDone_Click()
{
    const int axis = OffStepperAxis;
    const int value = c_.smooth->value();
    AxisSetupTable& t = AxisSetup();
    t.AxisMotorType[axis] = 2;
    ClearOtherKindSettings(axis, false);
    // Set after the clearing above, so the clearing cannot undo it.
    t.AxisKS[axis] = value;
    WriteProfileString(AxisStepperEntry(axis).section, AxisStepperEntry(axis).key, QString::number(value));
    t.OffStepperText[axis] = QString::number(value);
    // closeEvent reads this during close, so it has to be set first.
    done_ = true;
    close();
    OfflinePageDone(axis, 2);
}

void frmOffSetup3::closeEvent(QCloseEvent* event)
{
    OfflinePageUnload(done_);
    Unloaded();
    event->accept();
}
