#pragma once
// The programs the tool downloads that the moving model runs in place of
// their text, each in its thread, and the inputs they watch:
// - "#REC", the recording program: waits for its trigger (an input, a "WT"
//   time or none), then records its "RD" sources into its "RA" arrays, one
//   sample every 2^n ms of "RC n", as many as "DM" gave them room for;
// - "#GENTUNE", automatic tuning (thread 0): steps its axis back and forth
//   while the gains rise, and after kTuneSeconds leaves its final gains;
// - "#MANUAL", the manual tuning's motion: steps its axis by +STEPS and
//   -STEPS, 200 ms apart, until halted;
// - "#MAIN" of the joystick program: jogs X (and Y) by the stick in thread
//   1 while input 8 is high, and stores the commanded positions in JSX[I]
//   and JSY[I] each time input 7 goes low (thread 2).
// A program ends when its thread is halted ("HX", "ST", "AB").
#include "sim/ControllerState.h"

#include <string>

namespace vxlsim {

// Model seconds an automatic tuning runs, and the gains it ends with.
constexpr double kTuneSeconds = 1.5;
constexpr double kTunedKP = 24;
constexpr double kTunedKI = 0.5;
constexpr double kTunedKD = 192;

// Starts the program at this label in the thread; false when the label is
// none of the programs above (the thread then runs as any other).
bool StartModelProgram(ControllerState& state, const std::string& label, int thread);
// One model tick of the programs, before the axes move, and of the
// recorder, after.
void TickPrograms(ControllerState& state);
void TickRecorder(ControllerState& state);
// True when no program needs the clock: nothing happens until a command.
bool ProgramsRest(const ControllerState& state);
// "RC?" and "_RC": 1 from the recording program's start on (once an input
// trigger has fired) until its last sample.
bool ModelRecording(const ControllerState& state);
// Input 1 to 8 to a level; the joystick program sees input 7 go low.
void SetModelInput(ControllerState& state, int input, bool high);

} // namespace vxlsim
