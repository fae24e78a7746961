/*
 * Scripts a modem's answer to a dial command in the simulator: the echoed command at once, then
 * the result after the dial time.
 */
#include "sim/Modem.h"

#include <vector>

namespace vxlsim {

std::string ModemResultText(ModemResult result)
{
    switch (result) {
    case ModemResult::Connect:
        return "\r\nCONNECT\r\n";
    case ModemResult::Busy:
        return "\r\nBUSY\r\n";
    case ModemResult::NoCarrier:
        return "\r\nNO CARRIER\r\n";
    case ModemResult::Silent:
        break;
    }
    return {};
}

void AnswerDial(Simulator& sim, const std::string& number, ModemResult result, milliseconds dialTime)
{
    const std::string dial = "ATDT" + number;
    std::vector<ReplyChunk> reply;
    // While the controller echoes, its echo already carries the dial command.
    if (!sim.echo())
        reply.push_back({ dial + "\r\n", milliseconds(0) });
    // Silent adds no result, so the reply holds at most the echoed dial command, and nothing while
    // the controller echoes.
    if (result != ModemResult::Silent)
        reply.push_back({ ModemResultText(result), dialTime });
    sim.script(dial, std::move(reply));
}

} // namespace vxlsim
