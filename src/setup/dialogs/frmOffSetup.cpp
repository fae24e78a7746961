/*
 * Offers one to four axes and keeps the choice as the highest axis index, both in the running
 * state and in the profile, before the offline configure page opens. Every way of closing goes
 * through closeEvent, which resets the edit modes and the toolbar.
 */
#include "setup/dialogs/frmOffSetup.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/ProfileIni.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "setup/OfflineDefaults.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmOffSetup1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QWidget* frmOffSetup::Show()
{
    frmOffSetup* page = Loaded();
    // Only a newly made page is centred; one that is already open keeps the place the user gave
    // it.
    if (!page) {
        page = Get();
        CenterForm(page);
    }
    App().ActiveFormName = "frmOffSetup";
    BringToFront(page);
    return page;
}

frmOffSetup::frmOffSetup()
    : CoreDialog("frmOffSetup", SetupWindowParent())
{
    setWindowTitle("Offline Setup - Main");
    // Each closing destroys the page, so the next Show() builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(" Offline Controller Setup !!!", this));
    auto* frame = new QGroupBox(" System Configuration ", this);
    auto* buttons = new QVBoxLayout(frame);
    const char* captions[4] = {"S&INGLE AXIS ", "T&WO AXES ", "TH&REE AXES ", "&FOUR AXES "};
    for (int index = 0; index < 4; ++index) {
        auto* button = new QPushButton(captions[index], frame);
        button->setObjectName(QStringLiteral("Axis(%1)").arg(index));
        connect(button, &QPushButton::clicked, this, [this, index] { Axis_Click(index); });
        buttons->addWidget(button);
    }
    layout->addWidget(frame);
    auto* row = new QHBoxLayout;
    connect(AddButton(this, row, "btnCancel", "&Cancel"), &QPushButton::clicked, this, &QWidget::close);
    connect(AddButton(this, row, "btnHelp", "&HELP"), &QPushButton::clicked, this, [] { HelpContext(20); });
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOffSetup::Axis_Click(int index)
{
    // The button's index is stored as it is: "T&WO AXES " gives 1, so axes 0 and 1 are in use.
    App().MaxAxisIndex = index;
    WriteProfileString(AxisCountEntry().section, AxisCountEntry().key, QString::number(index));
    // close() runs closeEvent before it returns, so the flag has to be set first. The page's
    // deletion is deferred to the event loop, which lets this handler finish.
    App().FormHandover = -1;
    close();
    frmOffSetup1::Show();
}

void frmOffSetup::closeEvent(QCloseEvent* event)
{
    ClearEditModes();
    EnableSaveAndOpen();
    Unloaded();
    KeepToolInSight();
    event->accept();
}
