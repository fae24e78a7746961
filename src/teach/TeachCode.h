#pragma once
// The controller code both teach windows make from the step table: one
// command a line, each ended by CR LF, no header and no end command. The
// mouse window's code drives lines and arcs on up to four axes; the joystick
// window's X-Y segments only. Generation keeps a position of its own, so it
// never moves the window's running position.
#include "teach/TeachState.h"

#include <QString>

#include <array>
#include <optional>

struct TeachCodeInput {
    const TeachStep* steps = nullptr;
    int count = 0;
    std::array<float, 4> setupScale{};
    int maxAxisIndex = 0;
};

TeachCodeInput CodeInputOf(const TeachState& teach, const std::array<float, 4>& setupScale, int maxAxisIndex);

// Nothing for an empty table.
std::optional<QString> MouseTeachCode(const TeachCodeInput& input);
std::optional<QString> JoystickTeachCode(const TeachCodeInput& input);

// The lines of a wait or an output step, shared by the code and the replay:
// "AI " + the signed input, or "WT" + the time; "SB n", "CB n", "OP v" or
// nothing for another value. Without CR LF.
QString WaitLine(const TeachStep& step);
QString OutputLine(int16_t output);

// The message of an empty table.
QString NoMotionSegmentText();
