/*
 * Maps scroll positions to user values and back; each way to a position ends in onBar, so any
 * value yields a position from 0 to JogBarMax.
 */
#include "jog/rules/JogBars.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// A whole number of positions, held within the bar; NaN counts as 0.
int onBar(double position)
{
    // Converting NaN to int is undefined, and the clamp cannot be relied on to remove it.
    if (std::isnan(position))
        return 0;
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(JogBarMax)));
}

double wholePart(double value)
{
    return Basic::WholeCount(value, Basic::WholeRule::Down, Basic::Operands::Single);
}

} // namespace

float InvertedValue(int position, float factor)
{
    return static_cast<float>(JogBarMax - position) / factor;
}

int InvertedPosition(double value, float factor)
{
    // With factor 1.279961 a value of 100 gives 127.996, whole part 127, position 32640.
    return onBar(JogBarMax - wholePart(value * factor));
}

float PlainValue(int position, float factor)
{
    return static_cast<float>(position) / factor;
}

int PlainLoadPosition(double value, float factor)
{
    return onBar(wholePart(value * factor));
}

int PlainTypedPosition(double value, float factor)
{
    return onBar(Basic::RoundHalfEven(value * factor));
}

QString JogBoxText(double value)
{
    return Basic::Format(value, "###0.0#");
}
