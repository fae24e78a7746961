/*
 * Runs the scope window, from choosing channels to plotting what the controller recorded. Show
 * creates or raises the one instance, and Form_Load fills the panel from the shared ScopeSlot. The
 * setup and trigger dialogs disable this window while open and write their choices into that same
 * slot, which plot later reads. While plot runs, running_ turns away clicks and close requests,
 * because its waits let other events in.
 */
#include "scope/frmDAQ1.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/ControllerWait.h"
#include "core/link/LineBusy.h"
#include "core/link/LinePolling.h"
#include "core/link/MainPort.h"
#include "core/platform/MessageBox.h"
#include "core/shell/ControlNames.h"
#include "core/shell/Frame.h"
#include "core/shell/WaitInputBlock.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "scope/RecordingMessages.h"
#include "scope/ScopePanel.h"
#include "scope/ToolWindowUnload.h"
#include "scope/frmDatCollect.h"
#include "scope/frmScope.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeSetup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

const QString MessageTitle = "Data Acquisition Message";
const char* const SaveAction = "DAQcontrol_Click(2)";

} // namespace

// Form_Load runs once per instance, when Loaded finds none; a later call just shows the existing
// window again with its plot and settings untouched.
QWidget* frmDAQ1::Show()
{
    frmDAQ1* scope = Loaded();
    if (!scope) {
        scope = Get();
        scope->showInFrame();
        scope->Form_Load();
        // The legend the load filled may widen the window.
        if (QWidget* window = scope->frameWindow()) {
            window->adjustSize();
            CenterForm(scope);
        }
    }
    scope->showInFrame();
    return scope;
}

frmDAQ1::frmDAQ1()
    : FrameChild("frmDAQ1", "Scope")
{
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(" Data Acquisition ", this);
    auto* frameLayout = new QVBoxLayout(frame);
    panel_ = new ScopePanel(ScopeFlavour::Scope, frame);
    frameLayout->addWidget(panel_);
    outer->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    const char* captions[4] = {"&COLLECT", "RE&DRAW", "S&AVE", "&PLOT"};
    // Creation order gives Qt's default tab order, here COLLECT, PLOT, REDRAW, SAVE. The array
    // index stays the number DAQcontrol_Click expects, so PLOT is second in the row but still 3.
    for (int index : {0, 3, 1, 2}) {
        DAQcontrol_[index] = new QPushButton(captions[index], this);
        DAQcontrol_[index]->setObjectName(IndexedName("DAQcontrol", index));
        DAQcontrol_[index]->setAutoDefault(false);
        connect(DAQcontrol_[index], &QPushButton::clicked, this, [this, index] { DAQcontrol_Click(index); });
    }
    Scope_ = new QPushButton("&SETUP", this);
    Scope_->setObjectName("Scope");
    Scope_->setAutoDefault(false);
    connect(Scope_, &QPushButton::clicked, this, &frmDAQ1::Scope_Click);
    buttons->addWidget(Scope_);
    for (int index : {0, 3, 1, 2})
        buttons->addWidget(DAQcontrol_[index]);
    wt4InpNum_ = new QLabel(this);
    wt4InpNum_->setObjectName("wt4InpNum");
    wt4InpNum_->hide();
    outer->addLayout(buttons);
    addToFrame();
}

void frmDAQ1::Form_Load()
{
    InitHelp(this);
    App().ActiveFormName = "frmDAQ1";
    CenterForm(this);
    linepoll::WriteBytes(MainPort(), "EO 0\r\n");
    PlotData& graph = panel_->Graph();
    // Two points and reset colours are the starting state for a window without a setup; a stored
    // setup replaces the point count below.
    graph.NumPoints = 2;
    graph.resetColors();
    // -1 means that no row of the channel list is selected.
    App().ScopeSelRow = -1;
    const ScopeSlot& slot = Scope();
    // The setup dialog fills rows from 0 and closes gaps on removal, so an empty first operand
    // means no channel is set up.
    if (!slot.ScopeChannels[0].Operand.isEmpty()) {
        App().ScopeSetCount = ListedChannelCount(slot);
        panel_->ShowLegend();
        graph.NumSets = App().ScopeSetCount;
        graph.NumPoints = slot.ScopeSamples;
        graph.TickEvery = TickEveryFor(slot.ScopeSamples);
    }
    wt4InpNum_->setText(QString::number(slot.TriggerInput));
    panel_->DrawGraph();
    // The toolbar's Save saves this window's data only while it is open.
    RegisterWindowAction("frmDAQ1", SaveAction, [] {
        if (frmDAQ1* scope = Loaded())
            scope->DAQcontrol_Click(2);
    });
}

void frmDAQ1::Form_Activate()
{
    // After closeEvent has set unloaded_, a late activation must not claim the active form name or
    // enable Save again.
    if (unloaded_)
        return;
    InitHelp(this);
    App().ActiveFormName = "frmDAQ1";
    if (Frame* frame = LoadedFrame())
        if (QPushButton* save = frame->ToolbarButtonOf(ToolbarButton::Save))
            save->setEnabled(true);
}

// Refuses to close while PLOT runs, since plot is still on the stack and uses this object. The
// unloaded_ flag keeps the teardown to one pass even if a second close event arrives; the empty
// function replaces the toolbar's Save action.
void frmDAQ1::closeEvent(QCloseEvent* event)
{
    if (running_) {
        event->ignore();
        return;
    }
    if (!unloaded_) {
        unloaded_ = true;
        Unloaded();
        RegisterWindowAction("frmDAQ1", SaveAction, {});
        App().ActiveFormName = "frmDAQ1";
        ToolWindowUnload();
    }
    event->accept();
}

// Disabling the buttons is not enough by itself: the toolbar's Save reaches DAQcontrol_Click
// directly, so the click handlers test running_ as well.
void frmDAQ1::setRunning(bool running)
{
    running_ = running;
    for (QPushButton* button : DAQcontrol_)
        button->setEnabled(!running);
    Scope_->setEnabled(!running);
}

void frmDAQ1::Scope_Click()
{
    if (running_)
        return;
    // The look must be saved before the next lines hide the legend and resize the graph. The setup
    // dialog gets it and puts it back unless DONE was pressed.
    const ScopePanel::Look look = panel_->SavedLook();
    setEnabled(false);
    panel_->HideLegendBoxes();
    panel_->SizeGraph(1, 2);
    frmScope::Open(ScopeFlavour::Scope, panel_, this, look);
}

void frmDAQ1::DAQcontrol_Click(int Index)
{
    if (running_)
        return;
    EnableSaveAndOpen();
    switch (Index) {
    case 0:
        frmDatCollect::Open(this);
        break;
    case 1:
        panel_->ColourAndDraw();
        break;
    case 2:
        panel_->SaveRecording(MessageTitle);
        break;
    case 3:
        plot();
        break;
    default:
        break;
    }
}

// Waits for the trigger, then for the end of the recording, then uploads. Each stage can process
// events, so the window is tested again before its members are used.
void frmDAQ1::plot()
{
    const ScopeSlot& slot = Scope();
    if (slot.ScopeRecorded == 0) {
        MsgBox("Please first collect data !!!", MsgButtons::Ok, MsgIcon::Information, MessageTitle);
        return;
    }
    setRunning(true);
    wt4InpNum_->setText(QString::number(slot.TriggerInput));
    // Becomes null if the window is destroyed during a nested event loop; a plain this would give
    // no sign of it.
    QPointer<frmDAQ1> self(this);
    // PLOT's questions, waits and messages hold the line to the end: the
    // display's and the terminal's ticks keep off it, and a lost line is
    // taken up once PLOT is over.
    LineBusyGuard busy;
    bool fired = false;
    {
        WaitInputBlock input(nullptr);
        fired = CheckTriggerFired();
    }
    if (!self)
        return;
    // With an input trigger that has not fired there is nothing to upload yet, so PLOT ends here
    // and has to be pressed again. The sign of TriggerInput carries the level: 3 reads "#3 going
    // HIGH", -3 reads "#3 going LOW".
    if (slot.ScopeTrigger == TriggerOnInput && !fired) {
        const int input = slot.TriggerInput;
        frmRecWaitMsg::Open("Wait for input #" + QString::number(std::abs(input))
                            + (input > 0 ? " going HIGH to collect data !!!" : " going LOW to collect data !!!"));
        QCoreApplication::processEvents();
        if (self)
            setRunning(false);
        return;
    }
    QPointer<frmDatRecMsg> recording = frmDatRecMsg::Open();
    QCoreApplication::processEvents();
    // Closing the recording message ends the wait and the uploads; meanwhile
    // it is the only window that takes input.
    const auto stopped = [recording] { return recording.isNull(); };
    WaitEnd end;
    {
        WaitInputBlock input(recording);
        // The condition is met when CheckRecording returns false. The second stopped() test keeps
        // a check cut short by closing the message from counting as a finished recording.
        ControllerWait wait(this, [stopped] { return !CheckRecording(stopped) && !stopped(); },
                            BoundOf(RecordingBound(slot), WaitBounds().recording), std::chrono::milliseconds(200));
        wait.stopWhen(stopped);
        end = wait.run();
        // The upload stays inside the input block and gets the same stop test, so closing the
        // message ends it too.
        if (end == WaitEnd::ConditionMet && self)
            panel_->UploadAll(UploadCopy::Scope, "Scope 1: No data received (timeout)!", MessageTitle, stopped);
    }
    // Nothing below may run without the window, as setRunning writes to its members.
    if (end == WaitEnd::WindowGone || !self)
        return;
    if (recording)
        recording->close();
    if (end == WaitEnd::DeadlinePassed)
        MsgBox("Scope 1: Recording did not finish (timeout) !!!", MsgButtons::Ok, MsgIcon::Information, MessageTitle);
    // Comes after the timeout message, so the buttons stay disabled until that has been answered.
    setRunning(false);
}
