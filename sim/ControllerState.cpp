/*
 * Builds the controller's power-up variables and formats numbers the way its replies show them,
 * with the sign's column kept for non-negative values.
 */
#include "sim/ControllerState.h"

#include <cstdio>

namespace vxlsim {

ControllerState DefaultControllerState()
{
    ControllerState state;
    const std::string axes = "XYZW";
    const std::string units = "xyzw";
    // Names are a prefix plus the axis letter, upper case except for UNIT and USTRG: the first
    // pass writes "SFX" but "UNITx".
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const std::string a(1, axes[i]);
        const std::string u(1, units[i]);
        state.numbers["SF" + a] = 1000;
        state.numbers["UNIT" + u] = 0;
        state.strings["USTRG" + u] = "";
        state.numbers["MT" + a] = 1;
        state.numbers["IT" + a] = 1;
        state.numbers["KP" + a] = 6;
        state.numbers["KI" + a] = 0;
        state.numbers["KD" + a] = 64;
        state.numbers["CE" + a] = 0;
        state.numbers["FV" + a] = 0;
        state.numbers["FA" + a] = 0;
        state.numbers["KS" + a] = 2;
        state.numbers["GN" + a] = 0;
        state.numbers["SP" + a] = 25000;
        state.numbers["AC" + a] = 256000;
        state.numbers["DC" + a] = 256000;
    }
    state.numbers["SFV"] = 1000;
    state.numbers["VS"] = 8192;
    state.numbers["VA"] = 256000;
    state.numbers["VD"] = 256000;
    state.numbers["LINE"] = 0;
    return state;
}

std::string ValueText(double value)
{
    char text[64];
    // The minus sign takes the place of the blank, so 2.5 gives " 2.5000" and -2.5 gives
    // "-2.5000", equally long.
    std::snprintf(text, sizeof text, value < 0 ? "%.4f" : " %.4f", value);
    return text;
}

std::string ValueReply(double value)
{
    return ValueText(value) + "\r\n:";
}

} // namespace vxlsim
