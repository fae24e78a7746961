// Teaching in the mouse window: targets by click or typed, the speed rows,
// the teaching and data buttons, and the moves forward and back. Offline a
// move is only drawn; live it is also made, and the window waits for it with
// only "[]" usable. A move cut short by "[]" or left without a poll reply is
// neither drawn nor added to the path.
#include "teach/windows/frmTeachByMouse.h"

#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "setup/AxisSetup.h"
#include "teach/TeachMessage.h"
#include "teach/TeachNumbers.h"
#include "teach/TeachState.h"
#include "teach/windows/ScopeCanvas.h"
#include "teach/windows/frmTeachCir.h"
#include "teach/windows/frmTeachOutput.h"
#include "teach/windows/frmWait.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace {

const char* const Speeds[3] = {"VS", "VA", "VD"};
const char* const AxisSpeeds[3] = {"SP", "AC", "DC"};
const char* const RowNames[3] = {"Speed", "Acceleration", "Deceleration"};

bool refuseWhenFull()
{
    if (!Teach().tableFull())
        return false;
    TeachInform(TableFullText());
    return true;
}

QString axisLetters(int lastAxis)
{
    return QString("XYZW").left(lastAxis + 1);
}

} // namespace

void frmTeachByMouse::PicScope_MouseDown(double x, double y)
{
    if (inCall() || !PicScope_->isEnabled())
        return;
    hidePanels();
    Teach().ArcPending = 0;
    const bool oneAxis = App().MaxAxisIndex <= 0;
    clickPoint_ = QPointF(x, oneAxis ? 2000 : y);
    const DrawingScale scale = drawingScale();
    targetPos_[0] = UserX(scale, clickPoint_.x());
    targetPos_[1] = UserY(scale, clickPoint_.y());
    AxisPos_[0]->setText(Basic::Format(targetPos_[0], "##0.0#"));
    AxisPos_Change(0);
    if (!oneAxis) {
        AxisPos_[1]->setText(Basic::Format(targetPos_[1], "##0.0#"));
        AxisPos_Change(1);
    }
}

void frmTeachByMouse::AxisPos_Change(int Index)
{
    if (Index >= 2) {
        zwChanged(Index, false);
        return;
    }
    QLineEdit* box = AxisPos_[Index];
    box->setCursorPosition(int(box->text().size()));
    targetPos_[Index] = Basic::Val(box->text());
    Teach().ArcPending = 0;
    const QPointF point = drawingPoint(targetPos_[0], targetPos_[1]);
    if (Index == 0)
        clickPoint_.setX(point.x());
    else if (App().MaxAxisIndex > 0)
        clickPoint_.setY(point.y());
}

int frmTeachByMouse::speedMaximum() const
{
    return moveTeach_[0]->maximum();
}

void frmTeachByMouse::moveTeach_Change(int Index)
{
    const int value = moveTeach_[Index]->value();
    txtTeach_[Index]->setText(QString::number(value));
    if (playback_)
        return;
    Teach().setMotion(Index, value);
    if (App().MaxAxisIndex > 0)
        link_.send(Speeds[Index] + teach::TowardZero(double(value) * double(teachVectorScale_)));
    else
        link_.send(AxisSpeeds[Index] + teach::TowardZeroSingle(teach::Counts(float(value), AxisSetup().CntlrScale[0])));
}

void frmTeachByMouse::txtTeach_KeyDown(int Index, int KeyCode)
{
    if (playback_)
        return;
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        // Only a whole number within the row's range reaches the bar.
        bool whole = false;
        const int value = txtTeach_[Index]->text().trimmed().toInt(&whole);
        if (whole && value >= moveTeach_[Index]->minimum() && value <= moveTeach_[Index]->maximum()) {
            moveTeach_[Index]->setValue(value);
        } else {
            TeachInform(QString("%1 out of range [0-%2] !!!").arg(RowNames[Index]).arg(moveTeach_[Index]->maximum()));
            txtTeach_[Index]->setText(QString::number(moveTeach_[Index]->value()));
        }
    }
    link_.send(Speeds[Index] + teach::TowardZeroSingle(
                                   teach::Counts(float(moveTeach_[Index]->value()), AxisSetup().SetupScale[0])));
}

void frmTeachByMouse::setSpeedRow(int Index, const QString& text)
{
    txtTeach_[Index]->setText(text);
    moveTeach_[Index]->setValue(int(Basic::RoundHalfEven(Basic::Val(text))));
}

void frmTeachByMouse::sendSpeeds()
{
    for (int i = 0; i < 3; ++i)
        link_.send(Speeds[i] + teach::TowardZero(double(moveTeach_[i]->value()) * double(teachVectorScale_)));
}

bool frmTeachByMouse::speedCheck()
{
    const TeachState& teach = Teach();
    QString missing;
    if (teach.TeachSpeed == 0)
        missing = "Please specify speed before move !!!";
    else if (teach.TeachAccel == 0)
        missing = "Please specify acceleration before move !!!";
    else if (teach.TeachDecel == 0)
        missing = "Please specify deceleration before move !!!";
    if (missing.isEmpty())
        return true;
    TeachInform(missing);
    btnMotPara_Click();
    return false;
}

bool frmTeachByMouse::pathFull(int newPoints, int newArcs)
{
    if (Teach().ScopePathCount + newPoints <= ScopePathSize && arcCount_ + newArcs <= ScopePathSize)
        return false;
    TeachInform("Scope screen is full, please RESET the scope screen !!!");
    return true;
}

bool frmTeachByMouse::awaitMove(const char* expression)
{
    if (!link_.live())
        return true;
    beginCall(cmdTeach_[1]);
    const WaitResult result = WaitForMotionEnd(link_, {expression, 50, 0});
    if (result == WaitResult::NoReply)
        StopUnanswered(link_);
    if (result == WaitResult::Stopped) {
        readPosition();
        penPoint_ = drawingPoint(running_[0], running_[1]);
    }
    endCall();
    return result == WaitResult::Met;
}

void frmTeachByMouse::readPosition()
{
    if (!link_.live()) {
        running_.fill(0);
        return;
    }
    const QString reply = SendCmd("RP");
    const AxisSetupTable& setup = AxisSetup();
    const QStringList fields = reply.split(',');
    for (int axis = 0; axis <= std::clamp(App().MaxAxisIndex, 0, 3) && axis < fields.size(); ++axis)
        if (setup.CntlrScale[axis] != 0)
            running_[axis] = Basic::Val(fields[axis]) / double(setup.CntlrScale[axis]);
}

void frmTeachByMouse::cmdTeach_Click(int Index)
{
    drawColor_ = ScopeCanvas::Ink();
    if (Index == 1) {
        // "[]" stops the move in progress; its wait notices the flag.
        stopFlag_ = true;
        link_.send("ST");
        return;
    }
    if (inCall())
        return;
    const int lastAxis = std::clamp(App().MaxAxisIndex, 0, 3);
    TeachState& teach = Teach();
    switch (Index) {
    case 0:
        if (speedCheck())
            stepBack();
        break;
    case 2:
        if (!speedCheck())
            break;
        if (teach.ArcPending == -1 && lastAxis > 0)
            arcMove();
        else if (lastAxis > 0)
            linearMove();
        else
            oneAxisMove();
        break;
    case 3: {
        frmTeachCir* dialog = frmTeachCir::Show(this);
        for (int i = 0; i < 3; ++i)
            dialog->setSpeedText(i, txtTeach_[i]->text());
        break;
    }
    case 4:
        if (refuseWhenFull())
            break;
        frmWait::ShowFor(this, [this] { showStepCount(); });
        break;
    case 5:
        playback_ = true;
        Frame1_->show();
        for (QPushButton* playback : cmdReplay_)
            playback->setEnabled(true);
        eStop_->setEnabled(true);
        for (QPushButton* teaching : cmdTeach_)
            teaching->setEnabled(false);
        btnOutput_->setEnabled(false);
        btnScreen_[0]->setEnabled(false);
        break;
    default:
        break;
    }
}

void frmTeachByMouse::btnOutput_Click()
{
    if (inCall() || refuseWhenFull())
        return;
    setEnabled(false);
    frmTeachOutput::ShowFor(this, false, [this] { showStepCount(); });
}

void frmTeachByMouse::btnData_Click(int Index)
{
    if (inCall())
        return;
    TeachState& teach = Teach();
    switch (Index) {
    case 0: {
        if (refuseWhenFull())
            return;
        TeachStep& step = teach.nextStep();
        for (int axis = 0; axis < 4; ++axis)
            step.Pos[axis] = float(targetPos_[axis]);
        step.Speed = float(teach.TeachSpeed);
        step.Accel = float(teach.TeachAccel);
        step.Decel = float(teach.TeachDecel);
        step.WaitInput = 0;
        step.WaitTime = 0;
        const bool arc = teach.ArcPending == -1;
        step.ArcRadius = arc ? teach.PendingArcRadius : 0;
        step.ArcStart = arc ? teach.PendingArcStart : 0;
        step.ArcSweep = arc ? teach.PendingArcSweep : 0;
        step.Output = 0;
        ++teach.TeachStepCount;
        showStepCount();
        break;
    }
    case 1:
        if (teach.TeachStepCount <= 0) {
            TeachInform("No data recorded !!!");
            return;
        }
        --teach.TeachStepCount;
        showStepCount();
        break;
    case 2:
        btnSave_Click();
        break;
    case 3:
        btnLoad_Click();
        break;
    default:
        break;
    }
}

void frmTeachByMouse::linearMove()
{
    if (pathFull(1, 0))
        return;
    const AxisSetupTable& setup = AxisSetup();
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    teachVectorScale_ = std::max(setup.SetupScale[0], setup.SetupScale[1]);
    sendSpeeds();
    if (!runLine())
        return;
    PicScope_->drawLine({penPoint_.x(), penPoint_.y(), clickPoint_.x(), clickPoint_.y()}, drawColor_);
    running_ = targetPos_;
    penPoint_ = clickPoint_;
    TeachState& teach = Teach();
    teach.ScopePath[teach.ScopePathCount] = {float(clickPoint_.x()), float(clickPoint_.y()), 0};
    ++teach.ScopePathCount;
    backStepped_ = 0;
    arcBack_ = ArcBack::None;
}

bool frmTeachByMouse::runLine()
{
    const AxisSetupTable& setup = AxisSetup();
    const int lastAxis = std::clamp(App().MaxAxisIndex, 0, 3);
    QStringList increments;
    for (int axis = 0; axis <= lastAxis; ++axis)
        increments << teach::TowardZero((targetPos_[axis] - running_[axis]) * double(setup.SetupScale[axis]));
    link_.send("LM " + axisLetters(lastAxis));
    link_.send("LI " + increments.join(','));
    link_.send("LE");
    link_.send("BGS");
    return awaitMove(AllAxesMotion);
}

bool frmTeachByMouse::runArc(double radius, double start, double sweep)
{
    const AxisSetupTable& setup = AxisSetup();
    link_.send("VM XY");
    link_.send(teach::ArcScaleLine(setup.SetupScale[0], setup.SetupScale[1]));
    link_.send("CR " + teach::Down(radius * double(teachVectorScale_)) + "," + teach::Single(start) + ","
               + teach::Single(sweep));
    link_.send("VE");
    link_.send("BGS");
    if (!awaitMove(AllAxesMotion))
        return false;
    const teach::Chord chord = teach::ArcChord(radius, start, sweep);
    running_[0] += chord.dx;
    running_[1] += chord.dy;
    targetPos_[0] = running_[0];
    targetPos_[1] = running_[1];
    return true;
}

void frmTeachByMouse::oneAxisMove()
{
    if (pathFull(1, 0))
        return;
    const float scale = AxisSetup().SetupScale[0];
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    for (int i = 0; i < 3; ++i)
        link_.send(AxisSpeeds[i] + teach::TowardZeroSingle(teach::Counts(float(moveTeach_[i]->value()), scale)));
    link_.send("PA " + Basic::DoubleText(double(scale) * targetPos_[0]));
    link_.send("BGX");
    if (!awaitMove(AllAxesMotion))
        return;
    PicScope_->drawLine({penPoint_.x(), 2000, clickPoint_.x(), 2000}, ScopeCanvas::Ink());
    penPoint_.setX(clickPoint_.x());
    running_[0] = targetPos_[0];
    TeachState& teach = Teach();
    teach.ScopePath[teach.ScopePathCount] = {float(clickPoint_.x()), 2000, 0};
    ++teach.ScopePathCount;
    backStepped_ = 0;
}

void frmTeachByMouse::arcMove()
{
    TeachState& teach = Teach();
    const bool drawn = drawingScale().applied();
    if (drawn && pathFull(1, 1))
        return;
    const AxisSetupTable& setup = AxisSetup();
    const double radius = teach.PendingArcRadius;
    const double start = teach.PendingArcStart;
    const double sweep = teach.PendingArcSweep;
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    sendSpeeds();
    teachVectorScale_ = std::min(setup.SetupScale[0], setup.SetupScale[1]);
    sendSpeeds();
    if (!runArc(radius, start, sweep))
        return;
    drawArcMove(radius, start, sweep, true);
    lastArcRadius_ = radius;
    lastArcStart_ = start;
    lastArcSweep_ = sweep;
    arcBack_ = ArcBack::AfterArc;
}

void frmTeachByMouse::drawArcMove(double radius, double start, double sweep, bool record)
{
    // Without a drawing scale the arc is made but neither drawn nor kept.
    if (!drawingScale().applied())
        return;
    const DrawnArc arc = ArcFromPen(penPoint_.x(), penPoint_.y(), radius, start, sweep, drawingScale());
    PicScope_->drawArc(arc, drawColor_);
    link_.pause(0);
    clickPoint_ = QPointF(arc.endX, arc.endY);
    penPoint_ = clickPoint_;
    if (!record)
        return;
    TeachState& teach = Teach();
    const ArcSeg seg = ArcRecord(arc, sweep, spanX_ > spanY_);
    if (int(arcSegs_.size()) > arcCount_)
        arcSegs_.resize(arcCount_);
    arcSegs_.push_back(seg);
    teach.ScopePath[teach.ScopePathCount] = ArcPathPoint(arcCount_);
    ++arcCount_;
    ++teach.ScopePathCount;
}

void frmTeachByMouse::arcDefined()
{
    arcBack_ = ArcBack::None;
}

void frmTeachByMouse::stepBack()
{
    if (Teach().ArcPending == -1) {
        arcBack();
        return;
    }
    if (backStepped_ == -1 && pathFull(1, 0))
        return;
    const std::array<double, 4> target = prevPos_;
    const QPointF point = prevPoint_;
    targetPos_ = target;
    clickPoint_ = point;
    if (backStepped_ == -1) {
        drawInk_ = true;
        backStepped_ = 0;
        moveBack();
    } else {
        backStepped_ = -1;
        drawInk_ = false;
        moveBack();
        drawInk_ = true;
    }
}

void frmTeachByMouse::moveBack()
{
    const AxisSetupTable& setup = AxisSetup();
    const int lastAxis = std::clamp(App().MaxAxisIndex, 0, 3);
    drawColor_ = drawInk_ ? ScopeCanvas::Ink() : ScopeCanvas::Background();
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    TeachState& teach = Teach();
    if (lastAxis > 0) {
        sendSpeeds();
        if (!runLine())
            return;
        PicScope_->drawLine({penPoint_.x(), penPoint_.y(), clickPoint_.x(), clickPoint_.y()}, drawColor_);
        running_ = targetPos_;
        penPoint_ = clickPoint_;
    } else {
        const float scale = setup.SetupScale[0];
        for (int i = 0; i < 3; ++i)
            link_.send(AxisSpeeds[i]
                       + teach::TowardZeroSingle(teach::Counts(float(moveTeach_[i]->value()), scale)));
        link_.send("PA " + Basic::DoubleText(double(scale) * targetPos_[0]));
        link_.send("BGX");
        if (!awaitMove(AllAxesMotion))
            return;
        PicScope_->drawLine({penPoint_.x(), 2000, clickPoint_.x(), 2000}, drawColor_);
        penPoint_.setX(clickPoint_.x());
        running_[0] = targetPos_[0];
    }
    if (backStepped_ == -1) {
        if (teach.ScopePathCount > 0)
            --teach.ScopePathCount;
    } else {
        teach.ScopePath[teach.ScopePathCount] = {float(clickPoint_.x()), float(clickPoint_.y()), 0};
        ++teach.ScopePathCount;
    }
}

void frmTeachByMouse::arcBack()
{
    if (arcBack_ == ArcBack::None) {
        TeachInform("No arc move to step back !!!");
        return;
    }
    const bool back = arcBack_ == ArcBack::AfterArc;
    const double radius = lastArcRadius_;
    const double start = back ? lastArcStart_ + lastArcSweep_ : lastArcStart_;
    const double sweep = back ? -lastArcSweep_ : lastArcSweep_;
    drawColor_ = ScopeCanvas::Ink();
    sendSpeeds();
    if (!runArc(radius, start, sweep))
        return;
    TeachState& teach = Teach();
    if (drawingScale().applied()) {
        if (back) {
            arcCount_ = std::max(0, arcCount_ - 1);
            if (teach.ScopePathCount > 0)
                --teach.ScopePathCount;
        } else {
            teach.ScopePath[teach.ScopePathCount] = ArcPathPoint(arcCount_);
            ++arcCount_;
            ++teach.ScopePathCount;
        }
        PicScope_->erase();
        redrawPath();
        penPoint_ = drawingPoint(running_[0], running_[1]);
        clickPoint_ = penPoint_;
    }
    arcBack_ = back ? ArcBack::SteppedBack : ArcBack::AfterArc;
}
