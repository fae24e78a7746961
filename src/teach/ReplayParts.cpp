/*
 * Walks over the recorded steps and hands each to the hook for its kind, with the shared pieces
 * the hooks use. Speeds are shown before an entry and its number after it, and the first result
 * other than Done ends the walk. The motion hooks turn a failed wait into such a result through
 * EndOfWait, which also stops a controller that did not answer.
 */
#include "teach/ReplayParts.h"

#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "teach/TeachCode.h"
#include "teach/TeachMessage.h"
#include "teach/TeachNumbers.h"

#include <algorithm>
#include <cstdlib>

ReplayEnd EndOfWait(TeachLink& link, WaitResult result)
{
    if (result == WaitResult::NoReply) {
        StopUnanswered(link);
        return ReplayEnd::NoReply;
    }
    return result == WaitResult::Stopped ? ReplayEnd::Stopped : ReplayEnd::Done;
}

void SendOutput(TeachLink& link, const TeachStep& step)
{
    const QString line = OutputLine(step.Output);
    // An empty line means the step has no output to set, and nothing is sent.
    if (!line.isEmpty())
        link.send(line);
}

QString InputWaitText(const TeachStep& step)
{
    // The sign holds the level waited for: 3 reads as input #3 going HIGH, -3 as input #3 going
    // LOW.
    return " Waiting for input #" + QString::number(std::abs(step.WaitInput))
           + (step.WaitInput > 0 ? " goes HIGH !!!" : " goes LOW !!!");
}

int ReplayCycles(const QString& text)
{
    const double cycles = Basic::Val(text);
    // Halves go to the even number: 2.5 gives 2 cycles and 3.5 gives 4.
    if (cycles > 0)
        return int(Basic::RoundHalfEven(cycles));
    TeachInform("Please specify number of cycles !!!");
    return 0;
}

StepReplayer::StepReplayer(TeachLink& link, ReplaySink& sink, int maxAxisIndex)
    : link_(link), sink_(sink), lastAxis_(std::clamp(maxAxisIndex, 0, 3))
    , speeds_(lastAxis_ == 0 ? AxisSpeeds : VectorSpeeds, lastAxis_ == 0 ? teach::Single : teach::Double)
{
}

void StepReplayer::sendSpeeds(const TeachStep& step, float scale)
{
    for (const QString& line : speeds_.changed(step, scale))
        link_.send(line);
}

ReplayEnd StepReplayer::pointMove(const TeachStep& step, float scale, double& runningX)
{
    sendSpeeds(step, scale);
    link_.send("PA " + teach::DownSingle(teach::Counts(step.Pos[0], scale)));
    // The target is loaded but the axis not begun, so a stop here leaves X and runningX as they
    // were.
    if (link_.stopRequested())
        return ReplayEnd::Stopped;
    link_.send("BGX");
    if (const WaitResult r = WaitForMotionEnd(link_, {XMotion, 50, 0}); r != WaitResult::Met)
        return EndOfWait(link_, r);
    runningX = teach::Decimal(step.Pos[0]);
    return ReplayEnd::Done;
}

ReplayEnd StepReplayer::run(const TeachStep* steps, int first, int last)
{
    // Playing one entry only is told from the range, so a pass over a table with one step also
    // counts as single.
    const bool single = first == last;
    for (int i = first; i <= last; ++i) {
        if (link_.stopRequested())
            return ReplayEnd::Stopped;
        const TeachStep& step = steps[i];
        const StepKind kind = KindOfStep(step, lastAxis_);
        ReplayEnd end = ReplayEnd::Done;
        if (!IsMotion(kind)) {
            sink_.showSpeeds(0, 0, 0);
            end = waitOrOutput(step, kind, single);
        } else {
            sink_.showSpeeds(step.Speed, step.Accel, step.Decel);
            end = kind == StepKind::Arc ? arc(step) : kind == StepKind::Linear ? linear(step) : oneAxis(step);
        }
        if (end != ReplayEnd::Done)
            return end;
        // Reached only when the entry ended Done, so the display keeps the last finished step
        // after a stop.
        sink_.showEntry(i + 1);
        afterEntry();
    }
    return ReplayEnd::Done;
}
