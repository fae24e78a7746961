#include "instructions/motion/VectorMoveState.h"

VectorMoveState& VectorMoves()
{
    static VectorMoveState state;
    return state;
}
