/*
 * Binds the family's loader ids and form names to code at start-up, so that the editor can later
 * reach a dialog by either. The two tables are independent: a loader id leads to the function that
 * reopens a stored row, while a form name leads to a factory that opens the dialog from the
 * palette. One window action is added beside them, looked up by its window and action names. The
 * strings and ids are lookup keys, so a change to one here has to match whoever asks for it.
 */
#include "instructions/flow/dialogs/FlowKinds.h"

#include "core/shell/EditorHost.h"
#include "core/shell/WindowRegistry.h"
#include "instructions/common/KindRegistration.h"
#include "instructions/flow/AutoExecution.h"
#include "instructions/flow/FlowUpdaters.h"
#include "instructions/flow/dialogs/FlowLoaders.h"
#include "instructions/flow/dialogs/frmProgFlowEN.h"
#include "instructions/flow/dialogs/frmProgFlowHX.h"
#include "instructions/flow/dialogs/frmProgFlowII.h"
#include "instructions/flow/dialogs/frmProgFlowJPBasic.h"
#include "instructions/flow/dialogs/frmProgFlowLabel.h"
#include "instructions/flow/dialogs/frmProgFlowRP.h"
#include "instructions/flow/dialogs/frmProgFlowSub.h"
#include "instructions/flow/dialogs/frmProgFlowWT.h"
#include "instructions/flow/dialogs/frmProgFlowXQ.h"
#include "instructions/flow/dialogs/frmProgFlowZS.h"
#include "program/model/KindRegistry.h"

// Fills the given registry with updaters and loaders; windows and the action go through free
// functions instead and take no registry argument.
void RegisterFlowStatements(KindRegistry& kinds)
{
    using L = LoaderId;
    RegisterFlowUpdaters(kinds);
    kinds.registerLoader(L::LoadProgFlowLabel, loader<&LoadProgFlowLabel>());
    // Two loader ids share one dialog: the JP and JPBasic loaders both open frmProgFlowJPBasic and
    // differ in how they read the row. That is why no window of the name frmProgFlowJP is
    // registered below.
    kinds.registerLoader(L::LoadProgFlowJP, loader<&LoadProgFlowJP>());
    kinds.registerLoader(L::LoadProgFlowJPBasic, loader<&LoadProgFlowJPBasic>());
    kinds.registerLoader(L::LoadProgFlowSub, loader<&LoadProgFlowSub>());
    kinds.registerLoader(L::LoadProgFlowEn, loader<&LoadProgFlowEn>());
    kinds.registerLoader(L::LoadProgFlowRP, loader<&LoadProgFlowRP>());
    kinds.registerLoader(L::LoadProgFlowII, loader<&LoadProgFlowII>());
    kinds.registerLoader(L::LoadProgFlowWT, loader<&LoadProgFlowWT>());
    kinds.registerLoader(L::LoadProgFlowXQ, loader<&LoadProgFlowXQ>());
    kinds.registerLoader(L::LoadProgFlowHX, loader<&LoadProgFlowHX>());
    kinds.registerLoader(L::LoadProgFlowZS, loader<&LoadProgFlowZS>());

    RegisterWindow(QStringLiteral("frmProgFlowLabel"), fromPalette<frmProgFlowLabel>());
    RegisterWindow(QStringLiteral("frmProgFlowJPBasic"), fromPalette<frmProgFlowJPBasic>());
    RegisterWindow(QStringLiteral("frmProgFlowSub"), fromPalette<frmProgFlowSub>());
    RegisterWindow(QStringLiteral("frmProgFlowEN"), fromPalette<frmProgFlowEN>());
    // This form has no loader id of its own: LoadProgFlowEn prepares it along with frmProgFlowEN.
    RegisterWindow(QStringLiteral("frmProgFlowENIT"), fromPalette<frmProgFlowENIT>());
    RegisterWindow(QStringLiteral("frmProgFlowRP"), fromPalette<frmProgFlowRP>());
    RegisterWindow(QStringLiteral("frmProgFlowII"), fromPalette<frmProgFlowII>());
    RegisterWindow(QStringLiteral("frmProgFlowWT"), fromPalette<frmProgFlowWT>());
    RegisterWindow(QStringLiteral("frmProgFlowXQ"), fromPalette<frmProgFlowXQ>());
    RegisterWindow(QStringLiteral("frmProgFlowHX"), fromPalette<frmProgFlowHX>());
    RegisterWindow(QStringLiteral("frmProgFlowZS"), fromPalette<frmProgFlowZS>());
    // The program window's action of that name, run by the palette's " Auto Execution".
    RegisterWindowAction(QStringLiteral("frmProg"), QStringLiteral("InstAuto"), [] {
        // The editor is looked up when the action runs, not captured at registration, and with no
        // editor the action does nothing.
        if (EditorHost* editor = Editor())
            InstAuto(editor->EditorModel());
    });
}
