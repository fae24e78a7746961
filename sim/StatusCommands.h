#pragma once
// The status queries of the simulated controller and its output port: "TP"
// (actual positions), "RP" (commanded positions), "TI" (the eight digital
// inputs), "TS" (per-axis status bits) and "OP" (the eight digital outputs,
// queried with "OP ?" and written with "OP n").
//
// Their values are variables of the controller state, so tests set them
// with setVariable() and read them back with variable():
//   "_TPX" .. "_TPW"   actual position of each axis in counts (default 0)
//   "_RPX" .. "_RPW"   commanded position of each axis (default 0)
//   "_TI0"             the input byte; a set bit is an input that is off (default 255)
//   "_TSX" .. "_TSW"   the status byte of each axis (default 0)
//   "_OP0"             the output byte (default 0)
// The replies are the controller's: a blank (or the sign) before each
// number, values of several axes joined by ",", then CR LF and ":".
#include "sim/ControllerState.h"

#include <optional>
#include <string>

namespace vxlsim {

// The reply to one of these commands (mnemonic and operands split as the
// command table splits them), or nothing when the mnemonic is none of them.
std::optional<std::string> StatusCommand(ControllerState& state, const std::string& mnemonic,
                                         const std::string& operands);

// The number of axes the version text gives (the digit after "15"), 4 when
// it gives none.
int AxisCountOf(const ControllerState& state);

} // namespace vxlsim
