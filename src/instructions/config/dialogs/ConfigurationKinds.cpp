/*
 * Registers the basic configuration statements with the editor. The updaters come first through
 * their own function, then each loader is bound to its LoaderId and each dialog class to its form
 * name. The eight loaders and eight windows cover the same eight dialogs, so a new one normally
 * needs a line in both blocks.
 */
#include "instructions/config/dialogs/ConfigurationKinds.h"

#include "instructions/config/ConfigurationUpdaters.h"
#include "instructions/config/dialogs/frmProgCfgADC.h"
#include "instructions/config/dialogs/frmProgCfgDP.h"
#include "instructions/config/dialogs/frmProgCfgDv.h"
#include "instructions/config/dialogs/frmProgCfgENC.h"
#include "instructions/config/dialogs/frmProgCfgMT.h"
#include "instructions/config/dialogs/frmProgCfgPF.h"
#include "instructions/config/dialogs/frmProgCfgROM.h"
#include "instructions/config/dialogs/frmProgCfgVF.h"
#include "instructions/common/KindRegistration.h"
#include "program/model/KindRegistry.h"

void RegisterConfiguration(KindRegistry& kinds)
{
    RegisterConfigurationUpdaters(kinds);
    kinds.registerLoader(LoaderId::LoadProgCfgROM, loader<&LoadProgCfgROM>());
    kinds.registerLoader(LoaderId::LoadProgCfgPF, loader<&LoadProgCfgPF>());
    kinds.registerLoader(LoaderId::LoadProgCfgADC, loader<&LoadProgCfgADC>());
    // Passed as a plain function pointer without the loader<> adapter, so the function's own
    // signature has to fit what registerLoader takes.
    kinds.registerLoader(LoaderId::LoadProgCfgMT, &LoadProgCfgMT);
    kinds.registerLoader(LoaderId::LoadProgCfgDv, loader<&LoadProgCfgDv>());
    kinds.registerLoader(LoaderId::LoadProgCfgDP, loader<&LoadProgCfgDP>());
    kinds.registerLoader(LoaderId::LoadProgCfgENC, loader<&LoadProgCfgENC>());
    // This loader also goes in without the adapter, like LoadProgCfgMT.
    kinds.registerLoader(LoaderId::LoadProgCfgVF, &LoadProgCfgVF);
    // The form name is a string the compiler cannot compare with the class beside it, so a
    // misspelling still builds.
    RegisterWindow(QStringLiteral("frmProgCfgROM"), fromPalette<frmProgCfgROM>());
    RegisterWindow(QStringLiteral("frmProgCfgPF"), fromPalette<frmProgCfgPF>());
    RegisterWindow(QStringLiteral("frmProgCfgADC"), fromPalette<frmProgCfgADC>());
    RegisterWindow(QStringLiteral("frmProgCfgMT"), fromPalette<frmProgCfgMT>());
    RegisterWindow(QStringLiteral("frmProgCfgDv"), fromPalette<frmProgCfgDv>());
    RegisterWindow(QStringLiteral("frmProgCfgDP"), fromPalette<frmProgCfgDP>());
    RegisterWindow(QStringLiteral("frmProgCfgENC"), fromPalette<frmProgCfgENC>());
    RegisterWindow(QStringLiteral("frmProgCfgVF"), fromPalette<frmProgCfgVF>());
}
