/*
 * Replays taught steps on X alone or on X and Y together. StepReplayer's run calls back into
 * Replay for the different kinds of step, and those callbacks answer with a ReplayEnd. running is
 * the caller's array and holds the position the next move starts from, so it carries over from one
 * call to the next. An X-Y move is sent, its length is checked against the controller's, and only
 * then is it closed and begun.
 */
#include "teach/JoystickReplay.h"

#include "core/link/LinkRoutines.h"
#include "core/platform/MessageBox.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "teach/ReplayParts.h"
#include "teach/TeachCode.h"
#include "teach/TeachNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The first check asks about the segment as sent, the other four after sending it again.
const int SegmentChecks = 5;

ReplayEnd refuse(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, QString());
    return ReplayEnd::Refused;
}

class Replay : public StepReplayer {
public:
    Replay(TeachLink& link, ReplaySink& sink, std::array<double, 4>& running, const JoystickAxes& axes)
        : StepReplayer(link, sink, axes.maxAxisIndex), running_(running), axes_(axes)
    {
    }

    // The actual position of X (and Y) as the controller reports it.
    void readPositions()
    {
        const char* letters[2] = {"X", "Y"};
        for (int axis = 0; axis <= std::min(lastAxis_, 1); ++axis) {
            const int16_t motor = axes_.motorType[axis];
            // Axes of other motor types keep the value they had in running_.
            if (motor != 1 && motor != 2)
                continue;
            // A servo (1) is asked with TP, a stepper (2) with RP.
            const QString reply = link_.query((motor == 1 ? "TP" : "RP") + QString(letters[axis]));
            if (axes_.setupScale[axis] != 0)
                running_[axis] = Basic::Val(reply) / double(axes_.setupScale[axis]);
        }
    }

private:
    ReplayEnd arc(const TeachStep&) override
    {
        return refuse("Reaching a circular move segment, please replay your data in mouse teach mode !!!");
    }

    void afterEntry() override { link_.pause(0); }

    QString waitTitle() const { return lastAxis_ >= 1 ? QString() : QString("Waiting"); }

    // The message boxes appear only with single set, before the wait begins. A kind that is
    // neither wait is taken as an output.
    ReplayEnd waitOrOutput(const TeachStep& step, StepKind kind, bool single) override
    {
        if (kind == StepKind::InputWait) {
            if (single) {
                MsgBox(InputWaitText(step), MsgButtons::Ok, MsgIcon::None, waitTitle());
            }
            return EndOfWait(link_, WaitForInput(link_, step.WaitInput));
        }
        if (kind == StepKind::TimeWait) {
            if (single)
                MsgBox(" Waiting for " + QString::number(step.WaitTime) + " ms !!!", MsgButtons::Ok, MsgIcon::None,
                       "Waiting");
            link_.pause(step.WaitTime);
            if (lastAxis_ == 0)
                link_.send(WaitLine(step));
            return ReplayEnd::Done;
        }
        SendOutput(link_, step);
        return ReplayEnd::Done;
    }

    WaitResult vectorMotion()
    {
        return WaitForMotionEnd(link_, {VectorMotion, 0, 0});
    }

    // Asks the controller for the segment's length until it stands.
    ReplayEnd checkSegment(const QString& segment, double expected)
    {
        for (int check = 0; check < SegmentChecks; ++check) {
            if (link_.stopRequested())
                return ReplayEnd::Stopped;
            if (check > 0) {
                // CS clears the segment already queued, which sending it again would otherwise add
                // to.
                link_.send("ST;CS;VMXY");
                link_.send(segment);
                link_.send("QQ=_VE");
                link_.discardInput();
            }
            const QString reply = link_.query("QQ=");
            if (reply.isEmpty()) {
                StopUnanswered(link_);
                return ReplayEnd::NoReply;
            }
            const double length = Basic::SingleValue(float(Basic::Val(reply)));
            // Zero means no segment was taken. With 500 expected, 501 passes and 502 leads to
            // another try; a shorter length passes too.
            if (length != 0 && Basic::WholeCount(length - expected, Basic::WholeRule::Down, Basic::Operands::Single) <= 1)
                return ReplayEnd::Done;
        }
        return refuse("Joystick segment cannot be defined !!!");
    }

    ReplayEnd linear(const TeachStep& step) override
    {
        const std::array<float, 4>& scale = axes_.setupScale;
        sendSpeeds(step, std::max(scale[0], scale[1]));
        if (!modeSent_) {
            link_.send("VM XY");
            modeSent_ = true;
        }
        // dx and dy are whole counts from running_, not absolute positions, since VP takes
        // distances from the start of the sequence.
        const double dx = Basic::WholeCount(teach::Increment(step.Pos[0], running_[0], scale[0]),
                                            Basic::WholeRule::Down, Basic::Operands::Single);
        const double dy = Basic::WholeCount(teach::Increment(step.Pos[1], running_[1], scale[1]),
                                            Basic::WholeRule::Down, Basic::Operands::Single);
        // A segment of no length would never pass the check.
        if (dx == 0 && dy == 0)
            return ReplayEnd::Done;
        // Moved on only for a segment with a length, so steps that come to no count add up in a
        // later increment.
        running_[0] = teach::Decimal(step.Pos[0]);
        running_[1] = teach::Decimal(step.Pos[1]);
        // The last vector motion has to be over before a new segment goes out.
        if (const WaitResult r = vectorMotion(); r != WaitResult::Met)
            return EndOfWait(link_, r);
        const QString segment = "VP " + teach::Down(dx) + "," + teach::Down(dy);
        link_.send(segment);
        link_.send("QQ=_VE");
        // For dx 3000 and dy 4000 the expected length is 5000.
        const ReplayEnd checked = checkSegment(segment, Basic::Int(std::sqrt(dx * dx + dy * dy)));
        if (checked != ReplayEnd::Done)
            return checked;
        // VE closes the sequence, so it comes only after the check, which may clear the segment
        // and send it again.
        link_.send("VE");
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        link_.send("AMS;BGS");
        const WaitResult r = vectorMotion();
        link_.discardInput();
        return EndOfWait(link_, r);
    }

    ReplayEnd oneAxis(const TeachStep& step) override
    {
        return pointMove(step, axes_.setupScale[0], running_[0]);
    }

    std::array<double, 4>& running_;
    JoystickAxes axes_;
    bool modeSent_ = false;
};

} // namespace

ReplayEnd ReplayJoystickSteps(TeachLink& link, ReplaySink& sink, std::array<double, 4>& running,
                              const JoystickAxes& axes, const TeachStep* steps, int first, int last)
{
    Replay replay(link, sink, running, axes);
    // A replay from the first step takes its start from the controller; a later first step relies
    // on what running already holds.
    if (first == 0)
        replay.readPositions();
    return replay.run(steps, first, last);
}
