#pragma once
// The set-up download: the commands that send the set-up table to the
// controller, in the controller's order. The scales are the committed ones
// (SetupScale), the motor types those the configure page's labels gave.
#include "setup/AxisSetup.h"

#include <QStringList>

// The axis the vector scale follows: the smallest committed scale of the axes
// in use, X keeping a tie with Y, while Z and W win a tie with an earlier axis.
int VectorScaleAxis(const PerAxis<float>& scales, int maxAxisIndex);

// "EO 0", the scales, units and unit names, "SFV=", "MT" with all four rows,
// then per axis in use the stepper smoothing or the servo settings. A KI, FV
// or KS that is unset is left out (the controller refuses an empty operand);
// an unset KP goes as 0 and an unset main encoder counts 0 in CE.
QStringList SetupDownloadCommands(const AxisSetupTable& table, int maxAxisIndex);
