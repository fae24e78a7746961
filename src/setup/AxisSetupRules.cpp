/*
 * Turns controller values into set-up columns and back with functions that hold no state, while
 * UpdateUnitFactor and ClearOtherKindSettings write straight into the shared table. An empty
 * result means the caller keeps the value it already had.
 */
#include "setup/AxisSetupRules.h"

#include "setup/AxisSetup.h"

#include <cmath>
#include <cstdlib>

bool IsServoAtConnect(int16_t motorType)
{
    return std::abs(motorType) == 1;
}

std::optional<uint8_t> SmoothFromIT(double v)
{
    if (v <= 0)
        return uint8_t{0};
    if (v > 1)
        return std::nullopt;
    // An IT of 0.5 gives 128, which ITFromSmooth turns back into 0.5; an IT of 1 gives 0.
    return static_cast<uint8_t>(std::floor(256.0 * (1.0 - v)));
}

double ITFromSmooth(uint8_t s)
{
    return (256.0 - s) / 256.0;
}

std::optional<EncoderTypes> EncodersFromCE(double v)
{
    if (v > 15)
        return std::nullopt;
    // The multiple of 4 goes to the auxiliary type and the rest to the main one: 9 splits into 8
    // and 1.
    const int16_t aux = v < 4 ? 0 : v < 8 ? 4 : v < 12 ? 8 : 12;
    return EncoderTypes{v - aux, aux};
}

std::optional<double> UnitFactorBetween(int16_t previousCode, int16_t newCode)
{
    // Rows: previous unit, columns: new unit; inch, foot, mm, cm.
    static const double factors[4][4] = {
        {1.0, 1.0 / 12, 25.4, 2.54},
        {12.0, 1.0, 12 * 25.4, 30.48},
        {1 / 25.4, 1 / 304.8, 1.0, 0.1},
        {1 / 2.54, 1 / 30.48, 10.0, 1.0},
    };
    if (previousCode == newCode || previousCode < 0 || previousCode > 3 || newCode < 0 || newCode > 3)
        return std::nullopt;
    return factors[previousCode][newCode];
}

void UpdateUnitFactor(int axis, int16_t newCode)
{
    AxisSetupTable& t = AxisSetup();
    // The previous code is read but not moved on here, so a second choice is still measured from
    // the same unit.
    if (const auto factor = UnitFactorBetween(t.PrevAxisUnitCode.at(axis), newCode))
        t.AxisUnitFactor.at(axis) = *factor;
}

void ClearOtherKindSettings(int axis, bool servoChosen)
{
    AxisSetupTable& t = AxisSetup();
    if (servoChosen) {
        t.AxisKS.at(axis) = 0.0;
        return;
    }
    // The optional columns become a set 0 rather than unset, so they count as present afterwards.
    t.AxisKP.at(axis) = 0.0;
    t.AxisKI.at(axis) = 0.0;
    t.AxisKD.at(axis) = 0;
    t.AxisGN.at(axis) = 0.0;
    t.AxisFV.at(axis) = 0.0;
    t.AxisFA.at(axis) = 0;
    t.AxisSmooth.at(axis) = 0;
    t.AxisEncoder.at(axis) = 0.0;
    t.AxisAuxEncoder.at(axis) = 0;
}
