/*
 * Polls the controller for positions, inputs and axis status, and writes the eight outputs as one
 * bit pattern. Clicks and activations set pendingToggles_ or refreshPending_ and call runPending,
 * which starts writeOutputs when no tick or exchange is running. The end of a tick and of an
 * exchange calls runPending again, so waiting work is picked up there. Some steps pump the event
 * loop, so clicks, activations or a close can arrive halfway; the state flags are checked again
 * after them.
 */
#include "tools/frmDisplay.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/ControllerPoll.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Wait.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "core/text/Latin1.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"
#include "core/shell/ClickLabel.h"
#include "tools/rules/IONamesFile.h"
#include "tools/Lamp.h"
#include "core/shell/Frame.h"
#include "tools/rules/StatusRules.h"
#include "tools/frmIOname.h"
#include "tools/state/ToolsState.h"

#include <QMainWindow>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const AxisLetters[4] = {"X", "Y", "Z", "W"};
const std::chrono::milliseconds PollInterval{100};
const std::chrono::milliseconds StepPause{20};
// How soon clicked outputs try again while another window holds the line.
constexpr int LineBusyRetry = 100;

bool online()
{
    return App().Offline != -1;
}

int lastAxis()
{
    // The result always names one of the four rows: 5 becomes 3, and -1 becomes 0, so axis X is in
    // use at the least.
    return std::clamp(App().MaxAxisIndex, 0, 3);
}

// Sends a command without reading a reply and adds the line end itself, so callers pass the bare
// text. Offline the command is dropped.
void writeImmediate(const QString& command)
{
    if (online())
        linepoll::WriteBytes(MainPort(), ToLatin1(command) + "\r\n");
}

QString defaultCaption(const char* kind, int k)
{
    return Basic::Space(9) + kind + " " + QString::number(k + 1);
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // QLabel would otherwise guess whether a text is markup; a unit name with angle brackets is
    // shown as it was entered.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QWidget* frmDisplay::Show()
{
    // A new display is loaded with true here; an existing one is only brought forward, and its
    // activation repeats the load with false.
    frmDisplay* display = Loaded();
    if (!display) {
        display = Get();
        display->addToFrame();
        display->Form_Load(true);
    }
    display->showInFrame();
    return display;
}

frmDisplay::frmDisplay()
    : FrameChild("frmDisplay", "Display")
{
    buildWindow();

    // Ticks do nothing while another form is the active one by name, an output exchange runs or a
    // rename is open. Between the queries goOn looks at pollStopped_, so a click can cut a tick
    // short, and afterTick then lets the clicked output be written.
    poll_ = new ControllerPoll(
        this, "displayTimer", PollInterval,
        {.windowBusy = [this] { return App().ActiveFormName != "frmDisplay" || outputExchange_ || renaming_; }},
        {.queries = {[this] {
                         // Each query flushes first, so that bytes left from an earlier exchange
                         // are not read as its reply.
                         FlushComm();
                         showPositions();
                     },
                     [this] {
                         FlushComm();
                         showInputs();
                     },
                     [this] {
                         FlushComm();
                         updateStatus(axisList_->currentRow());
                     }},
         .pause = StepPause,
         .pauseKind = PollPause::Blocking,
         .goOn = [this] { return !pollStopped_; },
         .afterTick = [this] { runPending(); }});
    displayTimer = poll_->timer();
    Tools().displayTimer = displayTimer;

    retryTimer_ = new QTimer(this);
    // It fires once per start; runPending starts it again for as long as the line stays taken.
    retryTimer_->setSingleShot(true);
    retryTimer_->setInterval(LineBusyRetry);
    connect(retryTimer_, &QTimer::timeout, this, &frmDisplay::runPending);
}

void frmDisplay::buildWindow()
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildPositionFrame(), 0, 0);
    layout->addWidget(buildStatusFrame(), 1, 0);
    layout->addWidget(buildIOFrame(), 0, 1, 2, 1);
    layout->addWidget(buildLegend(), 2, 0, 1, 2);
}

QWidget* frmDisplay::buildPositionFrame()
{
    auto* frame = new QGroupBox(" Position ", this);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < 4; ++k) {
        axisLbl_[k] = plainLabel(AxisLetters[k], frame);
        axisLbl_[k]->setObjectName(QString("axisLbl(%1)").arg(k));
        posTbx_[k] = new QLineEdit(frame);
        posTbx_[k]->setObjectName(QString("posTbx(%1)").arg(k));
        posTbx_[k]->setReadOnly(true);
        posTbx_[k]->setAlignment(Qt::AlignRight);
        posTbx_[k]->setMinimumWidth(110);
        LblUnit_[k] = plainLabel(QString(), frame);
        LblUnit_[k]->setObjectName(QString("LblUnit(%1)").arg(k));
        LblUnit_[k]->setMinimumWidth(40);
        grid->addWidget(axisLbl_[k], k, 0);
        grid->addWidget(posTbx_[k], k, 1);
        grid->addWidget(LblUnit_[k], k, 2);
    }
    return frame;
}

QWidget* frmDisplay::buildStatusFrame()
{
    auto* frame = new QGroupBox(" Controller Status ", this);
    auto* layout = new QHBoxLayout(frame);

    auto* axisColumn = new QVBoxLayout;
    axisColumn->addWidget(plainLabel("AXIS", frame));
    axisList_ = new QListWidget(frame);
    axisList_->setObjectName("axisList");
    axisList_->setFixedWidth(60);
    axisColumn->addWidget(axisList_);
    layout->addLayout(axisColumn);

    auto* lamps = new QGridLayout;
    int row = 0;
    QString group;
    for (int bit = 0; bit < 8; ++bit) {
        const StatusLamp& spec = StatusLampOf(bit);
        statusShape_[bit] = new Lamp(QString("statusShape(%1)").arg(bit), frame);
        // A bit without a caption still gets a lamp, only hidden, so updateStatus can set all
        // eight without testing for null.
        if (QString(spec.caption).isEmpty()) {
            statusShape_[bit]->hide();
            continue;
        }
        // A heading is added when the group changes from that of the previous captioned bit, so
        // the bits of one group have to follow each other in the table.
        if (group != spec.group) {
            group = spec.group;
            lamps->addWidget(plainLabel(group, frame), row++, 0, 1, 2);
        }
        lamps->addWidget(statusShape_[bit], row, 0);
        lamps->addWidget(plainLabel(spec.caption, frame), row++, 1);
    }
    layout->addLayout(lamps);
    return frame;
}

QWidget* frmDisplay::buildIOFrame()
{
    auto* frame = new QGroupBox("  Input / Output ", this);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < 8; ++k) {
        INShape1_[k] = new Lamp(QString("INShape1(%1)").arg(k), frame);
        INx_[k] = new ClickLabel(QString("INx(%1)").arg(k), defaultCaption("INPUT", k), frame);
        OUTShape1_[k] = new Lamp(QString("OUTShape1(%1)").arg(k), frame);
        OUT_[k] = new ClickLabel(QString("OUT(%1)").arg(k), defaultCaption("OUTPUT", k), frame);
        for (QLabel* label : {static_cast<QLabel*>(INx_[k]), static_cast<QLabel*>(OUT_[k])}) {
            label->setTextFormat(Qt::PlainText);
            label->setMinimumWidth(200);
        }
        grid->addWidget(INShape1_[k], k, 0);
        grid->addWidget(INx_[k], k, 1);
        // Outputs take grid rows 8 to 15, below the inputs in rows 0 to 7; the two mode buttons
        // follow in 16 and 17.
        grid->addWidget(OUTShape1_[k], k + 8, 0);
        grid->addWidget(OUT_[k], k + 8, 1);
        connect(INx_[k], &ClickLabel::clicked, this, [this, k] { INx_Click(k); });
        connect(OUT_[k], &ClickLabel::clicked, this, [this, k] { OUT_Click(k); });
    }
    Option1_ = new QRadioButton("I/O Control", frame);
    Option1_->setObjectName("Option1");
    Option1_->setChecked(true);
    optName_ = new QRadioButton("Change I/O Name", frame);
    optName_->setObjectName("optName");
    grid->addWidget(Option1_, 16, 0, 1, 2);
    grid->addWidget(optName_, 17, 0, 1, 2);
    connect(Option1_, &QRadioButton::clicked, this, &frmDisplay::Option1_Click);
    connect(optName_, &QRadioButton::clicked, this, &frmDisplay::optName_Click);
    return frame;
}

QWidget* frmDisplay::buildLegend()
{
    auto* legend = new QWidget(this);
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* on = new Lamp("legendOn", legend);
    on->setState(LampState::On);
    layout->addWidget(on);
    layout->addWidget(plainLabel("ON", legend));
    layout->addSpacing(20);
    layout->addWidget(new Lamp("legendOff", legend));
    layout->addWidget(plainLabel("OFF", legend));
    layout->addStretch();
    return legend;
}

void frmDisplay::Form_Load(bool loading)
{
    InitHelp(this);
    if (loading && TheFrame()->ToolbarButtonOf(ToolbarButton::Jog)->isEnabled())
        CenterForm(this);

    const AxisSetupTable& setup = AxisSetup();
    const int last = lastAxis();
    // An axis for which UnitCaption gives nothing keeps the unit text it had.
    for (int i = 0; i <= last; ++i)
        if (const std::optional<QString> unit = UnitCaption(setup.AxisUnitCode[i], setup.AxisUserUnit[i]))
            LblUnit_[i]->setText(*unit);
    // Axes beyond the last stay visible but greyed: with last at 1, the rows Z and W are disabled.
    for (int i = 0; i < 4; ++i)
        for (QWidget* part : {static_cast<QWidget*>(LblUnit_[i]), static_cast<QWidget*>(axisLbl_[i]),
                              static_cast<QWidget*>(posTbx_[i])})
            part->setEnabled(i <= last);
    // The list is rebuilt on every load, so an activation also puts the selection back on the
    // first axis.
    axisList_->clear();
    for (int i = 0; i <= last; ++i)
        axisList_->addItem(QString("  ") + AxisLetters[i]);
    axisList_->setCurrentRow(0);

    getIOnames();
    const ToolsState& tools = Tools();
    // An empty name leaves the caption alone, so the numbered default stays until a name is known.
    for (int k = 0; k < 8; ++k) {
        if (!tools.IONames[k][IONameInput].isEmpty())
            INx_[k]->setText(tools.IONames[k][IONameInput]);
        if (!tools.IONames[k][IONameOutput].isEmpty())
            OUT_[k]->setText(tools.IONames[k][IONameOutput]);
    }

    // The terminal switches the echo on with EO 1. It has to be off here, or the replies the poll
    // parses would start with the command text.
    writeImmediate("EO 0");
    pollStopped_ = false;
    // The poll's windowBusy test compares this name, so no tick queries anything until it is set.
    App().ActiveFormName = "frmDisplay";
}

void frmDisplay::Form_Activate()
{
    if (unloaded_)
        return;
    Tools().DisplayActive = -1;
    Form_Load(false);
    InitHelp(this);
    // The refresh takes the output lamps from the controller, since the outputs may have changed
    // while another window was in front.
    refreshPending_ = true;
    runPending();
    // A close asked for during the refresh has been carried out when runPending returns, and the
    // timer must then stay stopped.
    if (unloaded_)
        return;
    displayTimer->start();
    pollStopped_ = false;
}

void frmDisplay::getIOnames()
{
    AppState& app = App();
    if (app.IONamesPending != -1)
        return;
    ReadIONamesFile(Tools().IONames);
    // With the flag cleared, later activations keep the names in memory, including renames that
    // reach the file only at the unload.
    app.IONamesPending = 0;
}

void frmDisplay::displayTimer_Timer()
{
    poll_->tick();
}

void frmDisplay::showPositions()
{
    // processEvents below can run a close that destroys the display, so the members are read only
    // after this pointer is tested.
    QPointer<frmDisplay> self(this);
    const QString t = SendCmd("TP");
    QApplication::processEvents();
    if (!self || pollStopped_)
        return;
    linepoll::Pause(StepPause);
    const QString r = SendCmd("RP");
    // The text of a box is made from both replies; if either is missing, the boxes keep their last
    // values.
    if (t.isEmpty() || r.isEmpty())
        return;
    const AxisSetupTable& setup = AxisSetup();
    for (int i = 0; i <= lastAxis() && !pollStopped_; ++i)
        if (const std::optional<QString> text =
                PositionBoxText(t, r, i, setup.AxisMotorType[i], setup.CntlrScale[i]))
            posTbx_[i]->setText(*text);
    QApplication::processEvents();
}

void frmDisplay::showInputs()
{
    const QString r = SendCmd("TI");
    if (r.isEmpty())
        return;
    // One number carries all eight inputs, and InputLampState works out lamp k from it.
    const int inputs = ParseInt(r);
    for (int k = 0; k < 8; ++k)
        INShape1_[k]->setState(InputLampState(k, inputs));
}

void frmDisplay::updateStatus(int axisID)
{
    const QString command = StatusQuery(axisID);
    if (command.isEmpty())
        return;
    const QString r = SendCmd(command);
    // An output click during the exchange, or an empty reply, leaves the lamps as they were.
    if (pollStopped_ || r.isEmpty())
        return;
    const int status = StatusValue(r);
    for (int bit = 0; bit < 8; ++bit)
        statusShape_[bit]->setState(StatusLampState(bit, status));
}

void frmDisplay::OUT_Click(int index)
{
    if (optName_->isChecked()) {
        // Outputs are told from inputs by an offset of 10: output index 3 is passed as 13, while
        // inputs stay at 0 to 7. startRename and renamed undo it.
        startRename(index + 10);
        return;
    }
    // Makes a running tick stop before its next query, so the output is written sooner.
    pollStopped_ = true;
    // While the line is in use a flush could swallow the reply another exchange is waiting for.
    if (!LineBusy())
        FlushComm();
    Lamp* lamp = OUTShape1_[index];
    lamp->setState(lamp->state() == LampState::Off ? LampState::On : LampState::Off);
    // Index 2 toggles the value 4. A second click before the write takes it out again, so the two
    // cancel and nothing needs to be sent.
    pendingToggles_ ^= 1 << index;
    runPending();
}

void frmDisplay::INx_Click(int index)
{
    if (optName_->isChecked())
        startRename(index);
}

void frmDisplay::Option1_Click()
{
    displayTimer->start();
}

void frmDisplay::optName_Click()
{
    // Choosing "I/O Control" starts the poll again, and so does an activation of the window.
    displayTimer->stop();
}

bool frmDisplay::busy() const
{
    return poll_->ticking() || outputExchange_;
}

void frmDisplay::runPending()
{
    // Nothing is lost by returning here: the pending flags stay set, and the running tick or
    // exchange calls this method again when it ends.
    if (busy())
        return;
    // Offline, waiting output work is dropped rather than kept for later, but a waiting close
    // still goes ahead below.
    if (!online()) {
        pendingToggles_ = 0;
        refreshPending_ = false;
    }
    if (refreshPending_ || pendingToggles_ != 0) {
        // The requests stay set while the line is taken, and the retry timer comes back to them.
        if (TimerMustWait()) {
            retryTimer_->start();
            return;
        }
        // A refresh goes before a switch because it also covers the clicks: writeOutputs merges
        // them into the value it reads.
        const OutputMode mode = refreshPending_ ? OutputMode::Refresh : OutputMode::Switch;
        refreshPending_ = false;
        writeOutputs(mode);
        return;
    }
    // The close comes after the output work, so a click made just before closing is still written.
    if (closeRequested_) {
        closeRequested_ = false;
        if (QMdiSubWindow* window = frameWindow())
            window->close();
        else
            close();
        return;
    }
    // With nothing left waiting, the poll may go on; after the unload it stays stopped.
    if (!unloaded_)
        pollStopped_ = false;
}

void frmDisplay::writeOutputs(OutputMode mode)
{
    QPointer<frmDisplay> self(this);
    // Set before the events are pumped, so that a click or close arriving during the wait finds
    // the display busy and is only noted.
    outputExchange_ = true;
    SleepPumping(static_cast<int>(Timing().OutputSettle.count()));
    if (!self)
        return;
    QString reply = SendCmd("OP ?");
    double value = Basic::Val(reply);
    // Eight outputs give at most 255, so a larger number is no valid reply; the line is flushed
    // and the question asked once more.
    if (value > 255) {
        FlushComm();
        reply = SendCmd("OP ?");
        value = Basic::Val(reply);
    }
    std::optional<int> outputs;
    // The lamps already show the clicks, so a switch sends their pattern whatever the reply was.
    if (mode == OutputMode::Switch) {
        outputs = outputLampPattern();
    } else if (!reply.isEmpty() && value >= 0 && value <= 255) {
        // Outputs clicked while the refresh waited stay switched the way the user left them.
        outputs = Basic::CLng(value) ^ pendingToggles_;
        // With a reply of 5 and output index 1 clicked meanwhile, the mask is 2 and 5 ^ 2 gives 7:
        // the lamps are set from 7 and "OP 7" is sent.
        showOutputs(*outputs);
    }
    // A refresh without a usable reply writes nothing and keeps the clicks; the runPending below
    // then sends them as a switch.
    if (outputs) {
        pendingToggles_ = 0;
        writeImmediate("OP " + QString::number(*outputs));
    }
    FlushComm();
    // Cleared before runPending, which would otherwise return at once as busy and leave waiting
    // work undone.
    outputExchange_ = false;
    runPending();
}

void frmDisplay::showOutputs(int outputs)
{
    for (int k = 0; k < 8; ++k)
        OUTShape1_[k]->setState(OutputLampState(k, outputs));
}

int frmDisplay::outputLampPattern() const
{
    int pattern = 0;
    // Lamp k stands for bit k, so lamps 0 and 3 lit give 1 + 8 = 9.
    for (int k = 0; k < 8; ++k)
        if (OUTShape1_[k]->state() != LampState::Off)
            pattern |= 1 << k;
    return pattern;
}

void frmDisplay::startRename(int index)
{
    Tools().IONameIndex = index;
    const QLabel* label = index > 7 ? OUT_[index - 10] : INx_[index];
    renaming_ = true;
    // The dialog does not block, so the whole subwindow is disabled to keep a second rename from
    // starting. The finished handler enables it again after OK and CANCEL alike.
    QWidget* shown = frameWindow() ? static_cast<QWidget*>(frameWindow()) : this;
    shown->setEnabled(false);
    // Positions count from 1, so 10 skips the nine leading blanks of a caption and hands over the
    // bare name.
    frmIOname* dialog = frmIOname::Open(Basic::Mid(label->text(), 10));
    connect(dialog, &frmIOname::renamed, this, &frmDisplay::renamed);
    connect(dialog, &QDialog::finished, this, [this, shown] {
        renaming_ = false;
        shown->setEnabled(true);
        // Back to the frame, as a window manager does for a closing dialog.
        if (Frame* frame = LoadedFrame())
            frame->FrameWindow()->activateWindow();
    });
}

void frmDisplay::renamed(const QString& heldName)
{
    const int index = Tools().IONameIndex;
    if (index > 7) {
        OUT_[index - 10]->setText(heldName);
        // The name is kept with its leading blanks, so Form_Load can use it as a caption
        // unchanged.
        Tools().IONames[index - 10][IONameOutput] = heldName;
    } else {
        INx_[index]->setText(heldName);
        Tools().IONames[index][IONameInput] = heldName;
    }
}

void frmDisplay::closeEvent(QCloseEvent* event)
{
    // A repeated close must not run the unload again, which resets shared state and writes the
    // names file.
    if (unloaded_) {
        event->accept();
        return;
    }
    if (busy()) {
        // The running exchange ends first; the window closes as soon as it has.
        pollStopped_ = true;
        closeRequested_ = true;
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void frmDisplay::Form_Unload()
{
    Tools().DisplayActive = 0;
    EnableSaveAndOpen();
    ProgramState& prog = Prog();
    prog.ModifyMode = 0;
    prog.InsertMode = 0;
    prog.InsertPointSet = 0;

    // Both flags are set before events are processed below: an activation handled there returns at
    // once, and runPending cannot release the poll.
    pollStopped_ = true;
    unloaded_ = true;
    Unloaded();
    QApplication::processEvents();
    displayTimer->stop();
    frmIOname::CloseOpen();

    // A failed write is reported, but the window closes all the same.
    if (!WriteIONamesFile(Tools().IONames))
        MsgBox("Unable to save the I/O names in " + IONamesFilePath() + " !!!", MsgButtons::Ok,
               MsgIcon::Exclamation, "Display Message");
}
