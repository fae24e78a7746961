/*
 * Carries out moves taught by mouse: each is sent as commands, waited for, and then drawn and
 * added to the path. The running position in user units, the pen in drawing units and the path
 * with its arc segments are kept side by side and must agree. Forward moves and line steps back
 * first save where they start, which is where the next line step back goes. The run functions
 * return false when a wait was cut short, and their callers then leave the path as it was.
 * Playback moves the same pen and running position but adds nothing to the path.
 */
#include "teach/MouseTeach.h"

#include "core/link/LinkRoutines.h"
#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "setup/AxisSetup.h"
#include "teach/TeachCode.h"
#include "teach/TeachMessage.h"
#include "teach/TeachNumbers.h"
#include "teach/TeachState.h"

#include <QStringList>

#include <algorithm>

namespace {

int lastAxis()
{
    // The clamp keeps every index built from this inside the four-element axis arrays; a negative
    // setting counts as one axis.
    return std::clamp(App().MaxAxisIndex, 0, 3);
}

QString axisLetters(int last)
{
    return QString("XYZW").left(last + 1);
}

} // namespace

MouseTeach::MouseTeach(TeachLink& link, MouseTeachView& view)
    : link_(link)
    , view_(view)
{
}

void MouseTeach::setSpanX(double span)
{
    spanX_ = span;
    // User units per drawing unit, so doubling the span doubles the distance one drawing unit
    // stands for.
    drawScaleX_ = span / DrawingWidth;
}

void MouseTeach::setSpanY(double span)
{
    spanY_ = span;
    drawScaleY_ = span / DrawingHeight;
}

DrawingScale MouseTeach::drawingScale() const
{
    const TeachState& teach = Teach();
    // Built anew on each call, so a changed minimum or axis count takes effect at once. The last
    // value is true when only X is in use.
    return {teach.TeachMinX, drawScaleX_, teach.TeachMinY, drawScaleY_, App().MaxAxisIndex <= 0};
}

QPointF MouseTeach::drawingPoint(double x, double y) const
{
    const DrawingScale scale = drawingScale();
    return {DrawingX(scale, x), DrawingY(scale, y)};
}

void MouseTeach::speedChanged(int row, int value)
{
    // The new value is stored before it is sent. The row picks the command, in the order speed,
    // acceleration, deceleration; with several axes and a vector scale of 1000, a value of 20 is
    // sent as 20000.
    Teach().setMotion(row, value);
    if (App().MaxAxisIndex > 0)
        link_.send(VectorSpeeds[row] + teach::TowardZero(double(value) * double(teachVectorScale_)));
    else
        link_.send(AxisSpeeds[row] + teach::TowardZeroSingle(teach::Counts(float(value), AxisSetup().CntlrScale[0])));
}

void MouseTeach::speedEntered(int row, int value)
{
    link_.send(VectorSpeeds[row] + teach::TowardZeroSingle(teach::Counts(float(value), AxisSetup().SetupScale[0])));
}

void MouseTeach::sendSpeeds()
{
    // The values come from the window's rows and are multiplied by the current vector scale, so a
    // move must set that scale before calling this.
    const std::array<int, 3> values = view_.speedValues();
    for (int i = 0; i < 3; ++i)
        link_.send(VectorSpeeds[i] + teach::TowardZero(double(values[i]) * double(teachVectorScale_)));
}

void MouseTeach::sendAxisSpeeds()
{
    const std::array<int, 3> values = view_.speedValues();
    const float scale = AxisSetup().SetupScale[0];
    for (int i = 0; i < 3; ++i)
        link_.send(AxisSpeeds[i] + teach::TowardZeroSingle(teach::Counts(float(values[i]), scale)));
}

bool MouseTeach::speedCheck()
{
    const TeachState& teach = Teach();
    QString missing;
    // One message at a time, speed first: with all three at 0, only the speed is asked for.
    if (teach.TeachSpeed == 0)
        missing = "Please specify speed before move !!!";
    else if (teach.TeachAccel == 0)
        missing = "Please specify acceleration before move !!!";
    else if (teach.TeachDecel == 0)
        missing = "Please specify deceleration before move !!!";
    if (missing.isEmpty())
        return true;
    TeachInform(missing);
    view_.askMotionParameters();
    return false;
}

bool MouseTeach::pathFull(int newPoints, int newArcs)
{
    // Points and arc segments have the same limit. The moves ask this before sending anything,
    // because addPathPoint has no check of its own and a refusal after the motion would leave the
    // path short of a move already made.
    if (Teach().ScopePathCount + newPoints <= ScopePathSize && arcCount_ + newArcs <= ScopePathSize)
        return false;
    TeachInform("Scope screen is full, please RESET the scope screen !!!");
    return true;
}

void MouseTeach::addPathPoint(const PathPoint& point)
{
    TeachState& teach = Teach();
    // No bounds check: the caller must know there is room, from pathFull or because a point was
    // taken off before.
    teach.ScopePath[teach.ScopePathCount] = point;
    ++teach.ScopePathCount;
}

bool MouseTeach::awaitMove(const char* expression)
{
    // Offline there is nothing to wait for, so the move counts as made and is drawn straight away.
    if (!link_.live())
        return true;
    view_.beginCall(TeachCall::Move);
    const WaitResult result = WaitForMotionEnd(link_, {expression, 50, 0});
    if (result == WaitResult::NoReply)
        StopUnanswered(link_);
    // A stop leaves the axes somewhere between start and target, so the real position is asked for
    // and the pen put there. This is not tried after NoReply, when the controller has just failed
    // to answer.
    if (result == WaitResult::Stopped) {
        readPosition();
        penPoint_ = drawingPoint(running_[0], running_[1]);
    }
    view_.endCall();
    return result == WaitResult::Met;
}

void MouseTeach::readPosition()
{
    if (!link_.live()) {
        running_.fill(0);
        return;
    }
    const QString reply = SendCmd("RP");
    const AxisSetupTable& setup = AxisSetup();
    const QStringList fields = reply.split(',');
    // The reply holds one number of counts per axis, split at the commas: 2000 at a scale of 1000
    // becomes 2 user units. An axis without a field, or with a scale of 0, which would divide by
    // zero, keeps its old value.
    for (int axis = 0; axis <= lastAxis() && axis < fields.size(); ++axis)
        if (setup.CntlrScale[axis] != 0)
            running_[axis] = Basic::Val(fields[axis]) / double(setup.CntlrScale[axis]);
}

void MouseTeach::moveForward()
{
    if (!speedCheck())
        return;
    // ArcPending is -1 while an arc is pending. An arc needs X and Y, so with one axis it is
    // passed over and the straight move is made.
    if (Teach().ArcPending == -1 && lastAxis() > 0)
        arcMove();
    else if (lastAxis() > 0)
        linearMove();
    else
        oneAxisMove();
}

void MouseTeach::moveBack()
{
    if (speedCheck())
        stepBack();
}

void MouseTeach::linearMove()
{
    if (pathFull(1, 0))
        return;
    const AxisSetupTable& setup = AxisSetup();
    // Saved before runLine, which overwrites both with the target. The vector scale is also set
    // first, since runLine sends the speeds with it.
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    teachVectorScale_ = std::max(setup.SetupScale[0], setup.SetupScale[1]);
    if (!runLine())
        return;
    addPathPoint({float(clickPoint_.x()), float(clickPoint_.y()), 0});
    // With 0 here the next step back returns along this line; -1 would make it go forward.
    backStepped_ = 0;
    arcBack_ = ArcBack::None;
}

bool MouseTeach::runLine()
{
    sendSpeeds();
    const AxisSetupTable& setup = AxisSetup();
    const int last = lastAxis();
    QStringList increments;
    // Each axis is sent as the distance still to go: from 1 to 3 at 1000 counts per unit gives
    // 2000. The fraction is dropped toward zero.
    for (int axis = 0; axis <= last; ++axis)
        increments << teach::TowardZero((targetPos_[axis] - running_[axis]) * double(setup.SetupScale[axis]));
    link_.send("LM " + axisLetters(last));
    link_.send("LI " + increments.join(','));
    link_.send("LE");
    link_.send("BGS");
    if (!awaitMove(AllAxesMotion))
        return false;
    // The line must be drawn before the pen moves, as it starts at the old pen point. clickPoint_
    // must already be the target's point on the drawing.
    view_.drawLine({penPoint_.x(), penPoint_.y(), clickPoint_.x(), clickPoint_.y()}, pen_);
    running_ = targetPos_;
    penPoint_ = clickPoint_;
    return true;
}

bool MouseTeach::runAxis(TeachPen pen)
{
    sendAxisSpeeds();
    // PA takes an absolute position, so unlike a line this move does not depend on running_.
    link_.send("PA " + Basic::DoubleText(double(AxisSetup().SetupScale[0]) * targetPos_[0]));
    link_.send("BGX");
    if (!awaitMove(AllAxesMotion))
        return false;
    // Drawn level at Y 2000, the Y that oneAxisMove also stores, so only the pen's X has to
    // follow.
    view_.drawLine({penPoint_.x(), 2000, clickPoint_.x(), 2000}, pen);
    penPoint_.setX(clickPoint_.x());
    running_[0] = targetPos_[0];
    return true;
}

bool MouseTeach::runArc(double radius, double start, double sweep)
{
    const AxisSetupTable& setup = AxisSetup();
    link_.send("VM XY");
    link_.send(teach::ArcScaleLine(setup.SetupScale[0], setup.SetupScale[1]));
    // The radius becomes counts through the vector scale, so the caller must have set that for an
    // arc: radius 5 at 1000 gives 5000. The angles go out unscaled.
    link_.send("CR " + teach::Down(radius * double(teachVectorScale_)) + "," + teach::Single(start) + ","
               + teach::Single(sweep));
    link_.send("VE");
    link_.send("BGS");
    if (!awaitMove(AllAxesMotion))
        return false;
    const teach::Chord chord = teach::ArcChord(radius, start, sweep);
    running_[0] += chord.dx;
    running_[1] += chord.dy;
    // The target follows to the arc's end, so a step recorded now holds the position reached. The
    // pen is left to the caller, which needs its old place to draw the arc.
    targetPos_[0] = running_[0];
    targetPos_[1] = running_[1];
    return true;
}

void MouseTeach::oneAxisMove()
{
    if (pathFull(1, 0))
        return;
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    if (!runAxis(TeachPen::Ink))
        return;
    addPathPoint({float(clickPoint_.x()), 2000, 0});
    backStepped_ = 0;
}

void MouseTeach::arcMove()
{
    const TeachState& teach = Teach();
    const bool drawn = drawingScale().applied();
    // Room is needed only when the arc will be drawn, since without a drawing scale nothing is
    // added to the path.
    if (drawn && pathFull(1, 1))
        return;
    const AxisSetupTable& setup = AxisSetup();
    // Copied before the wait, so the arc sent, drawn and kept for stepping back is the same one
    // even if the pending arc changes meanwhile.
    const double radius = teach.PendingArcRadius;
    const double start = teach.PendingArcStart;
    const double sweep = teach.PendingArcSweep;
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    sendSpeeds();
    // An arc has one radius for both axes, so one scale must serve both. It is set here because
    // the speeds sent next and runArc multiply by it.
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

void MouseTeach::drawArcMove(double radius, double start, double sweep, bool record)
{
    // Without a drawing scale the arc is made but neither drawn nor kept.
    if (!drawingScale().applied())
        return;
    const DrawnArc arc = ArcFromPen(penPoint_.x(), penPoint_.y(), radius, start, sweep, drawingScale());
    view_.drawArc(arc, pen_);
    link_.pause(0);
    clickPoint_ = QPointF(arc.endX, arc.endY);
    penPoint_ = clickPoint_;
    if (!record)
        return;
    // The span comparison must be the same one redrawPath passes, so that the stored segment is
    // read back as it was written.
    const ArcSeg seg = ArcRecord(arc, sweep, spanX_ > spanY_);
    // A step back lowers only arcCount_ and leaves its segment in the list. With three segments
    // and a count of 2, the third is cut off here so that the new one lands at index 2.
    if (int(arcSegs_.size()) > arcCount_)
        arcSegs_.resize(arcCount_);
    arcSegs_.push_back(seg);
    // The path point refers to the segment by index, so it takes the count before it is raised.
    addPathPoint(ArcPathPoint(arcCount_));
    ++arcCount_;
}

void MouseTeach::stepBack()
{
    if (Teach().ArcPending == -1) {
        arcBack();
        return;
    }
    // Only going forward again adds a point; going back takes one off and needs no room.
    if (backStepped_ == -1 && pathFull(1, 0))
        return;
    // The last move's start is now the target, and lineBack saves the present place in its stead,
    // so repeated calls swap the two. After a move from 0 to 3, the first goes to 0 and wipes the
    // line, the next goes to 3 and draws it again.
    targetPos_ = prevPos_;
    clickPoint_ = prevPoint_;
    if (backStepped_ == -1) {
        drawInk_ = true;
        backStepped_ = 0;
        lineBack();
    } else {
        // Both flags are set before the call because lineBack reads them: one picks the pen, the
        // other decides whether a point is removed or added.
        backStepped_ = -1;
        drawInk_ = false;
        lineBack();
        drawInk_ = true;
    }
}

void MouseTeach::lineBack()
{
    pen_ = drawInk_ ? TeachPen::Ink : TeachPen::Background;
    prevPos_ = running_;
    prevPoint_ = penPoint_;
    // A step cut short returns before the path changes, so the point count still describes the
    // last finished move.
    if (!(lastAxis() > 0 ? runLine() : runAxis(pen_)))
        return;
    TeachState& teach = Teach();
    if (backStepped_ == -1) {
        if (teach.ScopePathCount > 0)
            --teach.ScopePathCount;
    } else {
        addPathPoint({float(clickPoint_.x()), float(clickPoint_.y()), 0});
    }
}

void MouseTeach::arcBack()
{
    if (arcBack_ == ArcBack::None) {
        TeachInform("No arc move to step back !!!");
        return;
    }
    const bool back = arcBack_ == ArcBack::AfterArc;
    const double radius = lastArcRadius_;
    // The way back begins at the arc's end angle and turns the other way: an arc from 30 sweeping
    // 60 is retraced from 90 with -60. Going forward uses the kept values unchanged.
    const double start = back ? lastArcStart_ + lastArcSweep_ : lastArcStart_;
    const double sweep = back ? -lastArcSweep_ : lastArcSweep_;
    pen_ = TeachPen::Ink;
    sendSpeeds();
    if (!runArc(radius, start, sweep))
        return;
    TeachState& teach = Teach();
    if (drawingScale().applied()) {
        if (back) {
            // Only the count drops; the segment stays in arcSegs_ so that the forward step can
            // bring it back.
            arcCount_ = std::max(0, arcCount_ - 1);
            if (teach.ScopePathCount > 0)
                --teach.ScopePathCount;
        } else {
            // The count before raising it is the index of the segment left in the list by the step
            // back.
            addPathPoint(ArcPathPoint(arcCount_));
            ++arcCount_;
        }
        // The arc is not wiped with the background pen as a line is: the area is cleared and the
        // path drawn anew from the changed counts. The pen is then set from the running position,
        // which runArc has already moved.
        view_.erase();
        redrawPath();
        penPoint_ = drawingPoint(running_[0], running_[1]);
        clickPoint_ = penPoint_;
    }
    arcBack_ = back ? ArcBack::SteppedBack : ArcBack::AfterArc;
}

bool MouseTeach::refuseWhenFull() const
{
    if (!Teach().tableFull())
        return false;
    TeachInform(TableFullText());
    return true;
}

bool MouseTeach::recordStep()
{
    if (refuseWhenFull())
        return false;
    TeachState& teach = Teach();
    TeachStep& step = teach.nextStep();
    // All four axes are stored, whatever number is in use. After an arc move the target's X and Y
    // already hold the arc's end.
    for (int axis = 0; axis < 4; ++axis)
        step.Pos[axis] = float(targetPos_[axis]);
    step.Speed = float(teach.TeachSpeed);
    step.Accel = float(teach.TeachAccel);
    step.Decel = float(teach.TeachDecel);
    // The wait and output fields are cleared as well, since dropStep only lowers the count and a
    // slot used again may still hold old values.
    step.WaitInput = 0;
    step.WaitTime = 0;
    const bool arc = teach.ArcPending == -1;
    step.ArcRadius = arc ? teach.PendingArcRadius : 0;
    step.ArcStart = arc ? teach.PendingArcStart : 0;
    step.ArcSweep = arc ? teach.PendingArcSweep : 0;
    step.Output = 0;
    // The count is raised last, once the step is filled in.
    ++teach.TeachStepCount;
    return true;
}

bool MouseTeach::dropStep()
{
    TeachState& teach = Teach();
    if (teach.TeachStepCount <= 0) {
        TeachInform("No data recorded !!!");
        return false;
    }
    --teach.TeachStepCount;
    return true;
}

void MouseTeach::redrawPath()
{
    const TeachState& teach = Teach();
    pen_ = TeachPen::Ink;
    // Only the first arcCount_ segments are passed, which leaves out an arc that has been stepped
    // back.
    const PathDrawing drawing = DrawPath(teach.ScopePath.data(), teach.ScopePathCount,
                                         std::vector<ArcSeg>(arcSegs_.begin(), arcSegs_.begin() + arcCount_),
                                         drawingScale(), spanX_ > spanY_);
    for (const DrawnLine& line : drawing.lines)
        view_.drawLine(line, pen_);
    for (const DrawnArc& arc : drawing.arcs)
        view_.drawArc(arc, pen_);
}

void MouseTeach::resetPath()
{
    TeachState& teach = Teach();
    view_.erase();
    if (teach.ScopePathCount > 0) {
        // The last point is copied before slot 0 is overwritten and becomes the start of the new
        // path, so the next line joins on. An arc's point cannot serve, because the segment it
        // refers to is cleared below.
        const PathPoint last = teach.ScopePath[teach.ScopePathCount - 1];
        // The end of an arc is where the pen stands.
        teach.ScopePath[0] = IsArcPoint(last) ? PathPoint{float(penPoint_.x()), float(penPoint_.y()), 0} : last;
    }
    teach.ScopePathCount = 1;
    arcCount_ = 0;
    arcSegs_.clear();
    // Both step-back states are reset: a forward step would otherwise add a point for an arc
    // segment that is gone.
    arcBack_ = ArcBack::None;
    backStepped_ = 0;
}

ReplayEnd MouseTeach::replay(bool single)
{
    TeachState& teach = Teach();
    // Checked before beginCall, so this early return needs no endCall.
    if (teach.TeachStepCount < 1) {
        TeachInform(NoMotionSegmentText());
        return ReplayEnd::Refused;
    }
    const TeachState::StepRange steps = teach.replaySteps(single);
    if (single)
        view_.showEntry(teach.ReplayIndex);
    pen_ = TeachPen::Ink;
    view_.beginCall(TeachCall::Playback);
    const AxisSetupTable& setup = AxisSetup();
    const ReplayAxes axes{setup.SetupScale, App().MaxAxisIndex};
    // This object is the sink, so the drawing calls come back to lineTo and arcFromPen below, and
    // running_ moves on as each move ends.
    const ReplayEnd end = ReplayMouseSteps(link_, *this, running_, axes, teach.TeachSteps.data(), steps.first, steps.last);
    if (end == ReplayEnd::Stopped) {
        readPosition();
        penPoint_ = drawingPoint(running_[0], running_[1]);
    }
    // Only a finished pass over the table sets the display and the index back to 0; a single step
    // or a pass cut short leaves the index for the next call.
    if (end == ReplayEnd::Done && !single) {
        view_.showEntry(0);
        teach.ReplayIndex = 0;
        link_.pause(0);
    }
    view_.endCall();
    return end;
}

void MouseTeach::showSpeeds(double speed, double accel, double decel)
{
    view_.showSpeeds(speed, accel, decel);
}

void MouseTeach::showEntry(int number)
{
    view_.showEntry(number);
}

void MouseTeach::lineTo(const std::array<float, 4>& position)
{
    // Without a usable scale and both spans the pen stays put, though the running position still
    // moves on.
    if (!drawingScale().applied() || !(spanX_ > 0 && spanY_ > 0))
        return;
    const QPointF to = drawingPoint(position[0], position[1]);
    view_.drawLine({penPoint_.x(), penPoint_.y(), to.x(), to.y()}, pen_);
    penPoint_ = to;
}

void MouseTeach::arcFromPen(const TeachStep& step)
{
    TeachState& teach = Teach();
    // A played arc uses up the pending arc, so the next forward move is a line. This comes before
    // the drawing test and so happens even when nothing is drawn.
    teach.ArcPending = 0;
    teach.PendingArcRadius = 0;
    if (!drawingScale().applied() || !(spanX_ > 0 && spanY_ > 0))
        return;
    // With false the arc moves the pen but adds no path point or segment.
    drawArcMove(step.ArcRadius, step.ArcStart, step.ArcSweep, false);
}
