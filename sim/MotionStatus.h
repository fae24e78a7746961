#pragma once
// The motion and input values that the teach windows poll through
// assignments: "FLAG=_BGX+_BGY+_BGZ+_BGW", "FLAG=_BGX", "FLAG=_BGS" (1 while
// a begun motion runs, else 0), "INP=@IN[n]" (1 when input n is on, from the
// input byte "_TI0", whose set bit is an input that is off) and "QQ=_VE"
// (the length of the last "VP" segment).
//
// A motion begun by "BG" lasts as many of those motion polls as the
// variable "_MOVEPOLLS" says (default 0: it has ended at the first poll; -1:
// it never ends); "ST" ends it.
#include "sim/ControllerState.h"

#include <optional>
#include <string>

namespace vxlsim {

// Notes the effect of a command on the motion ("BG", "ST", "VP").
void NoteMotion(ControllerState& state, const std::string& mnemonic, const std::string& operands);

// The value of one of the operands above, or nothing for any other operand.
std::optional<double> PolledValue(ControllerState& state, const std::string& operand);

} // namespace vxlsim
