#pragma once
// The kinds of the analog feedback, position latch, communication, extended
// I/O, output, dedicated inputs and stepper pulse statements: their loaders,
// updaters and dialogs (the stepper pulse dialog only through its loader).
class KindRegistry;

void RegisterConfigurationIo(KindRegistry& kinds);
