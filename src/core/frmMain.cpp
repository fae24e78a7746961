#include "core/frmMain.h"

#include "core/Logo.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "core/startup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {


const QString MainTitle = "Main - Message";
// How soon a lost line is looked at again while an exchange still holds it.
constexpr int LineFreeRetry = 50;

struct MainButton {
    const char* name;
    const char* caption;
    const char* window;   // the window the button shows; nullptr for EXIT
};

// Which teach window "&TEACH" shows: the mouse teach, which works with and
// without a controller (the toolbar has the joystick teach).
const MainButton MainButtons[9] = {
    {"btnSetup", "&SETUP", "frmSetup"},
    {"btnTune", "T&UNE", "frmTune"},
    {"btnDisplay", "&DISPLAY", "frmDisplay"},
    {"btnJog", "&JOG", "frmJog"},
    {"btnProgram", "&PROGRAM", "frmProg"},
    {"btnScope", "S&COPE", "frmDAQ1"},
    {"btnTerminal", "TE&RMINAL", "frmTerminal"},
    {"btnTeach", "&TEACH", "frmTeachByMouse"},
    {"btnExit", "E&XIT", nullptr},
};

} // namespace

frmMain* frmMain::Get()
{
    if (!Loaded())
        Instance::Get()->Form_Load();
    return Loaded();
}

void frmMain::InstallMainPortProvider()
{
    SetMainPortProvider([] { return &Get()->OrvComm1().Line(); });
}

frmMain::frmMain()
    : CoreDialog("frmMain")
{
    setWindowTitle("Main");
    buildWindow();
    connect(&OrvComm1_.Line(), &SerialLine::lineLost, this, &frmMain::OrvComm1_OnComm);
}

void frmMain::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* logo = new QLabel(this);
    logo->setObjectName("Image1");
    logo->setPixmap(KestraneLogo(120, 80));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName("lblVersion");
    layout->addWidget(lblVersion_, 0, Qt::AlignHCenter);
    Title_ = new QLabel(this);
    Title_->setObjectName("Title");
    Title_->setMinimumWidth(420);
    layout->addWidget(Title_);
    auto* maker1 = new QLabel("Kestrane VXL", this);
    maker1->setObjectName("Label1");
    auto* maker2 = new QLabel("Set-up, programming and tuning of VXL motion controllers", this);
    maker2->setObjectName("Label2");
    layout->addWidget(maker1, 0, Qt::AlignHCenter);
    layout->addWidget(maker2, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        const MainButton& spec = MainButtons[i];
        auto* button = new QPushButton(spec.caption, this);
        button->setObjectName(spec.name);
        button->setAutoDefault(false);
        grid->addWidget(button, i / 3, i % 3);
        buttons_[i] = button;
        if (!spec.window)
            connect(button, &QPushButton::clicked, this, &frmMain::btnExit_Click);
        else if (QString(spec.window) == "frmTerminal")
            connect(button, &QPushButton::clicked, this, &frmMain::btnTerminal_Click);
        else
            connect(button, &QPushButton::clicked, this, [this, i] { openFromButton(MainButtons[i].window); });
    }
    layout->addLayout(grid);
}

void frmMain::setUpMainPort()
{
    // Port errors are ignored here: a line that cannot be opened shows up as
    // a controller that does not answer.
    const SerialSettings& serial = App().Serial;
    if (OrvComm1_.IsOpen() && OrvComm1_.CommPort() != serial.SerPort)
        OrvComm1_.Close();
    OrvComm1_.SetCommPort(serial.SerPort);
    if (OrvComm1_.Settings() != serial.settingsText())
        OrvComm1_.SetSettings(serial.settingsText());
    if (OrvComm1_.Handshaking() != serial.SerHandshake)
        OrvComm1_.SetHandshaking(serial.SerHandshake);
    if (!OrvComm1_.IsOpen())
        OrvComm1_.Open();
}

void frmMain::Form_Load()
{
    CenterForm(this);
    App().FormHandover = 0;
    lblVersion_->setText("Ver. 2.2");
    setUpMainPort();
    sequence_.Run();
}

void frmMain::LoadDial_main()
{
    Form_Load();
}

void frmMain::Form_Activate()
{
    App().FormHandover = 0;
}

void frmMain::OrvComm1_OnComm()
{
    // The exchange that met the loss ends first (its question answered), and
    // a box that is open is answered first, so that the chooser comes up
    // over everything once the line is free and one message stands at a time.
    if (TimerMustWait()) {
        QTimer::singleShot(LineFreeRetry, this, &frmMain::OrvComm1_OnComm);
        return;
    }
    ReportLineLoss(&OrvComm1_.Line());
    // The device has gone; the port is opened anew by the next connect.
    OrvComm1_.Close();
    App().Offline = -1;
    RunWindowAction("frmDisplay", "displayTimer_Stop");
    frmCommErr::Show();
}

void frmMain::openFromButton(const QString& formName)
{
    if (!IsWindowRegistered(formName))
        return;
    App().FormHandover = -1;
    OpenWindow(formName);
    hide();
}

void frmMain::btnTerminal_Click()
{
    if (!IsWindowRegistered("frmTerminal"))
        return;
    linepoll::WriteBytes(MainPort(), "EO 1\r\n");
    linepoll::WriteBytes(MainPort(), "EO 1\r\n");
    openFromButton("frmTerminal");
}

void frmMain::btnExit_Click()
{
    App().FormHandover = -1;
    if (MsgBox("Are you sure to exit Kestrane VXL ?", MsgButtons::YesNo, MsgIcon::None, MainTitle)
        != MsgResult::Yes)
        return;
    HelpQuit();
    EndProgram();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (App().FormHandover == 0) {
        MsgBox("Exit Kestrane VXL !!!", MsgButtons::Ok, MsgIcon::None, MainTitle);
        HelpQuit();
        EndProgram();
        event->accept();
        return;
    }
    // The main form and its port live until the program ends.
    event->ignore();
    hide();
}

void frmMain::ShowProgress(const QString& text)
{
    if (startup* window = startup::Loaded())
        window->SetFirstLine(text);
}

void frmMain::SetButtonsVisible(bool visible)
{
    for (QPushButton* button : buttons_)
        button->setVisible(visible);
}

void frmMain::ShowMainForm()
{
    show();
    raise();
}

void frmMain::SetTitleLine(const QString& text)
{
    Title_->setText(text);
    Title_->repaint();
}

void frmMain::HideStartup()
{
    if (startup* window = startup::Loaded())
        window->hide();
}
