/*
 * Lets the gains of one axis be tried by hand and judged from a recorded step response. The text
 * boxes are the shared source: gains read from the controller and bar moves end up there, and
 * gainCommands turns them back into commands. START sends the step size and gains, downloads and
 * starts a recording and a move program, asks until the recording is over, and has the scope panel
 * upload the data. Choosing an axis comes first, because it enables START. The waits run the event
 * loop, so Running() holds off other actions and stopRequested_ carries the stop into runStep.
 */
#include "tune/frmTuneManual.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/shell/Frame.h"
#include "core/shell/WaitInputBlock.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/NumberValue.h"
#include "scope/ScopePanel.h"
#include "scope/frmScope.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeSetup.h"
#include "tools/state/ToolsState.h"
#include "tune/GainBox.h"
#include "tune/rules/GainBars.h"
#include "tune/rules/TuneProgram.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// The run's pause between two busy questions.
const std::chrono::milliseconds BusyPollPause = 500ms;

const char* const GainCaptions[GainRowCount] = {"KP", "KI", "KD", "Velocity Feedforward", "Acceleration Feedforward"};

// A trigger code with this start takes the time bound off the run in runStep, which then goes on
// until the controller reports the end or STOP is clicked.
bool isInputTrigger(const QString& code)
{
    return code.startsWith("RC_FLG=0");
}

} // namespace

QWidget* frmTuneManual::Show()
{
    return ShowWindow<frmTuneManual>();
}

frmTuneManual::frmTuneManual()
    : TuneWindow("frmTuneManual", "Manual Tuning")
{
    buildWindow();
    addToFrame();
}

void frmTuneManual::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->setObjectName("menuBar");
    QMenu* file = menu->addMenu("&File");
    QAction* zero = file->addAction("Define &Zero Position");
    zero->setObjectName("mnuZero");
    zero->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The action belongs to the window as well as to the menu, so Ctrl+Z works with the focus
    // anywhere inside this window but not from other windows.
    zero->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(zero);
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuExit");
    QAction* help = menu->addAction("&Help");
    help->setObjectName("mnuHelp");
    layout->setMenuBar(menu);
    // btnZeroPos_Click does not test for a run and passes over a missing axis in silence, so the
    // menu path makes both checks first.
    connect(zero, &QAction::triggered, this, [this] {
        if (!Running() && axisChosenOrSay())
            btnZeroPos_Click();
    });
    connect(exit, &QAction::triggered, this, &frmTuneManual::btnOK_Click);
    connect(help, &QAction::triggered, this, &frmTuneManual::btnHelp_Click);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildAxisFrame(this));
    auto* gains = new QGroupBox(" Gain ", this);
    auto* gainGrid = new QGridLayout(gains);
    for (int row = 0; row < GainRowCount; ++row) {
        const GainBar& bar = GainBarOf(row);
        gainGrid->addWidget(new QLabel(GainCaptions[row], gains), row, 0);
        pidPara_[row] = new QScrollBar(Qt::Horizontal, gains);
        pidPara_[row]->setObjectName(QString("pidPara(%1)").arg(row));
        // The bar holds the gain times the row's divisor, as it knows whole numbers only. For KP,
        // a small step of 4 over 32 moves the gain by 0.125, and a page of 64 by 2.
        pidPara_[row]->setRange(0, bar.maximum);
        pidPara_[row]->setSingleStep(bar.smallStep);
        pidPara_[row]->setPageStep(bar.largeStep);
        pidPara_[row]->setMinimumWidth(140);
        gainGrid->addWidget(pidPara_[row], row, 1);
        txtPID_[row] = new GainBox(QString("txtPID(%1)").arg(row), gains);
        txtPID_[row]->setText(row < PidRowCount ? "0.0" : "0");
        txtPID_[row]->setFixedWidth(72);
        gainGrid->addWidget(txtPID_[row], row, 2);
        connect(pidPara_[row], &QScrollBar::valueChanged, this, [this, row] { pidPara_Change(row); });
    }
    left->addWidget(gains);
    auto* step = new QHBoxLayout;
    step->addWidget(new QLabel("Step Response Step Size (ct)", this));
    stepSize_ = new QLineEdit("50", this);
    stepSize_->setObjectName("stepSize");
    stepSize_->setFixedWidth(64);
    step->addWidget(stepSize_);
    left->addLayout(step);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel("Status", this));
    txtStatus_ = new QLineEdit(" Wait to start.", this);
    txtStatus_->setObjectName("txtStatus");
    txtStatus_->setReadOnly(true);
    txtStatus_->setMinimumWidth(
        txtStatus_->fontMetrics().horizontalAdvance(" Actuator running and data collecting ...") + 12);
    status->addWidget(txtStatus_);
    left->addLayout(status);
    left->addWidget(buildProgress(this));
    top->addLayout(left);

    auto* scope = new QGroupBox(" Scope ", this);
    auto* scopeLayout = new QVBoxLayout(scope);
    panel_ = new ScopePanel(ScopeFlavour::Manual, scope);
    scopeLayout->addWidget(panel_);
    top->addWidget(scope, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    btnStart_ = button("S&TART", "btnStart", this);
    // The index is the number DAQcontrol_Click takes, so entry 0 stays null and code that walks
    // the array must skip it.
    DAQcontrol_[1] = button("RE&DRAW", "DAQcontrol(1)", this);
    DAQcontrol_[2] = button("S&AVE", "DAQcontrol(2)", this);
    QPushButton* setup = button("&SETUP", "Scope", this);
    QPushButton* burnButton = button("SAVE &PID GAIN", "btnBurn", this);
    QPushButton* zeroButton = button("&ZERO POS", "btnZeroPos", this);
    QPushButton* back = button("&BACK", "btnOK", this);
    QPushButton* helpButton = button(" &HELP", "btnHelp", this);
    for (QPushButton* control :
         {btnStart_, DAQcontrol_[1], DAQcontrol_[2], setup, burnButton, zeroButton, back, helpButton})
        buttons->addWidget(control);
    layout->addLayout(buttons);
    btnStart_->setEnabled(false);
    DAQcontrol_[1]->setEnabled(false);
    DAQcontrol_[2]->setEnabled(false);
    connect(btnStart_, &QPushButton::clicked, this, &frmTuneManual::btnStart_Click);
    connect(DAQcontrol_[1], &QPushButton::clicked, this, [this] { DAQcontrol_Click(1); });
    connect(DAQcontrol_[2], &QPushButton::clicked, this, [this] { DAQcontrol_Click(2); });
    connect(setup, &QPushButton::clicked, this, &frmTuneManual::Scope_Click);
    connect(burnButton, &QPushButton::clicked, this, &frmTuneManual::btnBurn_Click);
    connect(zeroButton, &QPushButton::clicked, this, [this] {
        if (axisChosenOrSay())
            btnZeroPos_Click();
    });
    connect(back, &QPushButton::clicked, this, &frmTuneManual::btnOK_Click);
    connect(helpButton, &QPushButton::clicked, this, &frmTuneManual::btnHelp_Click);

    for (int axis = 0; axis < 4; ++axis) {
        auto* program = new QPlainTextEdit(ManualProgram(axis), this);
        program->setObjectName(QString("txtGenTune(%1)").arg(axis));
        program->hide();
    }
}

void frmTuneManual::Form_Load()
{
    StopDisplayTimer();
    {
        LineBusyGuard busy;
        // Stops motion and halts programs that may still run from before this window.
        write("ST\r\nHX\r\n");
        SleepPumping(static_cast<int>(Timing().TuneOpeningPause.count()));
    }
    CenterForm(this);
    enableServoAxes();
    // Gives the controller's variable the value the step size box starts with; runStep sends it
    // again for each run.
    write("STEPS=50\r\n");
    const int count = App().ScopeSetCount;
    if (count > 0) {
        const int samples = Scope().TuneSamples;
        PlotData& graph = panel_->Graph();
        graph.NumSets = count;
        panel_->ShowLegend();
        graph.NumPoints = samples > 0 ? samples : 1;
        // Rounded up so that ten steps cover all samples: 1000 samples give a tick every 100, 1005
        // one every 101.
        graph.TickEvery = samples % 10 == 0 ? samples / 10 : samples / 10 + 1;
        panel_->DrawGraph();
    }
    axis_.reset();
    App().ActiveFormName = "frmTuneManual";
    InitHelp(this);
}

void frmTuneManual::axisOpt_Click(int Index)
{
    if (Running())
        return;
    if (Frame* frame = LoadedFrame())
        if (QPushButton* save = frame->ToolbarButtonOf(ToolbarButton::Save))
            save->setEnabled(true);
    axis_ = Index;
    LineBusyGuard busy;
    write("EO 0\r\n");
    readGain("KP", Index);
    // A row without an answer keeps its old text, and the loop below then sets its bar from that
    // text.
    for (int row = 0; row < GainRowCount; ++row)
        if (const std::optional<double> gain = readGain(GainBarOf(row).mnemonic, Index))
            txtPID_[row]->setText(GainText(row, *gain));
    for (int row = 0; row < GainRowCount; ++row) {
        const double gain = Basic::Val(txtPID_[row]->text());
        // A gain beyond its bar stays in the box as read.
        const bool onBar = GainOnBar(row, gain);
        // Signals stay on for a gain on the bar and off for one beyond it. KP 1100 times 32 is
        // 35200, over the maximum of 32764: the bar goes to its end, and its signal would replace
        // the 1100 in the box.
        const bool blocked = pidPara_[row]->blockSignals(!onBar);
        pidPara_[row]->setValue(GainBarValue(row, gain));
        pidPara_[row]->blockSignals(blocked);
        // setValue sends no signal when the bar already stands there, so the box is set by hand.
        // KP 6.01 becomes 192 on the bar and shows as 6.0.
        if (onBar)
            pidPara_Change(row);
    }
    btnStart_->setEnabled(true);
    DAQcontrol_[1]->setEnabled(true);
    DAQcontrol_[2]->setEnabled(true);
}

// Changes the text only; the controller gets the gain at the next START or, for the first three
// rows, at a burn. A KP bar at 200 shows 200 / 32 = 6.25.
void frmTuneManual::pidPara_Change(int Index)
{
    txtPID_[Index]->setText(GainBarText(Index, pidPara_[Index]->value()));
}

int frmTuneManual::recordThread()
{
    // The move program takes the thread below this one: four axes use 3 and 2, two axes use 2 and
    // 1.
    const int axes = App().AxisCount;
    return axes == 4 ? 3 : axes;
}

QString frmTuneManual::gainCommands(int rows) const
{
    QString commands;
    // Without an axis the letter is empty, so callers need one chosen first. Values come from the
    // boxes and are not held to the bars: a typed KP of 1100 is sent as 1100.0.
    const QString letter = axis_ ? TuneAxisLetter(*axis_) : QString();
    for (int row = 0; row < rows; ++row)
        commands += QString(GainBarOf(row).mnemonic) + letter + "="
            + GainText(row, Basic::Val(txtPID_[row]->text())) + "\r\n";
    return commands;
}

bool frmTuneManual::axisChosenOrSay()
{
    if (axis_)
        return true;
    MsgBox("Please select axis !!!", MsgButtons::Ok, MsgIcon::Information);
    return false;
}

void frmTuneManual::btnStart_Click()
{
    if (Running()) {
        stopRequested_ = true;
        return;
    }
    const double step = Basic::Val(stepSize_->text());
    // Written as a negation so that a value that is no number fails too. The upper end is the
    // largest int, which keeps the conversion below from overflowing; 2.9 is cut to 2.
    if (!(step >= 1 && step <= 2147483647.0)) {
        MsgBox("Please enter step size greater than 1 count !!!", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // Tested here because dlTuneProg only reports the lack and returns, and runStep does not learn
    // of it.
    if (App().ScopeSetCount < 1) {
        MsgBox("Please first select data under setup !!!", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    runStep(int(std::floor(step)));
}

void frmTuneManual::runStep(int steps)
{
    // The waits may see this window deleted, so the stop test goes through the guarded pointer and
    // not through this.
    QPointer<frmTuneManual> self(this);
    const auto stopped = [self] { return !self || self->stopRequested_; };
    stopRequested_ = false;
    setRunning(true, btnStart_);
    btnStart_->setText("&STOP");
    StopDisplayTimer();
    bool finished = false;
    bool timedOut = false;
    // Stands for every way out before the upload, so a timeout also ends with the status of a
    // stop.
    ScopePanel::UploadsEnd uploads = ScopePanel::UploadsEnd::Stopped;
    {
        LineBusyGuard busy;
        // While the run goes on only its stop takes input.
        WaitInputBlock input(btnStart_);
        // The variable and the gains must be in place before dlTuneProg starts the move program,
        // which reads STEPS in its first move.
        write("STEPS=" + QString::number(steps) + "\r\n" + gainCommands(GainRowCount));
        dlTuneProg(0);
        txtStatus_->setText(" Actuator running and data collecting ...");
        QCoreApplication::processEvents();
        const bool bounded = !isInputTrigger(Scope().ScopeTriggerCode);
        const auto deadline = std::chrono::steady_clock::now()
            + BoundOf(RecordingBound(Scope()), WaitBounds().recording);
        while (!finished) {
            if (!pauseUnlessStopped(BusyPollPause, stopped))
                break;
            if (bounded && std::chrono::steady_clock::now() >= deadline) {
                timedOut = true;
                break;
            }
            // Asks about the recording thread, because the move program loops without end. FLAG
            // stays 1, busy, until the sum is assigned: 1 + 40 = 41 means busy, 0 - 1 = -1 means
            // done.
            write("FLAG=1\r\nFLAG=_RC+_XQ" + QString::number(recordThread()) + "\r\n");
            pause(100);
            const QString reply = SendCmdPumping("FLAG=?", stopped);
            if (stopped())
                break;
            // An empty reply (a question answered Retry or Ignore) counts as busy.
            finished = !reply.isEmpty() && ParseInt(reply) <= 0;
        }
        if (finished) {
            QCoreApplication::processEvents();
            if (pauseUnlessStopped(Timing().TuneRunEndPause, stopped)) {
                txtStatus_->setText(" Uploading data ...");
                uploads = panel_->UploadAll(UploadCopy::Manual, "Scope: No data received (timeout)!", QString(),
                                            stopped);
            }
        }
    }
    // Nothing below may run without the window. The guards above have already been released by the
    // end of their block.
    if (!self)
        return;
    switch (uploads) {
    case ScopePanel::UploadsEnd::WithData:
        pause(100);
        txtStatus_->setText(" Manual tuning complete.");
        break;
    case ScopePanel::UploadsEnd::NoData:
        pause(100);
        txtStatus_->setText(" Manual tuning failed: no data received.");
        break;
    case ScopePanel::UploadsEnd::Stopped:
        txtStatus_->setText(" Manual tuning stopped.");
        break;
    }
    // Needed after a complete run too: the move program has no end of its own and goes on
    // stepping, even through the upload.
    write("ST\r\nHX\r\n");
    btnStart_->setText("S&TART");
    setRunning(false, btnStart_);
    if (timedOut)
        MsgBox("Scope: Recording did not finish (timeout) !!!", MsgButtons::Ok, MsgIcon::Information);
}

void frmTuneManual::dlTuneProg(int)
{
    ScopeSlot& slot = Scope();
    const int count = App().ScopeSetCount;
    if (count < 1) {
        MsgBox("Please first select data under setup !!!", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // runStep holds a guard of its own around this call, so the two nest.
    LineBusyGuard busy;
    write(RecordProgramText(slot, count) + (axis_ ? ManualProgram(*axis_) : QString()) + DownloadEndMark());
    FlushComm();
    const int thread = recordThread();
    // The recording is started first so that it can catch the first step. With four axes this
    // sends XQ #REC,3 and XQ #MANUAL,2.
    write("XQ #REC," + QString::number(thread) + "\r\nXQ #MANUAL," + QString::number(thread - 1) + "\r\n");
    slot.ScopeRecorded = -1;
}

void frmTuneManual::DAQcontrol_Click(int Index)
{
    if (Running())
        return;
    switch (Index) {
    case 1:
        panel_->ColourAndDraw();
        break;
    case 2:
        panel_->SaveRecording(QString());
        break;
    case 3:
        panel_->UploadAll(UploadCopy::Manual, "Scope: No data received (timeout)!", QString());
        break;
    default:
        break;
    }
}

void frmTuneManual::btnBurn_Click()
{
    if (Running() || !axisChosenOrSay())
        return;
    setRunning(true, nullptr);
    txtProgress_->setText("||||||||||");
    txtProgress_->show();
    txtProgress_->raise();
    QCoreApplication::processEvents();
    {
        LineBusyGuard busy;
        FlushComm();
        // Only KP, KI and KD are sent; feedforward values changed since the last START stay in the
        // boxes.
        write(gainCommands(PidRowCount));
        // Their prompts are read and dropped, so that only the burn's counts.
        pause(400);
        FlushComm();
    }
    burn("||||||||||", 0, static_cast<int>(Timing().TuneBurnPollPause.count()));
    setRunning(false, nullptr);
}

void frmTuneManual::btnZeroPos_Click()
{
    // DP declares the present position to be zero; the axis does not move.
    if (axis_)
        write("DP" + TuneAxisLetter(*axis_) + "=0\r\n");
}

void frmTuneManual::Scope_Click()
{
    if (Running())
        return;
    const ScopePanel::Look look = panel_->SavedLook();
    // Disabled before the set-up window opens, so that no run is started here while the recording
    // is being set up; this method does not enable it again.
    setEnabled(false);
    panel_->HideLegendBoxes();
    frmScope* setup = frmScope::Open(ScopeFlavour::Manual, panel_, this, look);
    if (axis_)
        setup->SelectAxis(*axis_);
}

void frmTuneManual::btnOK_Click()
{
    if (Running())
        return;
    backToChooser();
}

void frmTuneManual::btnHelp_Click()
{
    HelpContext(2700);
}

void frmTuneManual::closeEvent(QCloseEvent* event)
{
    if (!Running() && !unloaded_)
        Unloaded();
    TuneWindow::closeEvent(event);
}
