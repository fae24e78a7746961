#pragma once
// The conversions between the set-up table's columns and the controller's own
// values, kept in one place so that the connect sequence, the set-up pages and
// the set-up download agree.
#include <cstdint>
#include <optional>

// The connect sequence takes a motor type of 1 or -1 as a servo, anything else as a stepper.
bool IsServoAtConnect(int16_t motorType);

// Smoothing byte from the controller's IT value v: 0 when v is 0 or less, else the
// whole part of 256 x (1 - v). A v above 1 gives no value: the byte stays as it was.
std::optional<uint8_t> SmoothFromIT(double v);

// The controller's IT value for a smoothing byte s: (256 - s) / 256.
double ITFromSmooth(uint8_t s);

struct EncoderTypes {
    double main = 0;     // AxisEncoder, 0 to 3
    int16_t aux = 0;     // AxisAuxEncoder, 0, 4, 8 or 12
};

// Both encoder columns from the controller's CE value; above 15 gives no value
// (both columns stay as they were).
std::optional<EncoderTypes> EncodersFromCE(double v);

// The factor that turns a value in unit previousCode into unit newCode, for two
// different codes among inch, foot, mm and cm; otherwise no value (the axis'
// factor keeps what it had).
std::optional<double> UnitFactorBetween(int16_t previousCode, int16_t newCode);

// A unit chosen in the online set-up: sets the axis' unit factor when the rule
// above gives one.
void UpdateUnitFactor(int axis, int16_t newCode);

// A motor type chosen in the set-up clears the settings of the other kind: a
// servo clears the stepper smoothing, a stepper the servo gains, smoothing and
// encoder types.
void ClearOtherKindSettings(int axis, bool servoChosen);
