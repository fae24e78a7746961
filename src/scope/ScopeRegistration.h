#pragma once
// Registers the scope window by its form name.
void RegisterScope();
