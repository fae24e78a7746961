#pragma once
// The kinds of the analog feedback, position latch, communication, extended
// I/O, output, dedicated inputs, stepper pulse and user set-up statements:
// their loaders, updaters and dialogs (the stepper pulse dialog only through
// its loader; the user set-up as the program window's action).
class KindRegistry;

void RegisterConfigurationIo(KindRegistry& kinds);
