/*
 * Hands out the AccelDefaultsState that RunStateOf supplies, by reference.
 */
#include "instructions/common/AccelDefaults.h"

#include "core/state/RunState.h"

AccelDefaultsState& AccelDefaults()
{
    return RunStateOf<AccelDefaultsState>();
}
