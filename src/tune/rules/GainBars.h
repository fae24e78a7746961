#pragma once
// The gain rows of tuning: KP, KI, KD, velocity and acceleration
// feedforward, each with its scroll bar's range and steps, the divisor from
// bar value to gain, and the gain's text format.
#include <QString>

inline constexpr int GainRowCount = 5;
// Automatic tuning shows the first three.
inline constexpr int PidRowCount = 3;

struct GainBar {
    const char* mnemonic;  // "KP", "KI", "KD", "FV", "FA"
    int maximum;
    int smallStep;
    int largeStep;
    int divisor;
    const char* format;    // "###0.0##" or "###0"
};

const GainBar& GainBarOf(int row);

// The text of a gain in its row's format ("6.0", "0.188", "10").
QString GainText(int row, double gain);
// The text the bar's value shows: the value over the divisor.
QString GainBarText(int row, int barValue);
// The bar's value for a gain: the gain times the divisor to the nearest
// whole number (halves to even), at the nearest end of the bar when outside.
int GainBarValue(int row, double gain);
// Whether the gain lies on the bar.
bool GainOnBar(int row, double gain);
