/*
 * Hands out the run's shared scope set-up and wait bounds, and picks the shortened bound only when
 * it is above zero.
 */
#include "tools/scope/ScopeSetup.h"

#include "core/state/RunState.h"

ScopeSlot& Scope()
{
    return RunStateOf<ScopeSlot>();
}

ScopeWaitBounds& WaitBounds()
{
    return RunStateOf<ScopeWaitBounds>();
}

std::chrono::milliseconds BoundOf(std::chrono::milliseconds real, std::chrono::milliseconds shortened)
{
    return shortened.count() > 0 ? shortened : real;
}
