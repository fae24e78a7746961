/*
 * Gives callers a reference to the acceleration defaults held by RunStateOf.
 */
#include "instructions/state/AccelDefaults.h"

#include "core/state/RunState.h"

AccelDefaultsState& AccelDefaults()
{
    return RunStateOf<AccelDefaultsState>();
}
