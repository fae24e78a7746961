/*
 * Hands out the ExtendedIoState that RunStateOf supplies, by reference.
 */
#include "instructions/common/ExtendedIo.h"

#include "core/state/RunState.h"

ExtendedIoState& ExtendedIo()
{
    return RunStateOf<ExtendedIoState>();
}
