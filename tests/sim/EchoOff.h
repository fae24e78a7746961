#pragma once
// The simulator's controller with its echo off, as the tool sets it.
#include "sim/Simulator.h"

inline vxlsim::ControllerState echoOff()
{
    vxlsim::ControllerState state = vxlsim::DefaultControllerState();
    state.echo = false;
    return state;
}
