#pragma once
// The program-flow family's registration: its updaters, loaders and the state
// its rebuild starts afresh, its dialogs by their form names, and the program
// window's automatic-start action.
class KindRegistry;

void RegisterFlowStatements(KindRegistry& kinds);
