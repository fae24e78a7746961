/*
 * Sets one axis up as a stepper and sends its smoothing to the controller straight away. Open
 * shows the stored value; DONE writes the table, sends the command with the main frame's input
 * blocked, then closes and calls the configure page's pageDone. sending_ spans the send: while it
 * is set, a second DONE does nothing and the page refuses to close.
 */
#include "setup/dialogs/frmSetup3.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetup.h"
#include "setup/AxisSetupRules.h"
#include "setup/SetupPagesState.h"
#include "setup/SetupStream.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmSetup1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>

QWidget* frmSetup3::Open(int axis)
{
    frmSetup3* page = Get();
    page->axis_ = axis;
    CenterForm(page);
    page->c_.title->setText(AxisTitle(axis));
    const OptionalNumber ks = AxisSetup().AxisKS[axis];
    // A stored 2.5 rounds to the even 2; a value below 1, or none, starts at 2.
    const int start = ks && *ks >= 1 ? int(Basic::RoundHalfEven(*ks)) : 2;
    page->c_.smoothBox->setText(QString::number(start));
    BringToFront(page);
    return page;
}

frmSetup3::frmSetup3()
    : CoreDialog("frmSetup3", SetupWindowParent())
{
    setWindowTitle("Online Setup - Stepper");
    setAttribute(Qt::WA_DeleteOnClose);
    c_ = BuildStepperPage(this);
    connect(c_.done, &QPushButton::clicked, this, &frmSetup3::btnDone_Click);
    connect(c_.help, &QPushButton::clicked, this, [] { HelpContext(2200); });
}

void frmSetup3::btnDone_Click()
{
    if (sending_)
        return;
    const int a = axis_;
    const int value = c_.smooth->value();
    AxisSetupTable& t = AxisSetup();
    t.AxisMotorType[a] = 2;
    ClearOtherKindSettings(a, false);
    t.AxisKS[a] = value;
    sending_ = true;
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(true);
    // Axis 1 with value 4 gives "KSY=4"; the axis must be 0 to 3 to index the letters.
    const QString command = QStringLiteral("KS") + QChar("XYZW"[a]) + "=" + QString::number(value);
    const SetupStreamResult sent = SendSetupCommands({command}, SetupPages().timing);
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(false);
    // Cleared before close(), since closeEvent ignores the event while it is set.
    sending_ = false;
    // A failed send is only reported: the table keeps the stepper values and the page finishes as
    // usual.
    if (sent.end != SetupStreamEnd::Accepted)
        MsgBox(SetupStreamMessage(sent), MsgButtons::Ok, MsgIcon::Exclamation, "Setup Message");
    done_ = true;
    App().FormHandover = -1;
    close();
    if (frmSetup1* page = frmSetup1::Loaded())
        page->pageDone(a, 2);
}

void frmSetup3::closeEvent(QCloseEvent* event)
{
    if (sending_) {
        event->ignore();
        return;
    }
    SignalPageUnload(done_);
    Unloaded();
    event->accept();
}
