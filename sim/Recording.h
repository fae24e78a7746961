#pragma once
// The simulated run of the recording program "#REC": started by "XQ #REC,n"
// from the program in memory, it waits for its input trigger ("RC_FLG" turns
// 1 once the test-set input meets the condition) or its "WT" time, then
// records for the set time, during which "RC?" answers 1; its thread ends
// with the recording. "QU" answers with the test-set values of an array.
#include "sim/ControllerState.h"

#include <string>

namespace vxlsim {

// The program's lines from "#REC" on, up to its "EN".
std::string RecordSection(const std::string& program);
// What the recording program waits for before it records: input n going
// high or low ("RC_FLG" is cleared for it), or a time.
struct RecordTrigger {
    int input = 0;
    bool onHigh = true;
    long waitMs = 0;
};
RecordTrigger TriggerOf(ControllerState& state, const std::string& section);
// Starts "#REC" in the thread.
void StartRecording(ControllerState& state, int thread);
// Moves the run on to now: the trigger, the end of the recording.
void UpdateRecording(ControllerState& state);
// True while the controller records (from its start, once an input
// trigger has fired).
bool Recording(const ControllerState& state);
// The reply to "QU" with these operands ("RTPX[]").
std::string UploadArray(const ControllerState& state, const std::string& operands);
// Input 1 to 8, from the input bits "TI" reports.
bool InputHigh(const ControllerState& state, int input);

} // namespace vxlsim
