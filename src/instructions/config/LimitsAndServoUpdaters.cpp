/*
 * Connects the updater ids of the limit and servo statements to the functions that rebuild them,
 * so that a rebuild can be chosen through the registry instead of by a direct call.
 */
#include "instructions/config/LimitsAndServoUpdaters.h"

#include "instructions/config/DualLoop.h"
#include "instructions/config/Feedforward.h"
#include "instructions/config/FollowingError.h"
#include "instructions/config/LoopRate.h"
#include "instructions/config/MotorOffOnError.h"
#include "instructions/config/PidGains.h"
#include "instructions/config/PositionLimit.h"
#include "instructions/config/ServoOffset.h"
#include "instructions/config/VoltageLimit.h"
#include "program/model/KindRegistry.h"

// The registry passed in receives plain function pointers, so each updater must keep the signature
// registerUpdater expects. An updater added to this group needs its own line here, with the
// matching id, to be reachable by that id.
void RegisterLimitsAndServoUpdaters(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgLmtER, &UpdateProgLmtER);
    kinds.registerUpdater(UpdaterId::UpdateProgLmtIL, &UpdateProgLmtIL);
    kinds.registerUpdater(UpdaterId::UpdateProgLmtTL, &UpdateProgLmtTL);
    kinds.registerUpdater(UpdaterId::UpdateProgLmtPL, &UpdateProgLmtPL);
    kinds.registerUpdater(UpdaterId::UpdateProgLmtOE, &UpdateProgLmtOE);
    kinds.registerUpdater(UpdaterId::UpdateProgServoDV, &UpdateProgServoDV);
    kinds.registerUpdater(UpdaterId::UpdateProgServoLR, &UpdateProgServoLR);
    kinds.registerUpdater(UpdaterId::UpdateProgServoFF, &UpdateProgServoFF);
    kinds.registerUpdater(UpdaterId::UpdateProgServoOF, &UpdateProgServoOF);
    kinds.registerUpdater(UpdaterId::UpdateProgServoPID, &UpdateProgServoPID);
}
