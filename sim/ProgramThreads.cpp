/*
 * Steps simulated program threads through their lines by polls of the tool, and burns the program
 * into the simulated EEPROM. StartThread() sets the position that ReadThreadLine() then advances.
 */
#include "sim/ProgramThreads.h"

#include "sim/CommandTable.h"

namespace vxlsim {

void StartThread(ControllerState& state, int thread)
{
    const std::vector<int>& trace = state.threadTrace[thread];
    if (!trace.empty()) {
        state.threadLine[thread] = trace.front();
        // The first entry is already the current line, so the next step is entry 1.
        state.traceStep[thread] = 1;
    } else if (state.threadLine[thread] <= 0) {
        state.threadLine[thread] = 1;
    }
}

int ReadThreadLine(ControllerState& state, int thread)
{
    const int line = state.threadLine[thread];
    const std::vector<int>& trace = state.threadTrace[thread];
    std::size_t& step = state.traceStep[thread];
    // After a start, the trace {1, 2, -1} reads as 1, 2, -1. Testing for -1 first keeps a stopped
    // thread from being revived by the rest of its trace.
    if (line != -1 && step < trace.size())
        state.threadLine[thread] = trace[step++];
    return line;
}

// "BP" keeps the program in memory through a power cycle.
std::string CommandTable::burn(const std::string&, const std::string&)
{
    state_.eeprom = state_.program;
    return ":";
}

} // namespace vxlsim
