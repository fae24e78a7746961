/*
 * Turns recorded steps into motion commands and keeps the running position and the drawing in step
 * with them. The walk in the base class picks a hook for each entry; a motion hook sends its
 * speeds and path, waits for the motion to end, and only then moves the running position on. A
 * move that ends early with Stopped or NoReply therefore leaves the running position at the end of
 * the last finished step. The running array belongs to the caller, who sees the changes after the
 * call.
 */
#include "teach/MouseReplay.h"

#include "core/platform/MessageBox.h"
#include "teach/ReplayParts.h"
#include "teach/TeachCode.h"
#include "teach/TeachNumbers.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const AxisLetters = "XYZW";

class Replay : public StepReplayer {
public:
    Replay(TeachLink& link, MouseReplaySink& sink, std::array<double, 4>& running, const ReplayAxes& axes)
        : StepReplayer(link, sink, axes.maxAxisIndex), drawing_(sink), running_(running), axes_(axes)
    {
    }

private:
    ReplayEnd waitOrOutput(const TeachStep& step, StepKind kind, bool single) override
    {
        if (kind == StepKind::InputWait) {
            if (single) {
                MsgBox(InputWaitText(step), MsgButtons::Ok, MsgIcon::None, "Waiting");
            }
            return EndOfWait(link_, WaitForInput(link_, step.WaitInput));
        }
        if (kind == StepKind::TimeWait) {
            // Live, the wait goes to the controller as a command and no poll follows here; offline
            // the PC itself must let the time pass.
            if (link_.live())
                link_.send(WaitLine(step));
            else
                link_.pause(step.WaitTime);
            return ReplayEnd::Done;
        }
        SendOutput(link_, step);
        return ReplayEnd::Done;
    }

    WaitResult poll(const char* expression, int pauseBetween)
    {
        return WaitForMotionEnd(link_, {expression, 50, link_.live() ? pauseBetween : 0});
    }

    ReplayEnd linear(const TeachStep& step) override
    {
        const std::array<float, 4>& scale = axes_.setupScale;
        sendSpeeds(step, std::max(scale[0], scale[1]));
        link_.send("LM " + QString(AxisLetters).left(lastAxis_ + 1));
        QStringList increments;
        // The increments are distances from running_, so running_ must still hold the place where
        // the last step ended.
        for (int axis = 0; axis <= lastAxis_; ++axis)
            increments << teach::Down(teach::Increment(step.Pos[axis], running_[axis], scale[axis]));
        if (const WaitResult r = poll(AllAxesMotion, 0); r != WaitResult::Met)
            return EndOfWait(link_, r);
        link_.send("LI " + increments.join(','));
        link_.send("LE");
        // The segment is loaded but not begun, so a stop seen here returns before this step has
        // moved anything.
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        if (const WaitResult r = poll(AllAxesMotion, 0); r != WaitResult::Met)
            return EndOfWait(link_, r);
        link_.send("BGS");
        if (const WaitResult r = poll(AllAxesMotion, 20); r != WaitResult::Met)
            return EndOfWait(link_, r);
        drawing_.lineTo(step.Pos);
        // The recorded position is taken over, not the sum of the increments sent, so their
        // rounding to counts cannot add up over many steps.
        for (int axis = 0; axis < 4; ++axis)
            running_[axis] = teach::Decimal(step.Pos[axis]);
        return ReplayEnd::Done;
    }

    ReplayEnd arc(const TeachStep& step) override
    {
        const std::array<float, 4>& scale = axes_.setupScale;
        const float v = std::min(scale[0], scale[1]);
        link_.send("VS" + teach::Down(teach::Counts(step.Speed, v)));
        link_.send("VA" + teach::Down(teach::Counts(step.Accel, v)));
        link_.send("VD" + teach::Down(teach::Counts(step.Decel, v)));
        // The controller now holds the arc's vector speeds: the next line
        // sends its own again.
        speeds_.forget();
        link_.send("VM XY");
        link_.send(teach::ArcScaleLine(scale[0], scale[1]));
        link_.send("CR " + teach::Down(teach::Counts(step.ArcRadius, v)) + "," + teach::DownSingle(step.ArcStart)
                   + "," + teach::DownSingle(step.ArcSweep));
        link_.send("VE");
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        if (const WaitResult r = poll(AllAxesMotion, 0); r != WaitResult::Met)
            return EndOfWait(link_, r);
        link_.send("BGS");
        if (const WaitResult r = poll(AllAxesMotion, 20); r != WaitResult::Met)
            return EndOfWait(link_, r);
        // The arc is sent as a radius and two angles, with no end point, so the end is worked out
        // from its chord. Only X and Y move on; Z and W keep their values.
        const teach::Chord chord = teach::ArcChord(teach::Decimal(step.ArcRadius), teach::Decimal(step.ArcStart),
                                                   teach::Decimal(step.ArcSweep));
        running_[0] += chord.dx;
        running_[1] += chord.dy;
        drawing_.arcFromPen(step);
        return ReplayEnd::Done;
    }

    ReplayEnd oneAxis(const TeachStep& step) override
    {
        return pointMove(step, axes_.setupScale[0], running_[0]);
    }

    // The same object as sink_, held by its fuller type for the drawing calls.
    MouseReplaySink& drawing_;
    std::array<double, 4>& running_;
    ReplayAxes axes_;
};

} // namespace

ReplayEnd ReplayMouseSteps(TeachLink& link, MouseReplaySink& sink, std::array<double, 4>& running,
                           const ReplayAxes& axes, const TeachStep* steps, int first, int last)
{
    // A new Replay for each call remembers no speeds, so the first line or one-axis move sends its
    // speed lines even when the last call ended with the same ones.
    Replay replay(link, sink, running, axes);
    return replay.run(steps, first, last);
}
