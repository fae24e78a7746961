/*
 * Gives access to the shared tool state and stops a poll timer only while its window is marked
 * active and the timer still exists.
 */
#include "tools/state/ToolsState.h"

#include "core/state/RunState.h"

ToolsState& Tools()
{
    return RunStateOf<ToolsState>();
}

void StopDisplayTimer()
{
    ToolsState& tools = Tools();
    if (tools.DisplayActive == -1 && tools.displayTimer)
        tools.displayTimer->stop();
}

void StopTermTimer()
{
    ToolsState& tools = Tools();
    if (tools.TerminalActive == -1 && tools.TermTimer)
        tools.TermTimer->stop();
}
