/*
 * Lets the user choose the serial settings and connects to the controller with them, directly or
 * over a modem. Clicking an option writes straight into the application state, where connect, save
 * and dial read their settings. A direct connect tests the line on the start-up window's port,
 * then frees it for the main form, whose load runs the connect sequence. A modem connect stays on
 * the main form's port, dialled beforehand from the menu. Both paths end in the same step, which
 * opens the display and marks the program online.
 */
#include "core/frmSerial.h"

#include "core/CommControl.h"
#include "core/MDIForm1.h"
#include "core/ModemReply.h"
#include "core/SerialSettingsFile.h"
#include "core/shell/ControlNames.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/startup.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"
#include "core/text/NumberValue.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace linepoll;

namespace {

const QString DialTitle = "Dail Pnone Number";
constexpr int HelpContextOfSerial = 1930;

const int TranscriptCharacterPause = 50;

// The system's own error text: exclamation icon, no title.
void portRefused(const QString& errorText)
{
    MsgBox(errorText, MsgButtons::Ok, MsgIcon::Exclamation, QString());
}

// Null while no start-up window is loaded, so callers test it and fetch the pointer anew for each
// use.
CommControl* startupPort()
{
    startup* window = startup::Loaded();
    return window ? &window->OrvComm1() : nullptr;
}

// Enables the window as well as showing it, because connected() leaves it disabled and hidden.
void showStartupWindow()
{
    if (startup* window = startup::Loaded()) {
        window->setEnabled(true);
        window->show();
        window->raise();
    }
}

// Waits while the windows repaint and timers run; the user's clicks and keys
// are held back until the wait is over, so that nothing starts another
// exchange on the line meanwhile.
void waitRepainting(milliseconds time)
{
    QEventLoop loop;
    // A precise timer keeps short poll intervals close to their length; a coarse one may be off by
    // about 5 percent. Slots of other timers can run inside this loop, so shared state may have
    // changed when it returns.
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void frmSerial::OptionGroup::select(const QString& value) const
{
    // Positions in values and options match. An unlisted value gives -1 and leaves the buttons as
    // they were.
    const qsizetype index = values.indexOf(value);
    if (index >= 0)
        options[static_cast<std::size_t>(index)]->setChecked(true);
}

frmSerial* frmSerial::Show()
{
    // The settings are read only when the window is loaded; a later call brings it to the front
    // with its selection untouched.
    if (!Loaded()) {
        Get()->Form_Load();
    }
    frmSerial* window = Loaded();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmSerial::frmSerial()
    : CoreDialog("frmSerial")
{
    // Closing destroys the window and its selection, whereas hide(), which the connect paths use,
    // keeps both.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Serial Communication Settings");
    buildWindow();
}

// captions and values run in parallel and must be equally long, since values[i] is read for each
// caption. The button name carries firstIndex + i: for the ports, which start at 1, "COM 3" has i
// = 2, index 3 and value "3".
frmSerial::OptionGroup frmSerial::addGroup(QGridLayout* grid, int row, int column, const QString& caption,
                                           const QString& optionName, const QStringList& captions,
                                           const QStringList& values, int firstIndex,
                                           const std::function<void(const QString&)>& store)
{
    auto* box = new QGroupBox(caption, this);
    auto* layout = new QVBoxLayout(box);
    OptionGroup group;
    group.values = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], box);
        option->setObjectName(IndexedName(optionName, firstIndex + i));
        layout->addWidget(option);
        const QString value = values[i];
        // setChecked() does not emit clicked, so showing a stored setting never writes it back.
        // The lambda copies store and value, as both locals are gone by the time it runs.
        connect(option, &QRadioButton::clicked, this, [store, value] { store(value); });
        group.options.push_back(option);
    }
    layout->addStretch();
    grid->addWidget(box, row, column);
    return group;
}

void frmSerial::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    // The window follows its size hint, so it grows and shrinks as the progress bar is shown and
    // hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu("&File");
    QAction* save = file->addAction("&Save Settings As Default");
    save->setObjectName("btnSave");
    connect(save, &QAction::triggered, this, &frmSerial::btnSave_Click);
    QAction* dial = menu->addAction("&Dial Phone Number");
    dial->setObjectName("mdial");
    connect(dial, &QAction::triggered, this, &frmSerial::mdial_Click);
    layout->setMenuBar(menu);

    // The store functions below keep a reference to the shared record, so a click takes effect at
    // once and CANCEL does not undo it.
    SerialSettings& s = App().Serial;
    auto* grid = new QGridLayout;
    port_ = addGroup(grid, 0, 0, "&Com Port", "optPort", {"COM 1", "COM 2", "COM 3", "COM 4", "COM 5"},
                     {"1", "2", "3", "4", "5"}, 1, [&s](const QString& v) { s.SerPort = v.toInt(); });
    const QStringList bauds = {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400"};
    baud_ = addGroup(grid, 0, 1, " &Baud Rate ", "optBaud", bauds, bauds, 0,
                     [&s](const QString& v) { s.SerBaud = v; });
    const QStringList bits = {"4", "5", "6", "7", "8"};
    dataBits_ = addGroup(grid, 0, 2, "Parity , (Data , Stop) bits", "optDataBits", bits, bits, 0,
                         [&s](const QString& v) { s.SerDataBits = v; });
    parity_ = addGroup(grid, 1, 0, "&Parity", "optParity", {"None", "Odd", "Even"}, {"N", "O", "E"}, 0,
                       [&s](const QString& v) { s.SerParity = v; });
    const QStringList stops = {"1", "1.5", "2"};
    stopBits_ = addGroup(grid, 1, 1, " &Stop Bits", "optStopBits", stops, stops, 0,
                         [&s](const QString& v) { s.SerStopBits = v; });
    handshake_ = addGroup(grid, 1, 2, "&Handshake", "optHandshake", {"No", "Xon/Xoff", "RTS", "Yes"},
                          {"0", "1", "2", "3"}, 0, [&s](const QString& v) { s.SerHandshake = v.toInt(); });
    // Echo is kept beside the serial record, -1 for on and 0 for off.
    echo_ = addGroup(grid, 2, 0, "&Echo", "optEcho", {"On", "Off"}, {"-1", "0"}, 0,
                     [](const QString& v) { App().SerEcho = v.toInt(); });

    // Fixed lines of the data-bits group; they do not follow the selection.
    QWidget* dataBitsBox = dataBits_.options.front()->parentWidget();
    auto* fixedLines = new QLabel("Data Bits:  8\nParity:  None\nStop Bits:  1", dataBitsBox);
    fixedLines->setObjectName("lblDefaults");
    dataBitsBox->layout()->addWidget(fixedLines);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* connectButton = new QPushButton("&CONNECT", this);
    connectButton->setObjectName("OKButton");
    connectButton->setDefault(true);
    auto* cancelButton = new QPushButton("&CANCEL", this);
    cancelButton->setObjectName("CancelButton");
    auto* helpButton = new QPushButton("&HELP", this);
    helpButton->setObjectName("btnhelp");
    buttons->addWidget(connectButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    connect(connectButton, &QPushButton::clicked, this, &frmSerial::OkButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &frmSerial::CancelButton_Click);
    connect(helpButton, &QPushButton::clicked, this, &frmSerial::btnhelp_Click);
    layout->addLayout(buttons);

    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName("ProgressBar1");
    // dial() counts its polls on this scale.
    ProgressBar1_->setRange(0, 1000);
    ProgressBar1_->hide();
    layout->addWidget(ProgressBar1_);
    Title_ = new QLabel(this);
    Title_->setObjectName("Title");
    // A label does not fill its background by default; without this the window colour set below
    // would not show.
    Title_->setAutoFillBackground(true);
    QPalette palette = Title_->palette();
    palette.setColor(QPalette::Window, QColor(192, 224, 255));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    Title_->setPalette(palette);
    layout->addWidget(Title_);
}

void frmSerial::Form_Load()
{
    App().ActiveFormName = "frmSerial";
    CenterForm(this);
    Title_->clear();
    // Online, the start-up port's actual settings overwrite the record; otherwise the record is
    // only displayed. The null test belongs here because takeFromStartupPort() dereferences the
    // port unchecked.
    if (App().Offline == -1 || !startupPort())
        selectFromRecord();
    else
        takeFromStartupPort();
}

void frmSerial::selectFromRecord()
{
    // The record is only read: a baud rate without a button, such as 57600, checks nothing but
    // stays in force for the next connect.
    const SerialSettings& s = App().Serial;
    port_.select(QString::number(s.SerPort));
    baud_.select(s.SerBaud);
    parity_.select(s.SerParity);
    dataBits_.select(s.SerDataBits);
    stopBits_.select(s.SerStopBits);
    handshake_.select(QString::number(s.SerHandshake));
    echo_.select(App().SerEcho == -1 ? "-1" : "0");
}

void frmSerial::takeFromStartupPort()
{
    const CommControl& port = *startupPort();
    SerialSettings& s = App().Serial;
    s.SerPort = port.CommPort();
    port_.select(QString::number(s.SerPort));
    // "19200,e,7,2": baud, parity, data bits, stop bits.
    const QStringList fields = port.Settings().split(',');
    // value() yields an empty string for a missing field, so a short settings text does not fail
    // here.
    s.SerBaud = fields.value(0);
    baud_.select(QString::number(Basic::Val(s.SerBaud)));
    // The record keeps the port's own spelling and only the lookup is adapted: "e" is stored,
    // while "E" finds the Even button.
    s.SerParity = fields.value(1);
    parity_.select(s.SerParity.toUpper());
    s.SerDataBits = fields.value(2);
    dataBits_.select(QString::number(Basic::Val(s.SerDataBits)));
    s.SerStopBits = fields.value(3);
    stopBits_.select(s.SerStopBits);
    s.SerHandshake = port.Handshaking();
    handshake_.select(QString::number(s.SerHandshake));
    echo_.select(App().SerEcho != 0 ? "-1" : "0");
}

void frmSerial::OkButton_Click()
{
    // dial() sets DialUp, so after a dialled call the main port already carries the line;
    // otherwise the start-up port has to find the controller first.
    if (App().DialUp == -1)
        connectOverModem();
    else
        connectDirect();
}

void frmSerial::connectOverModem()
{
    SerialLine* line = &frmMain::Get()->OrvComm1().Line();
    WriteBytes(line, "RS\r\n");
    Pause(Timing().ResetPause);
    WriteBytes(line, "RS\r\n");
    Pause(Timing().ResetPause);
    showStartupWindow();
    // Returning before hide() leaves this window open, so the user can press CONNECT again.
    if (!DetectCntlr()) {
        MsgBox("Please Cycle Power and Connect VXL again.", MsgButtons::Ok, MsgIcon::Information, QString());
        return;
    }
    hide();
    App().FreshConnect = 99;
    // The load's port set-up closes the main port only when its number differs from the record, so
    // the dialled line stays open through that step.
    frmMain::Get()->LoadDial_main();
    connected();
}

// Moves the port to the number in the record and keeps its open state: a closed port stays closed,
// an open one is opened anew. When moving from 1 to 3 and 3 is refused, the error is shown, the
// number goes back to 1, the port is left closed and false tells the caller to stop.
bool frmSerial::switchPort(CommControl& port)
{
    const int wanted = App().Serial.SerPort;
    if (port.CommPort() == wanted)
        return true;
    const int old = port.CommPort();
    const bool wasOpen = port.IsOpen();
    port.Close();
    port.SetCommPort(wanted);
    if (wasOpen && !port.Open()) {
        portRefused(port.ErrorText());
        port.SetCommPort(old);
        return false;
    }
    return true;
}

void frmSerial::connectDirect()
{
    CommControl* probe = startupPort();
    if (!probe)
        return;
    const SerialSettings& s = App().Serial;
    if (!switchPort(*probe))
        return;
    // The second call is skipped when the first fails, so the error text belongs to the setting
    // that was refused. The window is still visible for another choice.
    if (!probe->SetSettings(s.settingsText()) || !probe->SetHandshaking(s.SerHandshake)) {
        portRefused(probe->ErrorText());
        return;
    }
    hide();
    showStartupWindow();
    // The main port may hold the same device; the connect sequence opens it again.
    if (frmMain* main = frmMain::Loaded())
        main->OrvComm1().Close();
    // switchPort() leaves a closed port closed, and the test below needs an open one, so the port
    // is opened here in either case.
    probe->Close();
    if (!probe->Open())
        portRefused(probe->ErrorText());
    // A refused open ends in the chooser too, after its message; the order of the tests keeps
    // detection off a closed line. This window stays loaded but hidden.
    if (!probe->IsOpen() || !DetectCntlrAtStart(probe->Line())) {
        frmCommErr::Show();
        return;
    }
    // Freed before the main form loads, because that load opens the main port on the same port
    // number.
    probe->Close();
    App().FreshConnect = 99;
    // Either branch runs the load once: Get() already runs it when it creates the form, so calling
    // LoadDial_main() after that would run the sequence twice.
    if (frmMain* main = frmMain::Loaded())
        main->LoadDial_main();
    else
        frmMain::Get();
    connected();
}

void frmSerial::connected()
{
    frmMain* main = frmMain::Get();
    // The sequence may have ended the program, so this is asked before any window opens or the
    // state turns to online.
    if (main->ProgramEnded())
        return;
    OpenWindow("frmDisplay");
    if (startup* window = startup::Loaded()) {
        window->setEnabled(false);
        window->hide();
    }
    AppState& app = App();
    app.StartedOffline = 0;
    app.Offline = 0;
    MDIForm1::Get()->ShowOnlineButtons();
    main->hide();
}

void frmSerial::btnSave_Click()
{
    // The record already holds the options clicked so far, so saving needs no CONNECT first. The
    // echo choice lies outside it and is not passed on.
    if (!WriteSerialSettingsFile(App().Serial))
        MsgBox("Unable to save the serial settings to " + SerialSettingsFilePath() + " !!!", MsgButtons::Ok,
               MsgIcon::Exclamation, QString());
}

void frmSerial::typeTranscript(const QString& transcript)
{
    ProgressBar1_->hide();
    // Shows ever longer beginnings of the text: "OK" appears as "O", then "OK", with a pause after
    // each. An empty transcript only hides the bar.
    for (int length = 1; length <= transcript.size(); ++length) {
        Title_->setText(transcript.left(length));
        SleepPumping(TranscriptCharacterPause);
    }
}

void frmSerial::mdial_Click()
{
    Title_->clear();
    // The start-up port may hold the device the modem is on.
    if (CommControl* probe = startupPort())
        probe->Close();
    // Get() may create the main form, whose load opens the main port; the start-up port therefore
    // has to be closed before this.
    frmMain* main = frmMain::Get();
    CommControl& port = main->OrvComm1();
    if (!switchPort(port))
        return;

    const QString number = InputBox("Enter Phone Number and turn VXL Power off", "Dial Number", QString());
    // An empty answer ends dialling without a message; other text must pass IsDialNumber() before
    // dial() puts it into the modem command.
    if (number.isEmpty())
        return;
    if (!IsDialNumber(number)) {
        MsgBox("Invalid phone number !!!", MsgButtons::Ok, MsgIcon::Exclamation, DialTitle);
        return;
    }
    // switchPort() does not open a port that was closed, so that is made up for here.
    if (!port.IsOpen() && !port.Open()) {
        portRefused(port.ErrorText());
        return;
    }
    SerialLine& line = port.Line();
    ModemReply reply;
    const ModemState state = dial(line, number, reply);
    if (state == ModemState::Connected) {
        typeTranscript(reply.Transcript());
        WriteBytes(&line, "RS\r\n");
        MsgBox("Turn VXL Power on then select OK.", MsgButtons::Ok, MsgIcon::Information, DialTitle);
        // dial() has set DialUp, so this call takes the modem path on the port that is already
        // connected.
        OkButton_Click();
        return;
    }
    if (state == ModemState::Failed)
        typeTranscript(reply.Transcript());
    MsgBox("Connection Fail, Please try again.", MsgButtons::Ok, MsgIcon::Information, DialTitle);
    // Still waiting means that no result came within the limits, and the program ends after the
    // message; after a failed call the window stays for another try.
    if (state == ModemState::Waiting)
        EndProgram();
}

ModemState frmSerial::dial(SerialLine& line, const QString& number, ModemReply& reply)
{
    // No poll of another window comes between the modem and this reader.
    LineBusyGuard busy;
    WriteBytes(&line, ToLatin1("ATDT" + number) + "\r\n");
    // Set once the command is written, before any answer; mdial_Click() counts on it when it calls
    // OkButton_Click().
    App().DialUp = -1;

    const TimingState& timing = Timing();
    waitRepainting(timing.DialPause);
    ProgressBar1_->setValue(0);
    ProgressBar1_->show();
    line.clearOutput();

    // The cap bounds the wait in time, for polls that take longer than their interval.
    const Clock::time_point cap = Clock::now() + timing.ModemWaitCap;
    // The count is tested after its poll, so a limit of 3 allows four polls, 0 to 3, unless a
    // result or the time cap ends the loop sooner.
    for (int count = 0;; ++count) {
        waitRepainting(timing.ModemPollInterval);
        if (line.bytesWaiting() > 0) {
            // Bytes can arrive in pieces, so one reply object takes them over all polls, and the
            // caller reads its transcript afterwards.
            const ModemState state = reply.Take(FromLatin1(line.readAll()));
            if (state != ModemState::Waiting)
                return state;
        }
        // Checked at every poll: a line that keeps sending what is no modem
        // result ends here too.
        if (count >= timing.ModemPollLimit || Clock::now() >= cap)
            return ModemState::Waiting;
        // The bar's range ends at 1000, so poll 1200 still shows it full.
        ProgressBar1_->setValue(std::min(count, 1000));
    }
}

void frmSerial::CancelButton_Click()
{
    frmCommErr::Show();
    // close() leads to closeEvent() and the window then deletes itself, so no member may be used
    // after this line.
    close();
}

void frmSerial::btnhelp_Click()
{
    HelpContext(HelpContextOfSerial);
}

void frmSerial::closeEvent(QCloseEvent* event)
{
    // The buttons are enabled here and not in CancelButton_Click(), so that closing by the title
    // bar restores them too; without a frame there is nothing to enable.
    if (MDIForm1* frame = MDIForm1::Loaded()) {
        frame->MyToolBarButtons(2)->setEnabled(true);
        frame->MyToolBarButtons(10)->setEnabled(true);
    }
    Unloaded();
    KeepToolInSight();
    CoreDialog::closeEvent(event);
}
