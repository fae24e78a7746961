/*
 * Passes the registry function pointers under string names; each Show builds its window when it
 * finds none loaded.
 */
#include "tools/ToolWindows.h"

#include "core/shell/WindowRegistry.h"
#include "tools/frmDisplay.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

void RegisterDisplayAndTerminal()
{
    RegisterWindow("frmDisplay", &frmDisplay::Show);
    RegisterWindowAction("frmDisplay", "displayTimer_Stop", &StopDisplayTimer);
    RegisterWindow("frmTerminal", &frmTerminal::Show);
}
