#include "setup/AxisSetup.h"

AxisSetupTable& AxisSetup()
{
    static AxisSetupTable table;
    return table;
}
