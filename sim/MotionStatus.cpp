/*
 * Imitates motion by counting polls instead of time. NoteMotion() loads "_MOVELEFT" or stores the
 * length of a segment, and PolledValue() reads these back, using up one poll each time a motion
 * operand is asked for. All of it lives in the numbers of the controller state, so a test can set
 * it like any other variable.
 */
#include "sim/MotionStatus.h"

#include "sim/Recording.h"

#include <cmath>
#include <cstdlib>

namespace vxlsim {

namespace {

double numberOf(const ControllerState& state, const std::string& name, double fallback)
{
    const auto found = state.numbers.find(name);
    return found == state.numbers.end() ? fallback : found->second;
}

bool isMotionOperand(const std::string& operand)
{
    return operand == "_BGX+_BGY+_BGZ+_BGW" || operand == "_BGX" || operand == "_BGS";
}

} // namespace

void NoteMotion(ControllerState& state, const std::string& mnemonic, const std::string& operands)
{
    if (mnemonic == "BG") {
        state.numbers["_MOVELEFT"] = numberOf(state, "_MOVEPOLLS", 0);
    } else if (mnemonic == "ST") {
        state.numbers["_MOVELEFT"] = 0;
    } else if (mnemonic == "VP") {
        // "3,4" stores 5 in "_VE"; without a comma the earlier length stays.
        const auto comma = operands.find(',');
        if (comma == std::string::npos)
            return;
        const double dx = std::strtod(operands.substr(0, comma).c_str(), nullptr);
        const double dy = std::strtod(operands.substr(comma + 1).c_str(), nullptr);
        state.numbers["_VE"] = std::sqrt(dx * dx + dy * dy);
    }
}

std::optional<double> PolledValue(ControllerState& state, const std::string& operand)
{
    // The moving model publishes its own motion values: the assignment reads
    // them as variables, and an input reads as its level.
    if (state.model == Model::Moving) {
        // Only a single digit fits this form. Here a set bit reads as 1, the reverse of the branch
        // further down.
        if (operand.rfind("@IN[", 0) == 0 && operand.size() == 6 && operand[5] == ']')
            return InputHigh(state, operand[4] - '0') ? 1 : 0;
        return std::nullopt;
    }
    if (isMotionOperand(operand)) {
        const double left = numberOf(state, "_MOVELEFT", 0);
        // With "_MOVEPOLLS" at 2 the polls give 1, 1, 0. A negative count is not lowered, so it
        // stays nonzero and keeps answering 1.
        if (left > 0)
            state.numbers["_MOVELEFT"] = left - 1;
        return left != 0 ? 1 : 0;
    }
    if (operand.rfind("@IN[", 0) == 0 && operand.size() == 6 && operand[5] == ']') {
        const int input = operand[4] - '0';
        if (input < 1 || input > 8)
            return std::nullopt;
        // Without "_TI0" the byte is 255, so each input reads 0. With 251, bit 2 is clear and
        // "@IN[3]" gives 1.
        const int byte = int(numberOf(state, "_TI0", 255));
        return (byte >> (input - 1)) & 1 ? 0 : 1;
    }
    if (operand == "_VE")
        return numberOf(state, "_VE", 0);
    return std::nullopt;
}

} // namespace vxlsim
