/*
 * Turns gains into scroll bar positions and texts and back by one table of rows, whose divisor is
 * the number of bar positions per unit of gain; a row number outside the table is taken as its
 * nearest end.
 */
#include "tune/rules/GainBars.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <algorithm>

namespace {

const GainBar Bars[GainRowCount] = {
    {"KP", 32764, 4, 64, 32, "###0.0##"},
    {"KI", 32766, 2, 64, 16, "###0.0##"},
    {"KD", 32767, 1, 64, 8, "###0.0##"},
    {"FV", 255, 1, 5, 1, "###0"},
    {"FA", 4097, 1, 10, 1, "###0"},
};

double scaled(int row, double gain)
{
    return Basic::RoundHalfEven(gain * GainBarOf(row).divisor);
}

} // namespace

const GainBar& GainBarOf(int row)
{
    return Bars[std::clamp(row, 0, GainRowCount - 1)];
}

QString GainText(int row, double gain)
{
    return Basic::Format(gain, GainBarOf(row).format);
}

QString GainBarText(int row, int barValue)
{
    return GainText(row, double(barValue) / GainBarOf(row).divisor);
}

int GainBarValue(int row, double gain)
{
    return int(std::clamp(scaled(row, gain), 0.0, double(GainBarOf(row).maximum)));
}

bool GainOnBar(int row, double gain)
{
    // Rounding comes before the range test, so KP 1023.88 times 32 is 32764.16, becomes 32764 and
    // still lies on the bar.
    const double value = scaled(row, gain);
    return value >= 0 && value <= GainBarOf(row).maximum;
}
