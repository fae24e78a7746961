/*
 * Ties the axis-move functions and dialogs to the registries, so that an updater or loader is
 * found by its id and a dialog by its form name.
 */
#include "instructions/motion/dialogs/AxisMoveKinds.h"

#include "instructions/motion/AxisMoveUpdaters.h"
#include "instructions/motion/dialogs/AxisMoveLoaders.h"
#include "instructions/common/KindRegistration.h"
#include "instructions/motion/dialogs/frmProgMotCM.h"
#include "instructions/motion/dialogs/frmProgMotHom.h"
#include "instructions/motion/dialogs/frmProgMotJog.h"
#include "instructions/motion/dialogs/frmProgMotPara.h"
#include "program/model/KindRegistry.h"

void RegisterAxisMoves(KindRegistry& kinds)
{
    // Updaters are registered as plain function pointers, while the loaders below pass through the
    // loader template, which takes the function as a template argument.
    kinds.registerUpdater(UpdaterId::UpdateProgMotHM, &UpdateProgMotHM);
    kinds.registerUpdater(UpdaterId::UpdateProgMotParam, &UpdateProgMotParam);
    kinds.registerUpdater(UpdaterId::UpdateProgMotJog, &UpdateProgMotJog);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCM, &UpdateProgMotCM);
    kinds.registerLoader(LoaderId::LoadProgMotHM, loader<&LoadProgMotHM>());
    kinds.registerLoader(LoaderId::LoadProgMotPm, loader<&LoadProgMotPm>());
    kinds.registerLoader(LoaderId::LoadProgMotJog, loader<&LoadProgMotJog>());
    kinds.registerLoader(LoaderId::LoadProgMotCM, loader<&LoadProgMotCM>());
    // Name and class are given separately, and the compiler does not check that they match; a
    // renamed form needs both changed.
    RegisterWindow(QStringLiteral("frmProgMotHom"), fromPalette<frmProgMotHom>());
    RegisterWindow(QStringLiteral("frmProgMotPara"), fromPalette<frmProgMotPara>());
    RegisterWindow(QStringLiteral("frmProgMotJog"), fromPalette<frmProgMotJog>());
    RegisterWindow(QStringLiteral("frmProgMotCM"), fromPalette<frmProgMotCM>());
}
