/*
 * Connects the flow condition statements to the rest of the program. Updaters and loaders go into
 * the given registry under their ids, while dialogs are registered by window name through
 * RegisterWindow. The names must match those passed to OpenWindow, as the operand picker's entry
 * does to reach the builder. Registration only stores functions; the picker's steps run when its
 * window is asked for.
 */
#include "instructions/flow/dialogs/FlowConditionKinds.h"

#include "instructions/flow/FlowConditionUpdaters.h"
#include "instructions/flow/dialogs/FlowConditionLoaders.h"
#include "instructions/flow/dialogs/frmCntlrPara.h"
#include "instructions/flow/dialogs/frmProgFlowClrScrn.h"
#include "instructions/flow/dialogs/frmProgFlowIN.h"
#include "instructions/flow/dialogs/frmProgFlowMG.h"
#include "instructions/flow/dialogs/frmProgFlowTpt.h"
#include "instructions/flow/dialogs/frmProgMath.h"
#include "instructions/common/KindRegistration.h"
#include "program/model/KindRegistry.h"

void RegisterFlowConditions(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgMath, &UpdateProgMath);
    kinds.registerLoader(LoaderId::LoadProgMath, loader<&LoadProgMath>());
    kinds.registerUpdater(UpdaterId::UpdateProgFlowTpt, &UpdateProgFlowTpt);
    // Registered without the loader<> wrapper because this loader also takes the line number,
    // which it needs to find the other row of a wait.
    kinds.registerLoader(LoaderId::LoadProgFlowTpt, &LoadProgFlowTpt);
    RegisterWindow(QStringLiteral("frmProgFlowTpt"), fromPalette<frmProgFlowTpt>());
    kinds.registerUpdater(UpdaterId::UpdateProgFlowMG, &UpdateProgFlowMG);
    kinds.registerLoader(LoaderId::LoadProgFlowMG, loader<&LoadProgFlowMG>());
    RegisterWindow(QStringLiteral("frmProgFlowMG"), fromPalette<frmProgFlowMG>());
    kinds.registerUpdater(UpdaterId::UpdateProgFlowClrScrn, &UpdateProgFlowClrScrn);
    kinds.registerLoader(LoaderId::LoadProgFlowClrScrn, loader<&LoadProgFlowClrScrn>());
    RegisterWindow(QStringLiteral("frmProgFlowClrScrn"), fromPalette<frmProgFlowClrScrn>());
    kinds.registerUpdater(UpdaterId::UpdateProgFlowIN, &UpdateProgFlowIN);
    kinds.registerLoader(LoaderId::LoadProgFlowIN, loader<&LoadProgFlowIN>());
    RegisterWindow(QStringLiteral("frmProgFlowIN"), fromPalette<frmProgFlowIN>());
    RegisterWindow(QStringLiteral("frmProgMath"), fromPalette<frmProgMath>());
    // The picker belongs to a builder, which opens first.
    RegisterWindow(QStringLiteral("frmCntlrPara"), []() -> QWidget* {
        // The cast also gives null when no window came back, so the picker is then not opened
        // either.
        auto* builder = qobject_cast<frmProgMath*>(OpenWindow(QStringLiteral("frmProgMath")));
        if (!builder)
            return nullptr;
        // The builder's own button handler runs first, and the picker is then fetched through
        // Loaded().
        builder->btnCntlrPara_Click();
        return frmCntlrPara::Loaded();
    });
}
