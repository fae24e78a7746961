#pragma once
// The commands of the moving model (sim/MotionModel.h): "PR", "PA", "JG",
// "BG", "ST", "AB", "HM", "FE", "FI", "DP", "MO", "SH", the vector sequence
// ("VM", "LM", "VP", "LI", "CR", "VE", "LE", "CS", "BGS") and the waits
// "AM", "MC" and "WT", whose prompt comes once the wait is over.
#include "sim/ControllerState.h"

#include <optional>
#include <string>

namespace vxlsim {

// The reply to the command, or nothing when the static command table
// answers it. `holdSeconds` grows by the model time the prompt must wait.
std::optional<std::string> MotionCommand(ControllerState& state, const std::string& mnemonic,
                                         const std::string& operands, double& holdSeconds);

// The axis form of an assignment ("JGX=-2000", "DPY=0", "PRZ=50", "PAW=0")
// as the command with the axis' commas ("JG -2000", "DP ,0"), or nothing.
std::optional<std::string> AxisAssignment(const std::string& command);

} // namespace vxlsim
