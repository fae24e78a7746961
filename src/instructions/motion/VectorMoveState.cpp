/*
 * Gives callers a reference to the run's shared vector-move state.
 */
#include "instructions/motion/VectorMoveState.h"

#include "core/state/RunState.h"

VectorMoveState& VectorMoves()
{
    return RunStateOf<VectorMoveState>();
}
