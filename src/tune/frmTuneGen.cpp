/*
 * Runs a gain search on the controller for one servo axis and follows it from here. Choosing an
 * axis reads its gains into the boxes; START then downloads the search program line by line,
 * starts it, and asks in a loop for its state and gains until it ends, is stopped or runs out of
 * time. The waits run the event loop, so a second click on the same button arrives in the middle
 * of runSearch and only raises stopRequested_. Final gains go from the boxes into the axis set-up
 * table.
 */
#include "tune/frmTuneGen.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/shell/WaitInputBlock.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/NumberValue.h"
#include "setup/AxisSetup.h"
#include "tools/scope/ScopeSetup.h"
#include "tune/rules/GainBars.h"
#include "tune/rules/TuneProgram.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The longest the search may take.
const std::chrono::milliseconds SearchBound = 30min;
// Same order as the first rows of the gain table, since one row number picks the mnemonic here and
// the format in GainText.
const char* const PidMnemonics[3] = {"KP", "KI", "KD"};

} // namespace

QWidget* frmTuneGen::Show()
{
    return ShowWindow<frmTuneGen>();
}

frmTuneGen::frmTuneGen()
    : TuneWindow("frmTuneGen", "Automatic Tuning")
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildAxisFrame(this));
    auto* gains = new QGroupBox(" Gain ", this);
    auto* gainGrid = new QGridLayout(gains);
    for (int row = 0; row < PidRowCount; ++row) {
        gainGrid->addWidget(new QLabel(PidMnemonics[row], gains), 0, row);
        txtPID_[row] = new QLineEdit("0.0", gains);
        txtPID_[row]->setObjectName(QString("txtPID(%1)").arg(row));
        txtPID_[row]->setFixedWidth(72);
        gainGrid->addWidget(txtPID_[row], 1, row);
    }
    layout->addWidget(gains);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel("Status", this));
    txtStatus_ = new QLineEdit(" Wait to start.", this);
    txtStatus_->setObjectName("txtStatus");
    txtStatus_->setReadOnly(true);
    txtStatus_->setMinimumWidth(txtStatus_->fontMetrics().horizontalAdvance(" Download tuning program ...") + 12);
    status->addWidget(txtStatus_);
    layout->addLayout(status);
    layout->addWidget(buildProgress(this));

    auto* buttons = new QHBoxLayout;
    btnStart_ = button(" &START", "btnStart", this);
    QPushButton* burnButton = button("SAVE &PID GAIN", "btnBurn", this);
    QPushButton* back = button("&BACK", "btnOK", this);
    QPushButton* help = button(" &HELP", "btnHelp", this);
    for (QPushButton* control : {btnStart_, burnButton, back, help})
        buttons->addWidget(control);
    layout->addLayout(buttons);
    connect(btnStart_, &QPushButton::clicked, this, &frmTuneGen::btnStart_Click);
    connect(burnButton, &QPushButton::clicked, this, &frmTuneGen::btnBurn_Click);
    connect(back, &QPushButton::clicked, this, &frmTuneGen::btnOK_Click);
    connect(help, &QPushButton::clicked, this, &frmTuneGen::btnHelp_Click);

    // The hidden boxes hold copies of the programs; runSearch builds its lines anew, so a changed
    // box does not alter a search.
    for (int axis = 0; axis < 4; ++axis) {
        auto* program = new QPlainTextEdit(GenTuneProgram(axis).join("\r\n"), this);
        program->setObjectName(QString("txtGenTune(%1)").arg(axis));
        program->hide();
    }
    addToFrame();
}

void frmTuneGen::Form_Load()
{
    InitHelp(this);
    App().ActiveFormName = "frmTuneGen";
    CenterForm(this);
    enableServoAxes();
}

std::array<std::optional<double>, 3> frmTuneGen::readAndShowGains(int axis, const std::function<bool()>& stopped)
{
    std::array<std::optional<double>, 3> gains;
    for (int row = 0; row < PidRowCount; ++row) {
        // An empty function means no stop. After a stop the remaining entries stay empty, which
        // tells the caller that those gains were not read.
        if (stopped && stopped())
            break;
        gains[row] = readGain(PidMnemonics[row], axis, stopped);
        if (gains[row])
            txtPID_[row]->setText(GainText(row, *gains[row]));
    }
    return gains;
}

void frmTuneGen::axisOpt_Click(int Index)
{
    if (Running())
        return;
    axis_ = Index;
    LineBusyGuard busy;
    write("EO 0\r\n");
    readAndShowGains(Index, {});
}

void frmTuneGen::btnStart_Click()
{
    // This click comes from inside runSearch's own waits, so it must only set the flag and return;
    // the search winds itself up.
    if (Running()) {
        stopRequested_ = true;
        return;
    }
    axisFrame_->setEnabled(false);
    if (!axis_) {
        MsgBox("Please specify axis !!!", MsgButtons::Ok, MsgIcon::Information);
        txtStatus_->setText(" Wait to start.");
        axisFrame_->setEnabled(true);
        return;
    }
    runSearch(*axis_);
}

void frmTuneGen::runSearch(int axis)
{
    // The window can be deleted while the waits run the event loop. The lambda holds the guarded
    // pointer instead of this, so it can still be called then and answers that the search is
    // stopped.
    QPointer<frmTuneGen> self(this);
    const auto stopped = [self] { return !self || self->stopRequested_; };
    const QString letter = TuneAxisLetter(axis);
    QStringList shownAtStart;
    // Taken before the download, because the search overwrites the boxes. The text is read as a
    // number and formatted again, so a typed 6 goes back to the controller as 6.0.
    for (int row = 0; row < PidRowCount; ++row)
        shownAtStart << GainText(row, Basic::Val(txtPID_[row]->text()));
    stopRequested_ = false;
    setRunning(true, btnStart_);
    btnStart_->setText("&STOP");
    bool ended = false;
    bool timedOut = false;
    std::array<std::optional<double>, 3> gains;
    {
        // Both guards end with this block, before the closing message, which needs input of its
        // own.
        LineBusyGuard busy;
        // While the search goes on only its stop takes input.
        WaitInputBlock input(btnStart_);

        write("EO 0\r\nDL\r\n");
        txtStatus_->setText(" Download tuning program ...");
        QCoreApplication::processEvents();
        // A stop cuts the download short; its end mark still closes it, and
        // nothing is started.
        for (const QString& line : GenTuneProgram(axis)) {
            write(line.toUpper() + "\r\n");
            if (!pauseUnlessStopped(Timing().TuneLinePause, stopped))
                break;
        }
        if (!self)
            return;
        QCoreApplication::processEvents();
        write(QString(QChar(4)) + QChar(26) + "\r\n");
        if (!stopped()) {
            txtStatus_->setText(" Test in progress...");
            QCoreApplication::processEvents();
            FlushComm();
            pause(200);
            write("XQ #GENTUNE\r\n");
            // What the start command sent back is dropped, so that the first FLAG question reads
            // its own answer.
            if (pauseUnlessStopped(Timing().TuneStartPause, stopped))
                FlushComm();
        }

        // The clock starts after the download, so slow sending does not use up the search's time.
        const auto deadline = std::chrono::steady_clock::now() + BoundOf(SearchBound, WaitBounds().tuning);
        while (!ended && !stopped()) {
            readAndShowGains(axis, stopped);
            QCoreApplication::processEvents();
            if (stopped())
                break;
            if (std::chrono::steady_clock::now() >= deadline) {
                timedOut = true;
                break;
            }
            // FLAG is set to 1 first, so it reads as busy if the second assignment is not carried
            // out. An answer of 57 keeps the loop going, 0 or -1 ends it.
            write("FLAG=1\r\nFLAG=_XQ0\r\n");
            pause(Timing().TunePollPause);
            const QString reply = SendCmdPumping("FLAG=?", stopped);
            // An empty reply (a question answered Retry or Ignore) counts as busy.
            ended = !reply.isEmpty() && ParseInt(reply) <= 0;
        }
        if (!self)
            return;
        if (ended) {
            write("ST\r\n");
            // No stop function here: a late click on STOP must not cut the final reading short.
            gains = readAndShowGains(axis, {});
        } else {
            // The controller keeps none of the gains the search was testing;
            // the boxes show the gains it is given back, without a question
            // that a silent line would answer with a message.
            write("HX\r\n");
            // The halt comes first, since a program still running could overwrite the gains sent
            // here.
            for (int row = 0; row < PidRowCount; ++row) {
                write(QString(PidMnemonics[row]) + letter + "=" + shownAtStart[row] + "\r\n");
                txtPID_[row]->setText(shownAtStart[row]);
            }
            write("ST\r\n");
        }
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    pause(100);
    if (ended) {
        txtStatus_->setText(" Test complete.");
        AxisSetupTable& setup = AxisSetup();
        // A gain that gave no answer leaves its old entry. The value is taken from the box, so the
        // table holds what was shown: 0.1875 is stored as 0.188.
        if (gains[0])
            setup.AxisKP[axis] = Basic::Val(txtPID_[0]->text());
        if (gains[1])
            setup.AxisKI[axis] = Basic::Val(txtPID_[1]->text());
        if (gains[2])
            setup.AxisKD[axis] = float(Basic::Val(txtPID_[2]->text()));
    } else {
        txtStatus_->setText(" Test stopped.");
    }
    btnStart_->setText(" &START");
    setRunning(false, btnStart_);
    axisFrame_->setEnabled(true);
    if (timedOut)
        MsgBox("Automatic tuning did not finish (timeout) !!!", MsgButtons::Ok, MsgIcon::Information);
}

void frmTuneGen::btnBurn_Click()
{
    if (Running())
        return;
    // Counts as running but without a stop button, so an axis choice or BACK is refused until burn
    // returns.
    setRunning(true, nullptr);
    txtProgress_->clear();
    txtProgress_->show();
    txtProgress_->raise();
    burn("|||", 250, 0);
    setRunning(false, nullptr);
}

void frmTuneGen::btnOK_Click()
{
    if (Running())
        return;
    App().FormHandover = -1;
    backToChooser();
    OpenWindow("frmTune");
}

void frmTuneGen::btnHelp_Click()
{
    HelpContext(2690);
}

void frmTuneGen::closeEvent(QCloseEvent* event)
{
    // A close during a run skips this step, and unloaded_ guards against doing it twice.
    if (!Running() && !unloaded_)
        Unloaded();
    TuneWindow::closeEvent(event);
}
