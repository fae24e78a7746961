/*
 * Carries the controls and controller exchanges common to the tuning windows. A derived window
 * builds the axis frame and the progress box first, since enabling axes, burning and ending a run
 * use them unchecked. Gains are read by a query per axis and saved by a polled burn that holds the
 * line. The running and unloaded flags steer closing: a run refuses it, and the first accepted
 * close does the unload work once.
 */
#include "tune/TuneWindow.h"

#include "core/help/Help.h"
#include "core/link/ControllerWait.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/shell/WaitInputBlock.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"
#include "core/text/NumberValue.h"
#include "scope/ToolWindowUnload.h"
#include "setup/AxisSetup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>

namespace {

// The burn's polls for its prompt (the pause after each is the timing's).
const int BurnPolls = 11;
const int ProgressLength = 70;

} // namespace

QString TuneAxisLetter(int axis)
{
    // An axis outside 0 to 3 takes the nearest letter: -1 gives X and 7 gives W.
    return QString(QChar("XYZW"[std::clamp(axis, 0, 3)]));
}

TuneWindow::TuneWindow(const QString& formName, const QString& caption)
    : FrameChild(formName, caption)
{
}

QPushButton* TuneWindow::button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    // In a dialog, an auto-default button takes over the Enter key when it has the focus; this
    // prevents that.
    result->setAutoDefault(false);
    return result;
}

void TuneWindow::pause(int ms)
{
    pause(std::chrono::milliseconds(ms));
}

void TuneWindow::pause(std::chrono::milliseconds time)
{
    linepoll::Pause(time);
}

bool TuneWindow::pauseUnlessStopped(std::chrono::milliseconds time, const std::function<bool()>& stopped)
{
    // The awaited condition never holds, so the wait cannot end by success: running out the time
    // is the normal end and the one that gives true.
    ControllerWait wait(this, [] { return false; }, time);
    wait.stopWhen(stopped);
    return wait.run() == WaitEnd::DeadlinePassed;
}

QGroupBox* TuneWindow::buildAxisFrame(QWidget* parent)
{
    axisFrame_ = new QGroupBox(" Axis ", parent);
    axisFrame_->setObjectName("axisFrame");
    auto* layout = new QGridLayout(axisFrame_);
    auto* group = new QButtonGroup(axisFrame_);
    for (int axis = 0; axis < 4; ++axis) {
        axisOpt_[axis] = new QRadioButton(TuneAxisLetter(axis), axisFrame_);
        axisOpt_[axis]->setObjectName(QString("axisOpt(%1)").arg(axis));
        // The button's id in the group is the axis number, and the group keeps the choice to one
        // axis at a time.
        group->addButton(axisOpt_[axis], axis);
        layout->addWidget(axisOpt_[axis], 0, axis);
        connect(axisOpt_[axis], &QRadioButton::clicked, this, [this, axis] { axisChosen(axis); });
    }
    return axisFrame_;
}

QLineEdit* TuneWindow::buildProgress(QWidget* parent)
{
    txtProgress_ = new QLineEdit(parent);
    txtProgress_->setObjectName("txtProgress");
    txtProgress_->setReadOnly(true);
    txtProgress_->hide();
    return txtProgress_;
}

void TuneWindow::enableServoAxes()
{
    const AxisSetupTable& setup = AxisSetup();
    for (int axis = 0; axis < 4; ++axis) {
        const int type = setup.AxisMotorType[axis];
        // Both tests must hold: with MaxAxisIndex 1 and motor types 1, 2, -1 for X, Y, Z, only X
        // is enabled. Y is no servo, and Z lies past the last axis.
        axisOpt_[axis]->setEnabled(axis <= App().MaxAxisIndex && std::abs(type) == 1);
    }
}

std::optional<double> TuneWindow::readGain(const QString& mnemonic, int axis, const std::function<bool()>& stopped)
{
    // The mnemonic, the axis letter and "=?" make the query: "KP" on axis 1 asks "KPY=?".
    const QString command = mnemonic + TuneAxisLetter(axis) + "=?";
    const QString reply = stopped ? SendCmdPumping(command, stopped) : SendCmd(command);
    if (reply.isEmpty())
        return std::nullopt;
    return Basic::Val(reply);
}

void TuneWindow::write(const QString& text)
{
    linepoll::WriteBytes(MainPort(), ToLatin1(text));
}

// The progress box is filled and hidden here but not made visible, so showing it is up to the
// caller. The line stays held until the user has answered the closing message.
void TuneWindow::burn(const QString& bars, int firstPause, int pollPause)
{
    LineBusyGuard busy;
    // The polls take seconds on a silent line: the windows repaint meanwhile
    // and take no input.
    WaitInputBlock input(nullptr);
    SerialLine* port = MainPort();
    FlushComm();
    write("BN\r\n");
    SleepPumping(firstPause);
    QByteArray reply;
    for (int poll = 1;; ++poll) {
        txtProgress_->setText(txtProgress_->text() + bars);
        // Lets the new bars be painted before the length test may clear them. With 10 characters a
        // poll, an empty box reaches 70 on the seventh and is cleared on the eighth.
        QCoreApplication::processEvents();
        if (txtProgress_->text().size() > ProgressLength)
            txtProgress_->clear();
        SleepPumping(pollPause);
        reply += linepoll::ReadChunk(port);
        // Tested before the poll count, so a prompt that arrives on the eleventh and last poll is
        // still a success. The pieces are joined, so the prompt may come in a later piece than the
        // rest of the reply.
        if (reply.endsWith(':')) {
            MsgBox("PID gains have been saved in non-volatile EEPROM !!!", MsgButtons::Ok, MsgIcon::Information);
            break;
        }
        SleepPumping(static_cast<int>(Timing().TunePollPause.count()));
        if (poll >= BurnPolls) {
            MsgBox("Error: Controller does not respond after writing parameters to EEPROM !!!", MsgButtons::Ok,
                   MsgIcon::Information);
            break;
        }
    }
    txtProgress_->hide();
}

void TuneWindow::setRunning(bool running, QWidget* stop)
{
    running_ = running;
    for (QWidget* control : findChildren<QWidget*>()) {
        // Disabling a parent disables its children in Qt, so the containers around the stop button
        // must be passed over as well.
        if (control == stop || control->isAncestorOf(stop) || control->isWindow())
            continue;
        if (qobject_cast<QAbstractButton*>(control) || control == axisFrame_ || control->inherits("QMenuBar"))
            control->setEnabled(!running);
    }
    if (running)
        return;
    // The loop has just enabled the option of every axis, so the unfit ones must be disabled
    // again.
    enableServoAxes();
}

void TuneWindow::Form_Activate()
{
    // An activation after the unload must not name this window as the active form again.
    if (unloaded_)
        return;
    App().ActiveFormName = objectName();
    InitHelp(this);
}

void TuneWindow::backToChooser()
{
    // Closing is all that is done here; closeEvent opens the chooser, and refuses the close while
    // a run goes on.
    if (QWidget* window = frameWindow())
        window->close();
    else
        close();
}

void TuneWindow::closeEvent(QCloseEvent* event)
{
    if (running_) {
        event->ignore();
        return;
    }
    if (!unloaded_) {
        // Set before the chooser is opened, so that a further close event, even one arriving
        // during this work, does not repeat it.
        unloaded_ = true;
        AppState& app = App();
        app.ToolbarBusy = -1;
        // During a hand-over another window is being opened in place of this one, so the chooser
        // stays away.
        if (app.FormHandover != -1)
            OpenWindow("frmTune");
        ToolWindowUnload();
        app.ToolbarBusy = 0;
    }
    event->accept();
}
