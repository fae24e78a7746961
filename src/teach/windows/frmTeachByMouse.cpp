// The teach-by-mouse window's frame: its load, activation and unload, the
// position limits and the drawing scale they give, the scope buttons, the
// step count's reset, the Z and W targets and the pop-up panels.
#include "teach/windows/frmTeachByMouse.h"

#include "core/help/CenterForm.h"
#include "core/help/ControlHelp.h"
#include "core/help/Help.h"
#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/shell/ClickLabel.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"
#include "teach/TeachMessage.h"
#include "teach/TeachState.h"
#include "teach/windows/ScopeCanvas.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Runs the teach-by-mouse window from load to close and turns position limits into a drawing
// scale. Show creates the window once and Form_Load restores remembered limits; accepted X limits
// are what enable the drawing area and the teaching buttons. The motion and the path belong to
// teach_, which shares the pen, targets and running position with the methods here, while steps
// and limits live in Teach(). beginCall and endCall bracket a controller call: in between, one
// stop button stays usable, and a request to close is put off until the call ends.
const char* const AxisNames[4] = {"X", "Y", "Z", "W"};

QWidget* frameWindow()
{
    Frame* frame = TheFrame();
    return frame ? frame->FrameWindow() : nullptr;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// factor is how many of the unit make one inch.
struct UnitNames {
    QString length;
    double factor;
};

// Feet give 1/12 and millimetres 25.4. Counts and user units have no fixed length, so their factor
// is 1, and any code outside 0 to 4 takes the user's own unit name.
UnitNames unitOf(int axis)
{
    const AxisSetupTable& setup = AxisSetup();
    switch (setup.AxisUnitCode[axis]) {
    case 0: return {"in", 1};
    case 1: return {"ft", 1.0 / 12};
    case 2: return {"mm", 25.4};
    case 3: return {"cm", 2.54};
    case 4: return {"CT", 1};
    default: return {setup.AxisUserUnit[axis], 1};
    }
}

} // namespace

// Form_Load runs only when no window is loaded. A second call just brings the existing window
// forward, with its recorded steps intact.
QWidget* frmTeachByMouse::Show()
{
    frmTeachByMouse* window = Loaded();
    if (!window) {
        window = Get();
        window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// link_ is given a test that reads stopFlag_ each time it is called, so setting the flag anywhere
// in the window reaches a wait in progress. teach_ is built on link_, and gets the window itself
// as its second argument.
frmTeachByMouse::frmTeachByMouse()
    : CoreDialog("frmTeachByMouse", frameWindow())
    , link_([this] { return stopFlag_; })
    , teach_(link_, *this)
{
    setWindowTitle("Teach By Using Mouse");
    // Closing destroys the window, so the next Show builds a new one and loads it again.
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    SetControlHelpContextIds(this);
    PicScope_->setPressHandler([this](double x, double y) { PicScope_MouseDown(x, y); });
    // Without tracking, move events come only while a button is held. eventFilter needs them on
    // plain movement to hide the panels.
    PicScope_->setMouseTracking(true);
}

void frmTeachByMouse::Form_Load()
{
    AppState& app = App();
    const AxisSetupTable& setup = AxisSetup();
    TeachState& teach = Teach();
    InitHelp(this);
    app.ActiveFormName = "frmTeachByMouse";
    CenterForm(this);
    // The highest axis index, held to 0 to 3 because the control arrays have four axes. A value of
    // 1 means X and Y are present.
    const int lastAxis = std::clamp(app.MaxAxisIndex, 0, 3);

    // Stays off until applyXY accepts a pair of X limits.
    PicScope_->setEnabled(false);
    // X and Y share one vector scale, the smaller of the two.
    teach_.setVectorScale(std::min(setup.SetupScale[0], setup.SetupScale[1]));
    for (int axis = lastAxis + 1; axis < 4; ++axis)
        for (QWidget* control : std::initializer_list<QWidget*>{unitLbl_[axis], txtScale_[axis], txtScale_[axis + 4],
                                                               scaleLbl_[axis], axisLabel_[axis], AxisPos_[axis]})
            control->setEnabled(false);
    if (app.Offline == -1) {
        setWindowTitle("Teach By Using Mouse (Offline)");
    } else {
        link_.send("EO 0");
        link_.send("HX;ST");
    }
    // The position has to be known before the limits are restored, because applyXY places the pen
    // from teach_.running().
    teach_.readPosition();

    VScrlW_->setEnabled(lastAxis >= 3);
    VScrlZ_->setEnabled(lastAxis >= 2);
    if (lastAxis == 0)
        for (QLabel* scale : Vscale_)
            scale->setEnabled(false);
    const auto restore = [this](int axis, bool bothSet, const QString& maximum, const QString& minimum) {
        if (!bothSet)
            return;
        txtScale_[axis]->setText(maximum);
        txtScale_[axis + 4]->setText(minimum);
        // Acts like Return in the box, so remembered limits pass the same checks and have the same
        // effects as typed ones.
        txtScale_KeyDown(axis, Qt::Key_Return);
    };
    restore(0, teach.TeachMaxX != 0 && teach.TeachMinX != 0, Basic::DoubleText(teach.TeachMaxX),
            Basic::DoubleText(teach.TeachMinX));
    // TeachMinY is stored as a float, unlike the maximum. Single-precision text keeps 0.1 as 0.1
    // and does not show the extra digits of the widened value.
    if (lastAxis >= 1)
        restore(1, teach.TeachMaxY != 0 && teach.TeachMinY != 0, Basic::DoubleText(teach.TeachMaxY),
                Basic::SingleText(teach.TeachMinY));

    for (int axis = 0; axis <= lastAxis; ++axis) {
        const UnitNames unit = unitOf(axis);
        unitFactor_[axis] = unit.factor;
        unitLbl_[axis]->setText(unit.length);
        if (axis == 0)
            unitLbl_[4]->setText(unit.length);
        if (axis == 1)
            unitLbl_[5]->setText(unit.length);
    }
    const QString speedUnit = unitOf(0).length;
    unitLabel_[0]->setText(speedUnit + "/s");
    unitLabel_[1]->setText(speedUnit + "/s^2");
    unitLabel_[2]->setText(speedUnit + "/s^2");

    // Counts and negative unit codes get the full bar range. Other units get 50 inches converted:
    // 1270 for millimetres, 127 for centimetres and 4 for feet, where 4.17 is rounded.
    const bool countLike = setup.AxisUnitCode[0] == 4 || setup.AxisUnitCode[0] < 0;
    const int maximum = countLike ? 32767 : int(Basic::RoundHalfEven(50 * unitFactor_[0]));
    for (int i = 0; i < 3; ++i) {
        txtTeach_[i]->setText("0");
        moveTeach_[i]->setRange(0, maximum);
    }
    // A speed kept in counts, or one to be shown in counts, is not converted, and the bars start
    // at 0. Otherwise 10 with a factor of 25.4 becomes 254.
    const bool keepNone = setup.PrevAxisUnitCode[0] == 4 || countLike;
    const std::array<int, 3> remembered{teach.TeachSpeed, teach.TeachAccel, teach.TeachDecel};
    for (int i = 0; i < 3; ++i) {
        const double value = keepNone ? 0 : Basic::RoundHalfEven(remembered[i] * setup.AxisUnitFactor[0]);
        // A product above the bar's range leaves the bar at 0.
        moveTeach_[i]->setValue(value <= maximum ? int(value) : 0);
        // The text is read back from the bar, so both show the same number even if the bar limited
        // the value.
        txtTeach_[i]->setText(QString::number(moveTeach_[i]->value()));
    }

    if (teach.TeachMaxX == 0 && teach.TeachMinX == 0) {
        // Without X limits there is no scale to teach on. btnData_[3] is among the controls this
        // call disables, so it has to be enabled again afterwards.
        setTeachingEnabled(false);
        btnData_[3]->setEnabled(true);
    }
    for (QPushButton* playback : cmdReplay_)
        playback->setEnabled(false);
    eStop_->setEnabled(false);

    // Each load starts with an empty recording, even when the shared state still held steps.
    teach.TeachStepCount = 0;
    recPT_->setText("0");
    teach.ReplayIndex = 0;
    replayPT_->setText("0");
    if (app.Offline != -1) {
        link_.send("VS 0");
        link_.send("VA 0");
        link_.send("VD 0");
    }

    teach.ArcPending = 0;
    if (lastAxis == 0)
        cmdTeach_[3]->setEnabled(false);
    txtCycle_->setText("1");
    limitsMissing_ = 0;
    windowMenu_->setEnabled(app.Offline != -1);
    // X and Y targets cannot be typed until applyScale_Click has gone through the limits.
    AxisPos_[0]->setReadOnly(true);
    AxisPos_[1]->setReadOnly(true);
    EnableSaveAndOpen();
}

// Activation can also arrive after the unload or in the middle of a call. The first is ignored,
// and the second leaves the path undrawn.
void frmTeachByMouse::Form_Activate()
{
    if (unloaded_)
        return;
    if (!inCall())
        teach_.redrawPath();
    App().ActiveFormName = "frmTeachByMouse";
    InitHelp(this);
}

// Accepting the close deletes the window, which must not happen beneath a call still running in
// it. The event is therefore refused, the stop flag ends the call, and endCall closes the window
// again.
void frmTeachByMouse::closeEvent(QCloseEvent* event)
{
    if (inCall()) {
        // The move or call ends first; the window closes after it.
        stopFlag_ = true;
        closePending_ = true;
        event->ignore();
        return;
    }
    // The unload work is done once, even if a further close event arrives.
    if (!unloaded_) {
        unloaded_ = true;
        Unloaded();
        ProgramState& prog = Prog();
        prog.ModifyMode = 0;
        prog.InsertMode = 0;
        prog.InsertPointSet = 0;
        EnableSaveAndOpen();
    }
    event->accept();
}

void frmTeachByMouse::mousePressEvent(QMouseEvent* event)
{
    hidePanels();
    CoreDialog::mousePressEvent(event);
}

bool frmTeachByMouse::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a panel's own background hides that panel. The event is not consumed here and
    // goes on to the normal handling.
    if (event->type() == QEvent::MouseButtonPress)
        for (QGroupBox* panel : {FrameStroke_, FramePara_, Frame1_})
            if (watched == panel)
                panel->hide();
    // Moving onto the drawing hides the limit and parameter panels but leaves playback open.
    if (watched == PicScope_ && event->type() == QEvent::MouseMove) {
        FrameStroke_->hide();
        FramePara_->hide();
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int i = 0; i < 8; ++i)
            if (watched == txtScale_[i] && isEnter(key)) {
                txtScale_KeyDown(i, key);
                // Returning true consumes the key, so Enter does not travel on and press a default
                // button.
                return true;
            }
        for (int axis = 0; axis < 4; ++axis)
            if (watched == AxisPos_[axis] && isEnter(key)) {
                // Z and W values are checked against their scroll bars. X and Y have no bar: the
                // value becomes the target directly, and only while the box is editable.
                if (axis >= 2)
                    zwChanged(axis, true);
                else if (!AxisPos_[axis]->isReadOnly())
                    teach_.target()[axis] = Basic::Val(AxisPos_[axis]->text());
                return true;
            }
    }
    return CoreDialog::eventFilter(watched, event);
}

// Index 4 is the X minimum, the first box to fill in.
void frmTeachByMouse::btnPosLmt_Click()
{
    showPanel(FrameStroke_);
    txtScale_[4]->setFocus();
}

void frmTeachByMouse::btnMotPara_Click()
{
    showPanel(FramePara_);
    txtTeach_[0]->setFocus();
}

void frmTeachByMouse::btnPlayback_Click()
{
    showPanel(Frame1_);
}

void frmTeachByMouse::showPanel(QGroupBox* panel)
{
    panel->show();
}

void frmTeachByMouse::hidePanels()
{
    for (QGroupBox* panel : {FrameStroke_, FramePara_, Frame1_})
        panel->hide();
}

void frmTeachByMouse::txtScale_KeyDown(int Index, int KeyCode)
{
    if (!isEnter(KeyCode) && KeyCode != 13)
        return;
    // Boxes 0 to 3 hold the maxima and 4 to 7 the minima, so the remainder gives the axis: 6
    // becomes 2, the Z axis. Adding 4 keeps a negative index in range, as -1 becomes 3.
    applyLimits(((Index % 4) + 4) % 4);
    if (App().MaxAxisIndex <= 0)
        cmdTeach_[3]->setEnabled(false);
}

void frmTeachByMouse::applyLimits(int axis)
{
    if (axis <= 1)
        applyXY(axis);
    else
        applyZW(axis);
}

// Checks one pair of limits and, if it holds, stores it and rebuilds that axis of the drawing.
// Only an empty box sets limitsMissing_; a pair in the wrong order is reported and leaves that
// flag alone.
bool frmTeachByMouse::applyXY(int axis)
{
    const QString maxText = txtScale_[axis]->text();
    const QString minText = txtScale_[axis + 4]->text();
    if (maxText.isEmpty() || minText.isEmpty()) {
        TeachInform(QString("Please specify position limits for %1 axis.").arg(AxisNames[axis]));
        limitsMissing_ = -1;
        return false;
    }
    const double maximum = Basic::Val(maxText);
    const double minimum = Basic::Val(minText);
    // Equal limits are refused as well, since they would give a span of zero.
    if (!(maximum > minimum)) {
        // The pair is refused: the limits in force stay as they are.
        MsgBox(QString("Axis %1 position: Minimum is greater than maximum !!!").arg(AxisNames[axis]),
               MsgButtons::Ok, MsgIcon::None, "Position Limits");
        return false;
    }
    TeachState& teach = Teach();
    if (axis == 0) {
        teach.TeachMaxX = maximum;
        teach.TeachMinX = minimum;
        // The span is set before the pen is placed, because the pen is computed from the drawing
        // scale.
        teach_.setSpanX(maximum - minimum);
        const std::array<QString, 11> labels = ScaleLabels(minimum, maximum - minimum);
        for (int i = 0; i <= 10; ++i)
            Hscale_[i]->setText(labels[i]);
        teach_.pen().setX(DrawingX(teach_.drawingScale(), teach_.running()[0]));
        // A zero coordinate counts as a path not yet started, and the path then begins at the pen.
        // A start already set is kept when the limits change.
        if (teach.ScopePath[0].x == 0) {
            teach.ScopePath[0].x = float(teach_.pen().x());
            teach.ScopePathCount = 1;
        }
        // Only the X pair unlocks the drawing and teaching; the Y branch leaves them as they are.
        PicScope_->setEnabled(true);
        setTeachingEnabled(true);
        return true;
    }
    teach.TeachMaxY = maximum;
    teach.TeachMinY = float(minimum);
    teach_.setSpanY(maximum - minimum);
    const std::array<QString, 11> labels = ScaleLabels(teach.TeachMinY, maximum - minimum);
    for (int i = 0; i <= 10; ++i)
        Vscale_[i]->setText(labels[i]);
    teach_.pen().setY(DrawingY(teach_.drawingScale(), teach_.running()[1]));
    if (teach.ScopePath[0].y == 0)
        teach.ScopePath[0].y = float(teach_.pen().y());
    return true;
}

void frmTeachByMouse::applyZW(int axis)
{
    const QString maxText = txtScale_[axis]->text();
    const QString minText = txtScale_[axis + 4]->text();
    if (maxText.isEmpty() || minText.isEmpty()) {
        TeachInform(QString("Please specify position limits for %1 axis.").arg(AxisNames[axis]));
        limitsMissing_ = -1;
        return;
    }
    // Fix drops the fraction towards zero, so 12.9 becomes 12 and -12.9 becomes -12. The scroll
    // bars take whole numbers only.
    const double maximum = Basic::Fix(Basic::Val(maxText));
    const double minimum = Basic::Fix(Basic::Val(minText));
    // The test runs on the truncated values, so 32767.5 is accepted as 32767.
    const auto outside = [](double value) { return value < -32768 || value > 32767; };
    if (outside(maximum) || outside(minimum)) {
        MsgBox(QString("Axis %1 position limits must lie within -32768 and 32767 !!!").arg(AxisNames[axis]),
               MsgButtons::Ok, MsgIcon::None, "Position Limits");
        return;
    }
    QScrollBar* bar = axis == 2 ? VScrlZ_ : VScrlW_;
    if (minimum >= 0)
        bar->setValue(int(minimum));
    bar->setRange(int(minimum), int(maximum));
}

void frmTeachByMouse::setTeachingEnabled(bool enabled)
{
    for (QPushButton* teaching : cmdTeach_)
        teaching->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{btnOutput_, btnData_[0], btnData_[1], btnData_[2],
                                                           btnData_[3], btnScreen_[0], btnScreen_[1],
                                                           btnScreen_[2]})
        control->setEnabled(enabled);
    // Undoes the loop above for one button, which stays off on a single-axis machine whatever was
    // asked for.
    if (App().MaxAxisIndex <= 0)
        cmdTeach_[3]->setEnabled(false);
}

// Works in two passes. The first compares the running position with the limits as typed and
// changes nothing, so answering No leaves the old limits in force; the second applies them.
void frmTeachByMouse::applyScale_Click()
{
    const int lastAxis = std::clamp(App().MaxAxisIndex, 0, 3);
    for (int axis = 0; axis <= lastAxis; ++axis) {
        const double position = teach_.running()[axis];
        if (position < Basic::Val(txtScale_[axis + 4]->text()) || position > Basic::Val(txtScale_[axis]->text())) {
            const QString text =
                axis == 0 ? QString("Current X position is outside specified position limits !!! Are you sure to "
                                    "continue ?")
                          : QString("Current %1 position, %2, is outside specified position limits !!! Are you sure "
                                    "to continue ?")
                                .arg(AxisNames[axis], Basic::Format(position, "##0.0#"));
            if (MsgBox(text, MsgButtons::YesNo, MsgIcon::None, TeachMessageTitle) != MsgResult::Yes)
                return;
        }
    }
    // Cleared first, so that the test after each axis sees only a box found empty in this pass.
    // The limits panel then opens, and axes before the empty one keep their new limits.
    limitsMissing_ = 0;
    for (int axis = 0; axis <= lastAxis; ++axis) {
        if (!txtScale_[axis]->isEnabled())
            continue;
        txtScale_KeyDown(axis, Qt::Key_Return);
        if (limitsMissing_ == -1) {
            btnPosLmt_Click();
            return;
        }
    }
    // The format keeps one decimal and allows a second: 3 shows as 3.0 and 3.456 as 3.46.
    for (int axis = 0; axis < 4; ++axis)
        AxisPos_[axis]->setText(Basic::Format(teach_.running()[axis], "##0.0#"));
    AxisPos_[0]->setReadOnly(false);
    AxisPos_[1]->setReadOnly(false);
}

void frmTeachByMouse::btnScreen_Click(int Index)
{
    if (inCall())
        return;
    if (Index == 0)
        teach_.redrawPath();
    else if (Index == 1)
        PicScope_->erase();
    else if (Index == 2)
        teach_.resetPath();
}

void frmTeachByMouse::recReset_Click()
{
    if (MsgBox("RESET will delete all recorded data !!!", MsgButtons::YesNo, MsgIcon::None, TeachMessageTitle) != MsgResult::Yes)
        return;
    TeachState& teach = Teach();
    teach.TeachStepCount = 0;
    // The path keeps one point, the current pen position, so that new drawing continues from where
    // the axes stand. It is set before resetPath runs.
    teach.ScopePath[0] = {float(teach_.pen().x()), float(teach_.pen().y()), 0};
    teach.ScopePathCount = 1;
    recPT_->setText("0");
    teach_.resetPath();
}

void frmTeachByMouse::showStepCount()
{
    recPT_->setText(QString::number(Teach().TeachStepCount));
}

void frmTeachByMouse::zwBarChanged(int axis)
{
    QScrollBar* bar = axis == 2 ? VScrlZ_ : VScrlW_;
    AxisPos_[axis]->setText(QString::number(bar->value()).left(5));
    // The target comes from the bar itself and is not read back from the text.
    teach_.target()[axis] = bar->value();
}

// enter tells a confirmed value from other changes and selects the wording of the messages. A
// value out of range moves the bar to the nearer limit and is reported.
void frmTeachByMouse::zwChanged(int axis, bool enter)
{
    QScrollBar* bar = axis == 2 ? VScrlZ_ : VScrlW_;
    const double value = Basic::Val(AxisPos_[axis]->text());
    teach_.target()[axis] = value;
    const QString letter = AxisNames[axis];
    if (value < bar->minimum()) {
        bar->setValue(bar->minimum());
        TeachInform(enter ? "Enter value less than minimum " + QString::number(bar->minimum())
                     : "Position " + letter + " is less than minimum " + QString::number(bar->minimum()));
    } else if (value > bar->maximum()) {
        bar->setValue(bar->maximum());
        TeachInform(enter ? "Enter value greater than maximum " + QString::number(bar->maximum())
                     : "Position " + letter + " is greater than maximum " + QString::number(bar->maximum()));
    } else if (!enter) {
        bar->setValue(int(Basic::RoundHalfEven(value)));
    }
}

void frmTeachByMouse::captionFor(const QString& path)
{
    const QString caption = App().Offline == -1 ? "Teach By Using Mouse (Offline)" : "Teach By Using Mouse";
    setWindowTitle(path.isEmpty() ? caption : caption + " - " + path);
}

// Locks the window for a controller call. A move leaves cmdTeach_[1] usable, and other calls leave
// the E-STOP button.
void frmTeachByMouse::beginCall(TeachCall call)
{
    QWidget* const allowed = call == TeachCall::Move ? static_cast<QWidget*>(cmdTeach_[1]) : eStop_;
    // A stop left over from an earlier call would otherwise end this one at once.
    stopFlag_ = false;
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Only controls that take input are locked. Disabling a frame would also disable its
        // children, including the button that must stay usable.
        const bool takesInput = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                                || qobject_cast<QScrollBar*>(control) || qobject_cast<QMenuBar*>(control)
                                || qobject_cast<ClickLabel*>(control) || control == PicScope_;
        // Controls already disabled are not recorded, so endCall does not enable something that
        // was off before the call.
        if (takesInput && control != allowed && control->isEnabled()) {
            control->setEnabled(false);
            lockedControls_.push_back(control);
        }
    }
    // Keeps the list from being empty during a call, even when nothing needed locking.
    if (lockedControls_.empty())
        lockedControls_.push_back(allowed);
}

// Recorded controls are enabled whatever the call did to them meanwhile, so a control meant to end
// up disabled has to be switched off after this.
void frmTeachByMouse::endCall()
{
    for (QWidget* control : lockedControls_)
        if (control)
            control->setEnabled(true);
    lockedControls_.clear();
    // The list is cleared before the delayed close, and close() comes last because the window
    // deletes itself on closing.
    if (closePending_) {
        closePending_ = false;
        close();
    }
}
