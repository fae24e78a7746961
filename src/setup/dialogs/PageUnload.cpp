/*
 * Restores the tool's state when a servo or stepper page closes and returns control to its
 * configure page, if that is loaded. The online unload also clears a pending FormHandover and
 * holds ToolbarBusy at -1 while it works; the offline one touches neither these nor the edit
 * modes.
 */
#include "setup/dialogs/PageUnload.h"

#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"
#include "setup/dialogs/frmOffSetup1.h"
#include "setup/dialogs/frmSetup1.h"

void ClearEditModes()
{
    ProgramState& prog = Prog();
    prog.ModifyMode = 0;
    prog.InsertMode = 0;
    prog.InsertPointSet = 0;
}

void SignalPageUnload(bool handedBack)
{
    AppState& app = App();
    app.ToolbarBusy = -1;
    if (app.FormHandover == -1)
        app.FormHandover = 0;
    if (!handedBack)
        if (frmSetup1* page = frmSetup1::Loaded())
            page->pageClosed();
    ClearEditModes();
    EnableSaveAndOpen();
    app.ToolbarBusy = 0;
}

void OfflinePageDone(int axis, int motorType)
{
    if (frmOffSetup1* configure = frmOffSetup1::Loaded())
        configure->pageDone(axis, motorType);
}

void OfflinePageUnload(bool handedBack)
{
    if (!handedBack)
        if (frmOffSetup1* configure = frmOffSetup1::Loaded())
            configure->pageClosed();
    EnableSaveAndOpen();
}
