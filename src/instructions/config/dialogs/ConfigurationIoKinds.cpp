/*
 * Registers a group of configuration statements with the editor. One call hands the caller's
 * KindRegistry to the updaters' own registration, then adds loaders by LoaderId, dialogs by form
 * name and one action of the program window. Loaders go into the registry passed in, while windows
 * and the action go through free functions that take no registry.
 */
#include "instructions/config/dialogs/ConfigurationIoKinds.h"

#include "instructions/common/KindRegistration.h"
#include "instructions/config/ConfigurationIoUpdaters.h"
#include "instructions/config/UserSetup.h"
#include "instructions/config/dialogs/frmProgCfgAF.h"
#include "instructions/config/dialogs/frmProgCfgAL.h"
#include "instructions/config/dialogs/frmProgCfgCC.h"
#include "instructions/config/dialogs/frmProgCfgCI.h"
#include "instructions/config/dialogs/frmProgCfgCN.h"
#include "instructions/config/dialogs/frmProgCfgCOMM.h"
#include "instructions/config/dialogs/frmProgCfgEIO.h"
#include "instructions/config/dialogs/frmProgCfgOP.h"
#include "instructions/config/dialogs/frmProgCfgRC.h"
#include "instructions/config/dialogs/frmProgIOOP.h"
#include "instructions/config/dialogs/frmProgIOSW.h"
#include "program/model/KindRegistry.h"

void RegisterConfigurationIo(KindRegistry& kinds)
{
    RegisterConfigurationIoUpdaters(kinds);
    kinds.registerLoader(LoaderId::LoadProgCfgAF, loader<&LoadProgCfgAF>());
    kinds.registerLoader(LoaderId::LoadProgCfgAL, loader<&LoadProgCfgAL>());
    kinds.registerLoader(LoaderId::LoadProgCfgEIO, loader<&LoadProgCfgEIO>());
    kinds.registerLoader(LoaderId::LoadProgIOSW, loader<&LoadProgIOSW>());
    // LoadProgCfgCN, LoadProgIOOP, LoadProgCfgCC and LoadProgCfgCI have no window of the matching
    // name registered below, so this function gives no form name for them.
    kinds.registerLoader(LoaderId::LoadProgCfgCN, loader<&LoadProgCfgCN>());
    kinds.registerLoader(LoaderId::LoadProgCfgOP, loader<&LoadProgCfgOP>());
    kinds.registerLoader(LoaderId::LoadProgIOOP, loader<&LoadProgIOOP>());
    kinds.registerLoader(LoaderId::LoadProgCfgCC, loader<&LoadProgCfgCC>());
    kinds.registerLoader(LoaderId::LoadProgCfgCI, loader<&LoadProgCfgCI>());
    // The RC statement has two loader ids, each bound to a function of its own; they are not
    // interchangeable, so keep id and function paired.
    kinds.registerLoader(LoaderId::NewLoadProgCfgRC, loader<&NewLoadProgCfgRC>());
    kinds.registerLoader(LoaderId::LoadProgCfgRC, loader<&LoadProgCfgRC>());
    RegisterWindow(QStringLiteral("frmProgCfgAF"), fromPalette<frmProgCfgAF>());
    RegisterWindow(QStringLiteral("frmProgCfgAL"), fromPalette<frmProgCfgAL>());
    RegisterWindow(QStringLiteral("frmProgCfgEIO"), fromPalette<frmProgCfgEIO>());
    RegisterWindow(QStringLiteral("frmProgIOSW"), fromPalette<frmProgIOSW>());
    RegisterWindow(QStringLiteral("frmProgCfgOP"), fromPalette<frmProgCfgOP>());
    // frmProgCfgCOMM is registered as a window only, with no loader of that name above.
    RegisterWindow(QStringLiteral("frmProgCfgCOMM"), fromPalette<frmProgCfgCOMM>());
    RegisterWindow(QStringLiteral("frmProgCfgRC"), fromPalette<frmProgCfgRC>());
    // The program window's action of that name, run by the palette's
    // " User Setup Settings" after its offline refusal and its question.
    RegisterWindowAction(QStringLiteral("frmProg"), QStringLiteral("Usersetupset"), [] {
        // Editor() is asked when the action runs, not at registration, and the action does nothing
        // while it returns null.
        if (EditorHost* editor = Editor())
            Usersetupset(editor->EditorModel());
    });
}
