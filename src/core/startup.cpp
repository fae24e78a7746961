/*
 * Runs the start-up sequence. Form_Load shows the window, reads the serial settings, opens the
 * probe port and looks for the controller, then goes one of three ways: answered(), silent() or
 * portError(). These pass the outcome on through the flags in AppState and by opening the next
 * window.
 */
#include "core/startup.h"

#include "core/Logo.h"
#include "core/MDIForm1.h"
#include "core/SerialSettingsFile.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

startup*& theStartup()
{
    static startup* window = nullptr;
    return window;
}

} // namespace

startup::startup()
    : CoreDialog("startup")
{
    theStartup() = this;
    frmMain::InstallMainPortProvider();

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* logo = new QLabel(this);
    logo->setObjectName("Image1");
    logo->setPixmap(KestraneLogo(96, 64));
    layout->addWidget(logo);
    auto* lines = new QVBoxLayout;
    Label1_ = new QLabel("Checking serial communication ...", this);
    Label1_->setObjectName("Label1");
    Label1_->setMinimumWidth(280);
    auto* wait = new QLabel("Please wait !!!", this);
    wait->setObjectName("Label2");
    lines->addWidget(Label1_);
    lines->addWidget(wait);
    layout->addLayout(lines);
}

startup::~startup()
{
    // A later instance may have taken over the pointer, so only the one it names clears it.
    if (theStartup() == this)
        theStartup() = nullptr;
}

startup* startup::Loaded()
{
    return theStartup();
}

void startup::SetFirstLine(const QString& text)
{
    Label1_->setText(text);
    // setText() alone leaves the drawing to the event loop; repaint() draws before the caller goes
    // on.
    Label1_->repaint();
}

void startup::Form_Load()
{
    AppState& app = App();
    app.StartupInProgress = -1;
    CenterForm(this);
    setWindowTitle("Kestrane VXL Ver. 2.2");
    show();
    // Lets the window appear before the port work starts.
    QApplication::processEvents();
    app.ProgCaption = "Program - Untitled";
    InitHelp(this);

    LoadSerialSettings(app.Serial);
    QString error = setUpProbePort();
    app.StartupInProgress = -1;

    if (error.isEmpty()) {
        ClearErr(0);
        if (DetectCntlrAtStart(OrvComm1_.Line()))
            answered();
        else if (!PendingLinkError().isEmpty())
            portError(PendingLinkError());
        else
            silent();
    } else {
        portError(error);
    }
    app.IONamesPending = -1;
}

QString startup::setUpProbePort()
{
    const SerialSettings& serial = App().Serial;
    // The port number is set only while the port is closed; one already open is kept and just gets
    // the settings.
    if (!OrvComm1_.IsOpen())
        OrvComm1_.SetCommPort(serial.SerPort);
    if (!OrvComm1_.SetSettings(serial.settingsText()))
        return OrvComm1_.ErrorText();
    if (!OrvComm1_.IsOpen() && !OrvComm1_.Open())
        return OrvComm1_.ErrorText();
    return QString();
}

void startup::answered()
{
    // A COM port admits one opener at a time, so the probe gives it up before the main form
    // connects.
    OrvComm1_.Close();
    App().FreshConnect = 99;
    frmMain* main = frmMain::Loaded();
    if (main)
        main->LoadDial_main();
    else
        main = frmMain::Get();
    // Once the program has ended, no display is opened and this window is left as it is.
    if (main->ProgramEnded())
        return;
    main->hide();
    OpenWindow("frmDisplay");
    setEnabled(false);
}

void startup::silent()
{
    AppState& app = App();
    AxisSetupTable& t = AxisSetup();
    // With no controller answering, both scale tables are overwritten with the neutral factor 1.
    t.SetupScale.fill(1);
    t.CntlrScale.fill(1);
    app.FreshConnect = 0;
    app.StartedOffline = 1;
    MDIForm1::Get()->ShowFrame();
    frmCommErr::Show();
    setEnabled(false);
    hide();
}

void startup::portError(const QString& errorText)
{
    setEnabled(false);
    hide();
    // For port 3 the message begins "COM3: ".
    MsgBox("COM" + QString::number(OrvComm1_.CommPort()) + ": " + errorText + " !!!", MsgButtons::Ok,
           MsgIcon::Information, QString());
    App().FreshConnect = 0;
    frmCommErr::Show();
}

void startup::closeEvent(QCloseEvent* event)
{
    HelpQuit();
    CoreDialog::closeEvent(event);
}
