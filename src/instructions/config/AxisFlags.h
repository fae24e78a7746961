#pragma once
// The one-flag-per-axis list of the motor-off-on-error and dual-loop
// statements: "1" for an axis switched on, "0" for the others, joined by ",".
#include <QString>

#include <array>

namespace AxisFlags {

using Ticked = std::array<bool, 4>;

// The flags of axes 0 to `maxAxis`.
QString List(const Ticked& ticked, int maxAxis);

}  // namespace AxisFlags
