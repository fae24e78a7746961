/*
 * Turns a status mnemonic and its operands into reply text worked out from the controller state.
 * The result has three forms: no value when none of these commands matches, "?" when the operands
 * are refused, and otherwise text ending in ":". Queries only read the numbers map and put a
 * default in place of a missing name. An OP write is the one path that changes the state.
 */
#include "sim/StatusCommands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vxlsim {

namespace {

const std::string kAxes = "XYZW";

double valueOf(const ControllerState& state, const std::string& name, double fallback)
{
    const auto found = state.numbers.find(name);
    return found == state.numbers.end() ? fallback : found->second;
}

// Whole numbers as the controller tells counts and bit patterns (" 252",
// "-1000"); anything else with four decimals.
std::string numberText(double value)
{
    value += 0.0;  // no "-0"
    // NaN differs from its own floor and infinity exceeds the bound, so both go to ValueText().
    // Below 1e15 a number needs at most 15 digits and a sign or blank, which fits the buffer.
    if (value != std::floor(value) || std::fabs(value) >= 1e15)
        return ValueText(value);
    char text[32];
    std::snprintf(text, sizeof text, value < 0 ? "%.0f" : " %.0f", value);
    return text;
}

std::string line(const std::string& values)
{
    return values + "\r\n:";
}

// The axes a per-axis query names: every axis of the controller when no
// letter follows the mnemonic; nothing when a letter is not an axis.
std::optional<std::string> queriedAxes(const ControllerState& state, const std::string& operands)
{
    const std::string all = kAxes.substr(0, static_cast<std::size_t>(AxisCountOf(state)));
    if (operands.empty())
        return all;
    // Letters are kept in the order asked and may repeat, so "YX" replies with Y first. A blank or
    // comma is refused like an unknown letter.
    for (const char c : operands)
        if (all.find(c) == std::string::npos)
            return std::nullopt;
    return operands;
}

std::string perAxis(const ControllerState& state, const std::string& prefix,
                    const std::string& operands)
{
    const std::optional<std::string> axes = queriedAxes(state, operands);
    if (!axes)
        return "?";
    std::string values;
    for (const char axis : *axes)
        values += (values.empty() ? "" : ",") + numberText(valueOf(state, prefix + axis, 0));
    return line(values);
}

std::string inputs(const ControllerState& state, const std::string& operands)
{
    if (!operands.empty() && operands != "0")
        return "?";
    return line(numberText(valueOf(state, "_TI0", 255)));
}

std::string outputs(ControllerState& state, const std::string& operands)
{
    if (operands == "?")
        return line(numberText(valueOf(state, "_OP0", 0)));
    char* end = nullptr;
    const long value = std::strtol(operands.c_str(), &end, 10);
    // The empty test is needed because strtol() gives 0 with nothing left over for an empty text.
    // "12a" fails on the leftover "a", and a number too large for long is clamped and fails the
    // range. A refused write leaves the output byte as it was.
    if (operands.empty() || *end != '\0' || value < 0 || value > 255)
        return "?";
    state.numbers["_OP0"] = static_cast<double>(value);
    return ":";
}

} // namespace

int AxisCountOf(const ControllerState& state)
{
    const auto at = state.version.find("15");
    if (at == std::string::npos || at + 2 >= state.version.size())
        return 4;
    // "VXL1540" has "15" at index 3, so the digit is the "4" at index 5. Digits outside 1 to 4
    // count as four axes, which keeps the result a valid length for kAxes.
    const char digit = state.version[at + 2];
    return digit >= '1' && digit <= '4' ? digit - '0' : 4;
}

std::optional<std::string> StatusCommand(ControllerState& state, const std::string& mnemonic,
                                         const std::string& operands)
{
    if (mnemonic == "TP")
        return perAxis(state, "_TP", operands);
    if (mnemonic == "RP")
        return perAxis(state, "_RP", operands);
    if (mnemonic == "TS")
        return perAxis(state, "_TS", operands);
    // The moving model's following error.
    if (mnemonic == "TE" && state.model == Model::Moving)
        return perAxis(state, "_TE", operands);
    if (mnemonic == "TI")
        return inputs(state, operands);
    if (mnemonic == "OP")
        return outputs(state, operands);
    // TE also ends here when the model is not the moving one.
    return std::nullopt;
}

} // namespace vxlsim
