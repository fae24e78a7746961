/*
 * Gives access to the run's one TimingState.
 */
#include "core/state/Timing.h"

#include "core/state/RunState.h"

TimingState& Timing()
{
    return RunStateOf<TimingState>();
}
