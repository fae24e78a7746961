#pragma once
// The rules of a set-up scale box. Every reader of the set-up table divides by
// the scales, so a box is taken only when its leading number is above 0, and
// the controller gets that number, not the box's text.
#include "setup/AxisSetup.h"

#include <QString>

#include <optional>

// The largest scale: the controller's counts are 32-bit, and a count per unit
// beyond them leaves no room for a single unit.
inline constexpr double MaxScale = 2147483647;

// True when a scale is above 0 and at most MaxScale.
bool ScaleInRange(double scale);

// The scale a box holds: its leading number, when that is in range.
std::optional<float> ScaleFromBox(const QString& text);

// True when the whole text (blanks around it allowed) is a number in the
// scale range: the offline pages keep the last such text in the profile file.
bool IsWholePositiveNumber(const QString& text);

// A committed scale as a command writes it: plain decimal, at most 7
// significant digits, never exponent form ("SFX=" + this).
QString ScaleNumberText(float scale);

// "Scale of axis X must be a number greater than 0 !!!", for axis 0 to 3.
QString ScaleRefusedMessage(int axis);

// The first axis in use whose box gives no scale, if any.
std::optional<int> FirstRefusedScaleAxis(const PerAxis<QString>& boxTexts, int maxAxisIndex);
