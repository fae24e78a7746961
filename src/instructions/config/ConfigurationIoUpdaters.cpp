/*
 * Ties updater ids to the functions that rebuild code for the input, output, communication and
 * related statements. The registry receives plain function addresses; an updater such as
 * UpdateProgCfgCC is given the model and a row number, reads that row and stores the code made
 * from it. The user set-up adds a registration of its own at the end.
 */
#include "instructions/config/ConfigurationIoUpdaters.h"

#include "instructions/config/AnalogFeedback.h"
#include "instructions/config/ArmLatch.h"
#include "instructions/config/Communication.h"
#include "instructions/config/DedicatedInputs.h"
#include "instructions/config/ExtendedIoConfig.h"
#include "instructions/config/OutputStatement.h"
#include "instructions/config/RecordData.h"
#include "instructions/config/StepperPulse.h"
#include "instructions/config/UserSetup.h"
#include "program/model/KindRegistry.h"

// Updaters such as UpdateProgCfgCC and UpdateProgCfgCI have the same signature, so a swapped pair
// would still compile and rows would be read by the wrong function. Keep each id beside the
// function of the same name.
void RegisterConfigurationIoUpdaters(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgCfgAF, &UpdateProgCfgAF);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgAL, &UpdateProgCfgAL);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgEIO, &UpdateProgCfgEIO);
    kinds.registerUpdater(UpdaterId::UpdateProgIOSW, &UpdateProgIOSW);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgCN, &UpdateProgCfgCN);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgOP, &UpdateProgCfgOP);
    kinds.registerUpdater(UpdaterId::UpdateProgIOOP, &UpdateProgIOOP);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgCC, &UpdateProgCfgCC);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgCI, &UpdateProgCfgCI);
    kinds.registerUpdater(UpdaterId::UpdateUserSetUpSet, &UpdateUserSetUpSet);
    kinds.registerUpdater(UpdaterId::NewUpdateProgCfgRC, &NewUpdateProgCfgRC);
    kinds.registerUpdater(UpdaterId::UpdateProgCfgRC, &UpdateProgCfgRC);
    UserSetup::RegisterRebuildStart(kinds);
}
