#pragma once
// The acceleration and deceleration of each axis as the last "Accel and
// Decel" configuration statement of the run entered them: a number as typed,
// or an upper-cased name with its leading "@"; empty until such a statement
// is made. The motion dialogs prefill their boxes from them for a new
// statement.
#include <QString>

#include <array>

struct AccelDefaultsState {
    std::array<QString, 4> DefaultAccel;
    std::array<QString, 4> DefaultDecel;
};

AccelDefaultsState& AccelDefaults();
