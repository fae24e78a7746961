/*
 * Shows the dialog offered when the controller cannot be reached and carries the chosen option on
 * to the next window. Show builds it on first use and runs Form_Load once; from then on the radio
 * buttons keep selected_ up to date, and reply_Click acts on it when the first button is pressed
 * or an option is double-clicked. What the next windows need to know travels in flags of the
 * shared application state. The dialog is deleted when it closes, so reply_Click watches for that.
 */
#include "core/frmCommErr.h"

#include "core/ExitQuestion.h"
#include "core/MDIForm1.h"
#include "core/OfflinePrompt.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmSerial.h"
#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"
#include "setup/OfflineDefaults.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {


constexpr int HelpContextOfChooser = 100;

const char* const OptionCaptions[4] = {
    "Serial communication setup.",
    "Offline controller setup.",
    "Offline programming.",
    "Offline mouse teach.",
};

void setBlueBold(QWidget* widget, double pointSize)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSizeF(pointSize);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    widget->setPalette(palette);
}

} // namespace

frmCommErr* frmCommErr::Show()
{
    // Form_Load runs once for each instance. A further call only brings the open chooser to the
    // front, with its selection kept.
    if (!Loaded()) {
        Get()->Form_Load();
    }
    frmCommErr* chooser = Loaded();
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
    return chooser;
}

// A dialog of the frame: above it, and not in the task bar.
frmCommErr::frmCommErr()
    : CoreDialog("frmCommErr", MDIForm1::Get())
{
    // closeEvent also calls Unloaded, so that the next Show builds a new chooser instead of
    // reusing one that is being deleted.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Offline Message");
    buildWindow();
}

void frmCommErr::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    // Ties the dialog to the size its contents ask for; the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QGroupBox(" Serial Communication ", this);
    frame->setObjectName("Frame1");
    QPalette framePalette = frame->palette();
    framePalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    frame->setPalette(framePalette);
    outer->addWidget(frame);
    auto* inFrame = new QVBoxLayout(frame);

    auto* panel = new QFrame(frame);
    panel->setObjectName("Picture2");
    panel->setAutoFillBackground(true);
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, QColor(0, 0, 255));
    panel->setPalette(panelPalette);
    auto* inPanel = new QHBoxLayout(panel);
    auto* icon = new QLabel(panel);
    icon->setObjectName("Picture1");
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    inPanel->addWidget(icon);
    auto* message = new QLabel("Controller is NOT connected or serial communication settings are INcorrect ! "
                               "Please select one of the following options or reset the controller !!!",
                               panel);
    message->setObjectName("Label1");
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setMinimumWidth(380);
    QFont messageFont = message->font();
    messageFont.setBold(true);
    messageFont.setPointSize(12);
    message->setFont(messageFont);
    QPalette messagePalette = message->palette();
    messagePalette.setColor(QPalette::WindowText, QColor(192, 192, 0));
    message->setPalette(messagePalette);
    inPanel->addWidget(message, 1);
    inFrame->addWidget(panel);

    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(OptionCaptions[i], frame);
        option->setObjectName(QString("OptSelect(%1)").arg(i));
        // Puts the round mark to the right of the caption.
        option->setLayoutDirection(Qt::RightToLeft);
        setBlueBold(option, 9.6);
        // A radio button has no signal for a double click, so eventFilter has to catch it.
        option->installEventFilter(this);
        // clicked comes only from the user, so the setChecked call inside OptSelect_Click does not
        // set it off again.
        connect(option, &QRadioButton::clicked, this, [this, i] { OptSelect_Click(i); });
        inFrame->addWidget(option, 0, Qt::AlignLeft);
        OptSelect_[i] = option;
    }

    auto* buttons = new QHBoxLayout;
    auto* setupButton = new QPushButton("Setup serial communication ", this);
    setupButton->setObjectName("reply(0)");
    // Makes the Enter key press this button.
    setupButton->setDefault(true);
    auto* exitButton = new QPushButton("E&XIT", this);
    exitButton->setObjectName("reply(1)");
    auto* helpButton = new QPushButton("&HELP", this);
    helpButton->setObjectName("btnhelp(2)");
    for (QPushButton* button : {setupButton, exitButton, helpButton}) {
        QFont font = button->font();
        font.setBold(true);
        font.setPointSizeF(7.8);
        button->setFont(font);
        buttons->addWidget(button);
    }
    connect(setupButton, &QPushButton::clicked, this, [this] { reply_Click(0); });
    connect(exitButton, &QPushButton::clicked, this, [this] { reply_Click(1); });
    connect(helpButton, &QPushButton::clicked, this, &frmCommErr::btnhelp_Click);
    outer->addLayout(buttons);
}

// Sets up the state that the constructor leaves alone. The offline defaults are loaded here only
// when the chooser opens during start-up, and clearing the flag keeps a later chooser from doing
// it again.
void frmCommErr::Form_Load()
{
    AppState& app = App();
    app.ActiveFormName = "frmCommErr";
    MDIForm1::Get()->HideOfflineButtons();
    InitHelp(this);
    CenterForm(this);
    setWindowTitle("VXL Ver. 2.2 - Offline Message");
    // Set by hand because setChecked does not emit clicked, so OptSelect_Click is not reached.
    selected_ = 0;
    OptSelect_[0]->setChecked(true);
    if (app.StartupInProgress == -1) {
        Loaddefualt();
        app.StartupInProgress = 0;
    }
}

void frmCommErr::Loaddefualt()
{
    LoadOfflineDefaults();
}

void frmCommErr::OptSelect_Click(int index)
{
    selected_ = index;
    OptSelect_.at(index)->setChecked(true);
}

void frmCommErr::OptSelect_DblClick(int index)
{
    OptSelect_Click(index);
    reply_Click(0);
}

void frmCommErr::btnhelp_Click()
{
    HelpContext(HelpContextOfChooser);
}

// Gives true without asking when no axis in use has a scale of exactly 1. It expects option 2 or
// 3; anything but 2 is worded as mouse teach.
bool frmCommErr::confirmOfflineWork(int option)
{
    if (!OfflineConfirmNeeded())
        return true;
    const OfflineWork work = option == 2 ? OfflineWork::Programming : OfflineWork::MouseTeach;
    return MsgBox(OfflineConfirmText(work), MsgButtons::YesNo, MsgIcon::None, OfflineConfirmTitle(work))
           == MsgResult::Yes;
}

void frmCommErr::goOfflineSetup()
{
    close();
    OpenWindow("frmOffSetup");
}

// Index 0 carries out the selected option and 1 asks to exit. Unless the user confirms the exit,
// every path runs on to the shared end, which loads the defaults and closes the chooser if it
// still exists.
void frmCommErr::reply_Click(int index)
{
    AppState& app = App();
    // MDIForm1::closeEvent reads this flag and then accepts a close without asking.
    app.FormHandover = -1;
    // The chooser may close (and be deleted) during the action; it is finished with through this.
    QPointer<frmCommErr> self(this);
    if (index == 1) {
        if (AskExitProgram())
            return;
    } else if (index == 0) {
        int option = selected_;
        // A No turns option 2 or 3 into 1, so the user lands in the offline setup, where the
        // scales can be changed. selected_ itself stays as it was.
        if ((option == 2 || option == 3) && !confirmOfflineWork(option))
            option = 1;
        switch (option) {
        case 0:
            frmSerial::Show();
            break;
        case 1:
            goOfflineSetup();
            break;
        case 2:
            // Set before the window opens, so that code run by the opening already finds the tool
            // offline.
            app.Offline = -1;
            close();
            OpenWindow("frmProg");
            break;
        case 3:
            app.Offline = -1;
            close();
            // Tested here so that the message about the reference position does not appear for a
            // window that cannot open.
            if (IsWindowRegistered("frmTeachByMouse")) {
                MsgBox("All data recorded on each axis in offline teach mode use 0.0 position as reference. "
                       "Be sure to home the system before replaying recorded data when controller is online !!!",
                       MsgButtons::Ok, MsgIcon::None, "Offline Mouse Teach Message");
                app.ActiveFormName = "frmTeachByMouse";
                OpenWindow("frmTeachByMouse");
            }
            break;
        default:
            break;
        }
    }
    Loaddefualt();
    if (self)
        self->close();
}

// Handles a double click on an option as selecting it and pressing the first button. Returning
// true keeps the event from the radio button, which may be closing by then.
bool frmCommErr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 4; ++i) {
            if (watched == OptSelect_[i]) {
                OptSelect_DblClick(i);
                return true;
            }
        }
    }
    return CoreDialog::eventFilter(watched, event);
}

// Clears the modify and insert flags, so that afterwards the toolbar's button 9 chooses between
// editor and terminal by the Offline flag alone.
void frmCommErr::closeEvent(QCloseEvent* event)
{
    ProgramState& prog = Prog();
    prog.ModifyMode = 0;
    prog.InsertMode = 0;
    prog.InsertPointSet = 0;
    Unloaded();
    KeepToolInSight();
    CoreDialog::closeEvent(event);
}
