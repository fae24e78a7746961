// How every reader tells a step's kind from its fields.
#include "teach/TeachState.h"

#include <gtest/gtest.h>

namespace {

// The highest axis index is part of the case, because the same fields mean another kind on a
// one-axis machine.
struct KindCase {
    const char* name;
    TeachStep step;
    int maxAxisIndex;
    StepKind kind;
};

TeachStep step(int16_t waitInput, int16_t waitTime, int16_t output, float sweep = 0, float radius = 0)
{
    TeachStep s;
    s.WaitInput = waitInput;
    s.WaitTime = waitTime;
    s.Output = output;
    s.ArcSweep = sweep;
    s.ArcRadius = radius;
    return s;
}

TEST(TeachStepKind, FollowsTheFieldsInOrder)
{
    // An input wait is looked for before a time, and a time before an output. Inputs may be
    // negative, which means waiting for low, so the sign must not decide. Byte 0 is stored as 1000
    // to differ from 0, which means no output. Index 0 is one axis, where sweep and radius are
    // passed over.
    const KindCase cases[] = {
        {"input wins over a time", step(3, 500, 0), 1, StepKind::InputWait},
        {"a time wins over an output", step(0, 200, 5), 1, StepKind::TimeWait},
        {"a sweep alone makes an arc", step(0, 0, 0, -90), 1, StepKind::Arc},
        {"the byte 0 is an output step", step(0, 0, 1000), 1, StepKind::Output},
        {"a low input wait", step(-2, 0, 7), 3, StepKind::InputWait},
        {"no arc fields: a line", step(0, 0, 0), 2, StepKind::Linear},
        {"one axis ignores the arc fields", step(0, 0, 0, 90, 2), 0, StepKind::OneAxis},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(KindOfStep(c.step, c.maxAxisIndex), c.kind) << c.name;
}

} // namespace
