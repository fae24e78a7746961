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

TeachState& Teach()
{
    return RunStateOf<TeachState>();
}

QString TableFullText()
{
    return "Teach data table is full (257 steps) !!!";
}
