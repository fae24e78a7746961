#include "instructions/motion/dialogs/AxisMoveKinds.h"

#include "instructions/motion/AxisMoveUpdaters.h"
#include "instructions/motion/dialogs/AxisMoveLoaders.h"
#include "instructions/motion/dialogs/KindRegistration.h"
#include "instructions/motion/dialogs/frmProgMotPara.h"
#include "program/model/KindRegistry.h"

void RegisterAxisMoves(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgMotParam, &UpdateProgMotParam);
    kinds.registerLoader(LoaderId::LoadProgMotPm, loader<&LoadProgMotPm>());
    RegisterWindow(QStringLiteral("frmProgMotPara"), fromPalette<frmProgMotPara>());
}
