#include "core/state/AppState.h"

QString SerialSettings::settingsText() const
{
    return SerBaud + "," + SerParity + "," + SerDataBits + "," + SerStopBits;
}

AppState& App()
{
    static AppState state;
    return state;
}
