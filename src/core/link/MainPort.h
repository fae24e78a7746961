#pragma once
// The main port: the serial line owned by the main form. Every link routine
// that uses it asks the provider, which the main form installs; that
// provider creates the main form (and so opens the port) when it does not
// exist yet. Tests install a provider that returns a line opened on the
// simulator.
#include "core/link/SerialLine.h"

#include <functional>

using MainPortProvider = std::function<SerialLine*()>;

// An empty provider takes it away again.
void SetMainPortProvider(MainPortProvider provider);

// The main port, or nullptr when no provider is installed (the routines
// then behave as on a broken port: nothing is sent, nothing is read).
SerialLine* MainPort();
