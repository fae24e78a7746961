/*
 * Classifies teach steps by their first field that is set, and picks the range of steps for a
 * replay out of the one shared state object.
 */
#include "teach/TeachState.h"

#include "core/state/RunState.h"

StepKind KindOfStep(const TeachStep& step, int maxAxisIndex)
{
    if (step.WaitInput != 0)
        return StepKind::InputWait;
    if (step.WaitTime != 0)
        return StepKind::TimeWait;
    if (step.Output != 0)
        return StepKind::Output;
    if (maxAxisIndex <= 0)
        return StepKind::OneAxis;
    if (step.ArcRadius != 0 || step.ArcStart != 0 || step.ArcSweep != 0)
        return StepKind::Arc;
    return StepKind::Linear;
}

bool IsMotion(StepKind kind)
{
    return kind == StepKind::Arc || kind == StepKind::Linear || kind == StepKind::OneAxis;
}

void TeachState::setMotion(int which, int value)
{
    if (which == 0)
        TeachSpeed = value;
    else if (which == 1)
        TeachAccel = value;
    else
        TeachDecel = int16_t(value);
}

TeachState::StepRange TeachState::replaySteps(bool oneStep)
{
    // An empty table gives 0 to -1, a range without steps.
    if (!oneStep)
        return {0, TeachStepCount - 1};
    // The wrap is made on the next call, not after the last step, so it also catches an index left
    // over from a longer table.
    if (ReplayIndex >= TeachStepCount)
        ReplayIndex = 0;
    const int step = ReplayIndex++;
    return {step, step};
}

TeachState& Teach()
{
    return RunStateOf<TeachState>();
}

QString TableFullText()
{
    return "Teach data table is full (257 steps) !!!";
}
