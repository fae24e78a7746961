/*
 * Gives all callers one shared set-up table, held in the run state.
 */
#include "setup/AxisSetup.h"

#include "core/state/RunState.h"

AxisSetupTable& AxisSetup()
{
    return RunStateOf<AxisSetupTable>();
}
