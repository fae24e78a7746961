/*
 * Builds the serial settings text and gives access to the run's AppState.
 */
#include "core/state/AppState.h"

#include "core/state/RunState.h"

QString SerialSettings::settingsText() const
{
    return SerBaud + "," + SerParity + "," + SerDataBits + "," + SerStopBits;
}

AppState& App()
{
    return RunStateOf<AppState>();
}
