/*
 * Enters the updaters of the motor, encoder, position, variable and controller statements in the
 * registry, one function address per id. Nothing is rebuilt here; the call only fills the table
 * passed in.
 */
#include "instructions/config/ConfigurationUpdaters.h"

#include "instructions/config/AccelDecel.h"
#include "instructions/config/DefinePosition.h"
#include "instructions/config/DriveEnable.h"
#include "instructions/config/EncoderConfig.h"
#include "instructions/config/MotorType.h"
#include "instructions/config/PositionFormat.h"
#include "instructions/config/ResetController.h"
#include "instructions/config/VariableArray.h"
#include "instructions/config/WriteEeprom.h"
#include "program/model/KindRegistry.h"

// Each id must stay paired with the function of its name. The compiler cannot tell apart functions
// that share a signature, so a mix-up would show only in the code produced.
void RegisterConfigurationUpdaters(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgCfgROM, &UpdateProgCfgROM);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgPF, &UpdateProgCfgPF);
    // One updater covers both acceleration and deceleration, as they share a row.
    kinds.registerUpdater(UpdaterId::UpdateProgCfgADC, &UpdateProgCfgADC);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgMT, &UpdateProgCfgMT);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgDv, &UpdateProgCfgDv);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgDp, &UpdateProgCfgDp);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgENC, &UpdateProgCfgENC);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgVF, &UpdateProgCfgVF);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgReC, &UpdateProgCfgReC);
}
