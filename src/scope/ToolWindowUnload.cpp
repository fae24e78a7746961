/*
 * Zeroes three flags in the shared program state, needing nothing from the closing window.
 */
#include "scope/ToolWindowUnload.h"

#include "core/shell/Frame.h"
#include "program/model/ProgramState.h"

void ToolWindowUnload()
{
    ProgramState& prog = Prog();
    prog.ModifyMode = 0;
    prog.InsertMode = 0;
    prog.InsertPointSet = 0;
    EnableSaveAndOpen();
}
