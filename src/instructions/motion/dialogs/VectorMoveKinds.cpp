/*
 * Registers the three vector moves: their updaters and loaders with the KindRegistry and their
 * dialogs with the window registry. The updater and loader of a statement are keyed by separate
 * ids, so a new statement needs an entry in each group.
 */
#include "instructions/motion/dialogs/VectorMoveKinds.h"

#include "instructions/motion/VectorMoveUpdaters.h"
#include "instructions/common/KindRegistration.h"
#include "instructions/motion/dialogs/VectorMoveLoaders.h"
#include "instructions/motion/dialogs/frmProgMotCir.h"
#include "instructions/motion/dialogs/frmProgMotLI.h"
#include "instructions/motion/dialogs/frmProgMotTN.h"
#include "program/model/KindRegistry.h"

void RegisterVectorMoves(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgMotLI, &UpdateProgMotLI);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCir, &UpdateProgMotCir);
    kinds.registerUpdater(UpdaterId::UpdateProgMotTN, &UpdateProgMotTN);
    // `loader<>` adapts functions that take the model and the row text, whereas the updaters above
    // are passed as they are.
    kinds.registerLoader(LoaderId::LoadProgMotLI, loader<&LoadProgMotLI>());
    kinds.registerLoader(LoaderId::LoadProgMotCir, loader<&LoadProgMotCir>());
    kinds.registerLoader(LoaderId::LoadProgMotTN, loader<&LoadProgMotTN>());
    RegisterWindow(QStringLiteral("frmProgMotLI"), fromPalette<frmProgMotLI>());
    RegisterWindow(QStringLiteral("frmProgMotCir"), fromPalette<frmProgMotCir>());
    RegisterWindow(QStringLiteral("frmProgMotTN"), fromPalette<frmProgMotTN>());
}
