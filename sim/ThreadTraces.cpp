/*
 * Replaces a thread's trace and rewinds its step in one change, and copies out the burned program
 * under the mutex.
 */
#include "sim/Simulator.h"

namespace vxlsim {

void Simulator::setThreadTrace(int thread, std::vector<int> lines)
{
    change([&](ControllerState& s) {
        s.threadTrace.at(thread) = std::move(lines);
        s.traceStep.at(thread) = 0;
    });
}

std::string Simulator::burnedProgram() const
{
    std::lock_guard lock(mutex_);
    return state_.eeprom;
}

} // namespace vxlsim
