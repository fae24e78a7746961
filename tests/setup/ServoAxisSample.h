#pragma once
// One servo axis X in cm with every servo setting given: the row the set-up
// download and its window tests send.
#include "setup/AxisSetup.h"

inline void GiveServoSettingsToX(AxisSetupTable& t)
{
    t.AxisUnitCode[0] = 3;
    t.AxisEncoder[0] = 2;
    t.AxisAuxEncoder[0] = 8;
    t.AxisKI[0] = 1.5;
    t.AxisFV[0] = 10;
    t.AxisFA[0] = 20;
    t.AxisSmooth[0] = 64;
    t.AxisKP[0] = 12;
    t.AxisKD[0] = 96;
}
