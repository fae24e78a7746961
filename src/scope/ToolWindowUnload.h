#pragma once
// What the scope's and tuning's windows do as they unload: the editor's
// modes are cleared and the toolbar's Save and Open enabled again.
void ToolWindowUnload();
