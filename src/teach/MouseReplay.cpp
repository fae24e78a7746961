#include "teach/MouseReplay.h"

#include "core/platform/MessageBox.h"
#include "teach/TeachCode.h"
#include "teach/TeachNumbers.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const AxisLetters = "XYZW";

ReplayEnd endOf(TeachLink& link, WaitResult result)
{
    if (result == WaitResult::NoReply) {
        StopUnanswered(link);
        return ReplayEnd::NoReply;
    }
    return result == WaitResult::Stopped ? ReplayEnd::Stopped : ReplayEnd::Done;
}

class Replay {
public:
    Replay(TeachLink& link, MouseReplaySink& sink, std::array<double, 4>& running, const ReplayAxes& axes)
        : link_(link), sink_(sink), running_(running), axes_(axes), lastAxis_(std::clamp(axes.maxAxisIndex, 0, 3))
    {
    }

    ReplayEnd entry(const TeachStep& step, bool single)
    {
        const StepKind kind = KindOfStep(step, lastAxis_);
        if (!IsMotion(kind)) {
            sink_.showSpeeds(0, 0, 0);
            return waitOrOutput(step, kind, single);
        }
        sink_.showSpeeds(step.Speed, step.Accel, step.Decel);
        if (kind == StepKind::Arc)
            return arc(step);
        if (kind == StepKind::Linear)
            return linear(step);
        return oneAxis(step);
    }

private:
    ReplayEnd waitOrOutput(const TeachStep& step, StepKind kind, bool single)
    {
        if (kind == StepKind::InputWait) {
            if (single) {
                const QString state = step.WaitInput > 0 ? " goes HIGH !!!" : " goes LOW !!!";
                MsgBox(" Waiting for input #" + QString::number(std::abs(step.WaitInput)) + state, MsgButtons::Ok,
                       MsgIcon::None, "Waiting");
            }
            return endOf(link_, WaitForInput(link_, step.WaitInput));
        }
        if (kind == StepKind::TimeWait) {
            if (link_.live())
                link_.send(WaitLine(step));
            else
                link_.pause(step.WaitTime);
            return ReplayEnd::Done;
        }
        const QString line = OutputLine(step.Output);
        if (!line.isEmpty())
            link_.send(line);
        return ReplayEnd::Done;
    }

    // Speed lines of a line or one-axis move: uncut, when changed.
    void changedSpeeds(const TeachStep& step, const std::array<const char*, 3>& mnemonics, float scale, bool single)
    {
        const std::array<float, 3> values{step.Speed, step.Accel, step.Decel};
        for (int i = 0; i < 3; ++i) {
            if (values[i] == remembered_[i])
                continue;
            remembered_[i] = values[i];
            const double counts = teach::Counts(values[i], scale);
            link_.send(mnemonics[i] + (single ? teach::Single(counts) : teach::Double(counts)));
        }
    }

    WaitResult poll(const char* expression, int pauseBetween)
    {
        return WaitForMotionEnd(link_, {expression, 50, link_.live() ? pauseBetween : 0});
    }

    ReplayEnd linear(const TeachStep& step)
    {
        const std::array<float, 4>& scale = axes_.setupScale;
        changedSpeeds(step, {"VS", "VA", "VD"}, std::max(scale[0], scale[1]), false);
        link_.send("LM " + QString(AxisLetters).left(lastAxis_ + 1));
        QStringList increments;
        for (int axis = 0; axis <= lastAxis_; ++axis)
            increments << teach::Down(teach::Increment(step.Pos[axis], running_[axis], scale[axis]));
        if (const WaitResult r = poll(AllAxesMotion, 0); r != WaitResult::Met)
            return endOf(link_, r);
        link_.send("LI " + increments.join(','));
        link_.send("LE");
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        if (const WaitResult r = poll(AllAxesMotion, 0); r != WaitResult::Met)
            return endOf(link_, r);
        link_.send("BGS");
        if (const WaitResult r = poll(AllAxesMotion, 20); r != WaitResult::Met)
            return endOf(link_, r);
        sink_.lineTo(step.Pos);
        for (int axis = 0; axis < 4; ++axis)
            running_[axis] = teach::Decimal(step.Pos[axis]);
        return ReplayEnd::Done;
    }

    ReplayEnd arc(const TeachStep& step)
    {
        const std::array<float, 4>& scale = axes_.setupScale;
        const float v = std::min(scale[0], scale[1]);
        link_.send("VS" + teach::Down(teach::Counts(step.Speed, v)));
        link_.send("VA" + teach::Down(teach::Counts(step.Accel, v)));
        link_.send("VD" + teach::Down(teach::Counts(step.Decel, v)));
        // The controller now holds the arc's vector speeds: the next line
        // sends its own again.
        remembered_ = {};
        link_.send("VM XY");
        link_.send(teach::ArcScaleLine(scale[0], scale[1]));
        link_.send("CR " + teach::Down(teach::Counts(step.ArcRadius, v)) + "," + teach::DownSingle(step.ArcStart)
                   + "," + teach::DownSingle(step.ArcSweep));
        link_.send("VE");
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        if (const WaitResult r = poll(AllAxesMotion, 0); r != WaitResult::Met)
            return endOf(link_, r);
        link_.send("BGS");
        if (const WaitResult r = poll(AllAxesMotion, 20); r != WaitResult::Met)
            return endOf(link_, r);
        const teach::Chord chord = teach::ArcChord(teach::Decimal(step.ArcRadius), teach::Decimal(step.ArcStart),
                                                   teach::Decimal(step.ArcSweep));
        running_[0] += chord.dx;
        running_[1] += chord.dy;
        sink_.arcFromPen(step);
        return ReplayEnd::Done;
    }

    ReplayEnd oneAxis(const TeachStep& step)
    {
        const float scale = axes_.setupScale[0];
        changedSpeeds(step, {"SP", "AC", "DC"}, scale, true);
        link_.send("PA " + teach::DownSingle(teach::Counts(step.Pos[0], scale)));
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        link_.send("BGX");
        if (const WaitResult r = poll(XMotion, 0); r != WaitResult::Met)
            return endOf(link_, r);
        running_[0] = teach::Decimal(step.Pos[0]);
        return ReplayEnd::Done;
    }

    TeachLink& link_;
    MouseReplaySink& sink_;
    std::array<double, 4>& running_;
    ReplayAxes axes_;
    int lastAxis_;
    std::array<float, 3> remembered_{};
};

} // namespace

ReplayEnd ReplayMouseSteps(TeachLink& link, MouseReplaySink& sink, std::array<double, 4>& running,
                           const ReplayAxes& axes, const TeachStep* steps, int first, int last)
{
    Replay replay(link, sink, running, axes);
    const bool single = first == last;
    for (int i = first; i <= last; ++i) {
        if (link.stopRequested())
            return ReplayEnd::Stopped;
        const ReplayEnd end = replay.entry(steps[i], single);
        if (end != ReplayEnd::Done)
            return end;
        sink.showEntry(i + 1);
    }
    return ReplayEnd::Done;
}
