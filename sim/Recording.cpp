/*
 * Plays the recording program by reading its trigger out of the program text and following the
 * clock. StartRecording() arms the trigger and the end time, UpdateRecording() moves the run on
 * whenever it is called, and Recording() only looks at the result. recordThread is negative when
 * no run is active, and recordInput is nonzero while an input is still awaited. The upload reply
 * and the simulator's setters for this area are here too.
 */
#include "sim/Recording.h"

#include "sim/CommandTable.h"
#include "sim/ModelPrograms.h"
#include "sim/ProgramThreads.h"
#include "sim/Simulator.h"

#include <cstdio>
#include <cstdlib>

namespace vxlsim {

namespace {

long numberAfter(const std::string& text, std::size_t at)
{
    return std::strtol(text.c_str() + at, nullptr, 10);
}

std::string valueLine(double value)
{
    // Six significant digits are kept, so 1234567 prints as 1.23457e+06.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

bool InputHigh(const ControllerState& state, int input)
{
    const auto found = state.numbers.find("_TI0");
    const int bits = found == state.numbers.end() ? 255 : static_cast<int>(found->second);
    // Input 1 is the lowest bit: with 251, input 3 is low and the others are high. Numbers outside
    // 1 to 8 read as low, and the range test comes first so that the shift is never negative.
    return input >= 1 && input <= 8 && (bits >> (input - 1) & 1) != 0;
}

std::string RecordSection(const std::string& program)
{
    const auto start = program.find("#REC");
    if (start == std::string::npos)
        return {};
    // The search begins at the label, so an earlier routine's "EN" does not end the section.
    // Without a closing "EN" the section runs to the end of the program.
    const auto end = program.find("\nEN", start);
    return program.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

RecordTrigger TriggerOf(ControllerState& state, const std::string& section)
{
    RecordTrigger trigger;
    if (const auto in = section.find("@IN["); in != std::string::npos) {
        trigger.input = static_cast<int>(numberAfter(section, in + 4));
        const auto close = section.find(']', in);
        // "@IN[3]<1" gives input 3 and a trigger on high; any other text after the bracket gives a
        // trigger on low.
        trigger.onHigh = close != std::string::npos && section.compare(close + 1, 2, "<1") == 0;
    }
    // The program clears the flag before its input wait; a tool that asks for
    // it after another trigger finds it too.
    if (trigger.input != 0 || state.numbers.count("RC_FLG") == 0)
        state.numbers["RC_FLG"] = 0;
    if (const auto wt = section.find("\nWT "); wt != std::string::npos)
        trigger.waitMs = numberAfter(section, wt + 4);
    return trigger;
}

void StartRecording(ControllerState& state, int thread)
{
    StartThread(state, thread);
    const RecordTrigger trigger = TriggerOf(state, RecordSection(state.program));
    state.recordThread = thread;
    state.recordInput = trigger.input;
    state.recordOnHigh = trigger.onHigh;
    // With a wait of 500 ms and a recording time of 1000 ms the run ends 1500 ms from now. For an
    // input trigger this value is provisional, since UpdateRecording() sets a new end when the
    // input fires.
    state.recordEnd = Clock::now() + milliseconds(trigger.waitMs) + state.recordingTime;
}

void UpdateRecording(ControllerState& state)
{
    if (state.recordThread < 0)
        return;
    // A stop from elsewhere puts the thread on -1, and the run has to be dropped before a late
    // trigger could still raise "RC_FLG".
    if (state.threadLine[state.recordThread] == -1) {
        state.recordThread = -1;
        return;
    }
    if (state.recordInput != 0) {
        if (InputHigh(state, state.recordInput) != state.recordOnHigh)
            return;
        // Zero marks the trigger as fired, so later changes of the input no longer matter and the
        // recording time counts from this moment.
        state.recordInput = 0;
        state.numbers["RC_FLG"] = 1;
        state.recordEnd = Clock::now() + state.recordingTime;
    }
    if (Clock::now() >= state.recordEnd) {
        // The thread stops together with the recording, so a tool polling its line sees the
        // program end.
        state.threadLine[state.recordThread] = -1;
        state.recordThread = -1;
    }
}

bool Recording(const ControllerState& state)
{
    if (state.model == Model::Moving)
        return ModelRecording(state);
    // A run without an input trigger counts as recording from its start, its "WT" time included.
    return state.recordThread >= 0 && state.recordInput == 0;
}

std::string UploadArray(const ControllerState& state, const std::string& operands)
{
    using Fault = ControllerState::UploadFault;
    if (state.uploadFault == Fault::LoneQuestion)
        return "?";
    // "RTPX[]" looks up "RTPX"; without a bracket the whole text is the name. An array that was
    // never set is answered with "?".
    const auto found = state.uploadValues.find(operands.substr(0, operands.find('[')));
    if (found == state.uploadValues.end())
        return "?";
    std::string reply;
    // The moving model records counts of any size: four decimals keep them whole.
    for (const double value : found->second)
        reply += (state.model == Model::Moving ? ValueText(value) : valueLine(value)) + state.uploadLineEnd;
    // The end mark comes before the prompt, and each can be left out by its own fault.
    if (state.uploadFault != Fault::NoEndMark)
        reply += '\x1a';
    if (state.uploadFault != Fault::NoPrompt)
        reply += ':';
    return reply;
}

std::string CommandTable::record(const std::string&, const std::string& operands)
{
    if (operands == "?")
        return ValueReply(Recording(state_) ? 1 : 0);
    return ":";
}

std::string CommandTable::uploadArray(const std::string&, const std::string& operands)
{
    return UploadArray(state_, operands);
}

void Simulator::setUploadValues(const std::string& array, std::vector<double> values)
{
    change([&](ControllerState& s) { s.uploadValues[array] = std::move(values); });
}

void Simulator::setUploadLineEnd(const std::string& lineEnd)
{
    change([&](ControllerState& s) { s.uploadLineEnd = lineEnd; });
}

void Simulator::setUploadFault(ControllerState::UploadFault fault)
{
    change([&](ControllerState& s) { s.uploadFault = fault; });
}

void Simulator::setRecordingTime(milliseconds time)
{
    change([&](ControllerState& s) { s.recordingTime = time; });
}

// Inputs count from 1. From the default 255, setting input 3 low clears the bit worth 4 and leaves
// 251; the other inputs keep their levels.
void Simulator::setInput(int input, bool high)
{
    change([&](ControllerState& s) {
        const auto found = s.numbers.find("_TI0");
        int bits = found == s.numbers.end() ? 255 : static_cast<int>(found->second);
        const int bit = 1 << (input - 1);
        bits = high ? bits | bit : bits & ~bit;
        s.numbers["_TI0"] = bits;
    });
}

} // namespace vxlsim
