#pragma once
// The simulator as a modem in front of the controller: the tool dials with
// "ATDT" followed by the number; the modem echoes the dial command and, after
// the time a dial takes, answers with its result. After that the line carries
// the controller as before.
//
//   vxlsim::AnswerDial(sim, "5551234", vxlsim::ModemResult::Connect);
#include "sim/Simulator.h"

#include <string>

namespace vxlsim {

enum class ModemResult { Connect, Busy, NoCarrier, Silent };

// The text the modem sends for a result ("" for Silent): "CONNECT",
// "BUSY" or "NO CARRIER", each between CR LF pairs.
std::string ModemResultText(ModemResult result);

// Queues the answer to the next dial of this number.
void AnswerDial(Simulator& sim, const std::string& number, ModemResult result,
                milliseconds dialTime = milliseconds(2500));

} // namespace vxlsim
