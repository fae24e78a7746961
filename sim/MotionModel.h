#pragma once
// The moving model: axes that move over time as the controller's do.
//
// Each axis has a commanded position that follows a trapezoid profile (its
// speed, acceleration and deceleration) and an actual position that follows
// the commanded one through a second-order servo loop whose stiffness grows
// with KP, whose damping grows with KD and whose KI removes what error
// remains; a stepper axis (motor type 2 or more in size) follows exactly.
// Home and limit switches are plain switches at fixed positions (see
// sim/main.cpp's help text). The model moves on lazily: every command, and
// every change made through the control channel, first brings it to the
// present time, in ticks of one model millisecond.
#include "sim/ControllerState.h"

#include <chrono>
#include <string>

namespace vxlsim {

// Axis letters "XYZW"; the index of a letter, -1 for none.
int AxisIndex(char letter);

// A controller variable, or the fallback when it is not set.
double NumberOf(const ControllerState& state, const std::string& name, double fallback);

// Brings the model to now and writes what it reports into the state's
// variables: "_TPx", "_RPx", "_TEx", "_TTx", "_TSx", "_SCx", "_BGx", "_BGS",
// "_VE" for x = X, Y, Z, W.
void AdvanceModel(ControllerState& state, std::chrono::steady_clock::time_point now);

// The value of a record source ("_TPX", "_TEY", "_TTZ", "_SHW", ...) now.
double SourceValue(const ControllerState& state, const std::string& source);

// Starts what the last "PR", "PA", "JG", "HM", "FE" or "FI" set up for the
// axis; false when the axis already moves or its speed or acceleration is 0.
bool BeginAxis(ControllerState& state, int axis);
// Stops the axis with its deceleration, or at once.
void StopAxis(ControllerState& state, int axis, bool abrupt);
// A new jog speed: a jogging axis changes to it on the fly.
void SetJogSpeed(ControllerState& state, int axis, double speed);
// Starts the queued vector sequence; false while one runs or without speed.
bool BeginVector(ControllerState& state);
void StopVector(ControllerState& state, bool abrupt);
// Ends the running vector sequence at once, where it stands.
void StopVectorAt(MotionState& motion);
bool AxisMoves(const ControllerState& state, int axis);

// Model seconds from now until the begun moves of the axes in `axes` (and
// the vector sequence with `vector`) have ended; with `inPosition` also until
// their actual positions have settled on the commanded ones.
double SecondsUntilStill(const ControllerState& state, const std::string& axes, bool vector,
                         bool inPosition);

} // namespace vxlsim
