/*
 * Asks how many axes the system uses and passes the answer to the online configure page. The click
 * stores the highest axis index in the application state, opens a fresh configure page that reads
 * it, and closes this one. The controller's axis count decides which buttons are enabled, which
 * one is the default and whether a question comes first.
 */
#include "setup/dialogs/frmSetup.h"

#include "core/help/CenterForm.h"
#include "core/platform/MessageBox.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmSetup1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QWidget* frmSetup::Show()
{
    frmSetup* page = Loaded();
    if (!page) {
        page = Get();
        CenterForm(page);
    }
    BringToFront(page);
    return page;
}

frmSetup::frmSetup()
    : CoreDialog("frmSetup", SetupWindowParent())
{
    setWindowTitle("Online Setup - Main");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setObjectName("Title");
    layout->addWidget(title);
    auto* frame = new QGroupBox(" System Configuration ", this);
    auto* buttons = new QVBoxLayout(frame);
    const char* captions[4] = {"S&INGLE AXIS ", "T&WO AXES ", "T&HREE AXES ", "&FOUR AXES "};
    const AppState& app = App();
    for (int index = 0; index < 4; ++index) {
        axis_[index] = new QPushButton(captions[index], frame);
        axis_[index]->setObjectName(QStringLiteral("Axis(%1)").arg(index));
        // Offline the controller's axis count is unknown (0): no button is taken away.
        axis_[index]->setEnabled(app.Offline != 0 || index < app.AxisCount);
        connect(axis_[index], &QPushButton::clicked, this, [this, index] { Axis_Click(index); });
        buttons->addWidget(axis_[index]);
    }
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    App().FormHandover = 0;
    if (app.Offline == 0)
        title->setText(QStringLiteral(" Connected to ORVANE %1-Axis Motion Controller").arg(app.AxisCount));
    makeCountButtonDefault();
}

// The button for the controller's own axis count becomes the default: a count of 3 picks axis_[2].
// A count outside 1 to 4, such as the 0 met offline, has no button and changes nothing.
void frmSetup::makeCountButtonDefault()
{
    const int count = App().AxisCount;
    if (count >= 1 && count <= 4) {
        axis_[count - 1]->setDefault(true);
        axis_[count - 1]->setFocus();
    }
}

void frmSetup::Form_Activate()
{
    makeCountButtonDefault();
}

void frmSetup::Axis_Click(int index)
{
    AppState& app = App();
    AxisSetupTable& t = AxisSetup();
    // The configure page compares a unit code with this copy and updates the unit factor only when
    // they differ. The copy is made before the question, so it stays even when the answer is No.
    for (int axis = 0; axis <= app.MaxAxisIndex && axis < AxisRowCount; ++axis)
        t.PrevAxisUnitCode[axis] = t.AxisUnitCode[axis];
    // index counts from 0. On a 4-axis controller the two-axes button has index 1, and 1 < 3 asks
    // first; index 3 does not. With a count of 0 the limit is -1 and no button asks.
    if (index < app.AxisCount - 1) {
        const QString question = QStringLiteral("Are you sure to configure the %1-axis controller as %2-axis system !!!")
                                     .arg(app.AxisCount)
                                     .arg(index + 1);
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Setup Message") != MsgResult::Yes)
            return;
    }
    // Has to be set before the page opens, because its Form_Load takes the rows in use from it.
    app.MaxAxisIndex = index;
    frmSetup1::ShowFresh();
    app.FormHandover = -1;
    close();
}

void frmSetup::closeEvent(QCloseEvent* event)
{
    ClearEditModes();
    EnableSaveAndOpen();
    Unloaded();
    event->accept();
}
