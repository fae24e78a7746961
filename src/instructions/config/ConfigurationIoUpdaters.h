#pragma once
// The updaters of the analog feedback, position latch, communication,
// extended I/O, output, dedicated inputs, stepper pulse and user set-up
// statements, by their ids.
class KindRegistry;

void RegisterConfigurationIoUpdaters(KindRegistry& kinds);
