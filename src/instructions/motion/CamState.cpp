/*
 * Gives callers the run's one electronic CAM state by reference.
 */
#include "instructions/motion/CamState.h"

#include "core/state/RunState.h"

ElectronicCamState& Cam()
{
    return RunStateOf<ElectronicCamState>();
}
