#pragma once
// The joystick window's playback of the step table: X and Y only, each
// straight entry made as one vector segment whose length the controller
// confirms before it is begun; arcs are refused. It reads the actual X and
// Y position when a run starts at the first entry. It needs the controller.
#include "teach/MouseReplay.h"

#include <array>
#include <cstdint>

struct JoystickAxes {
    std::array<float, 4> setupScale{};
    std::array<int16_t, 4> motorType{};
    int maxAxisIndex = 0;
};

ReplayEnd ReplayJoystickSteps(TeachLink& link, ReplaySink& sink, std::array<double, 4>& running,
                              const JoystickAxes& axes, const TeachStep* steps, int first, int last);
