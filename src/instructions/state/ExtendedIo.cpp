/*
 * Gives callers a reference to the bank settings held by RunStateOf.
 */
#include "instructions/state/ExtendedIo.h"

#include "core/state/RunState.h"

ExtendedIoState& ExtendedIo()
{
    return RunStateOf<ExtendedIoState>();
}
