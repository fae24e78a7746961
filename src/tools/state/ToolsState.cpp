#include "tools/state/ToolsState.h"

ToolsState& Tools()
{
    static ToolsState state;
    return state;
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
