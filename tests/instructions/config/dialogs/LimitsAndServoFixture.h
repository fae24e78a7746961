#pragma once
// The dialog fixture's palette groups of the limit and servo statements.
#include "ConfigDialogFixture.h"

inline constexpr int ServoGroup = 5;
inline constexpr int LimitsGroup = 6;
