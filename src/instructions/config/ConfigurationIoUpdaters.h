#pragma once
// The updaters of the analog feedback, position latch, communication,
// extended I/O, output, dedicated inputs, stepper pulse, user set-up and
// data-recording statements, by their ids.
class KindRegistry;

void RegisterConfigurationIoUpdaters(KindRegistry& kinds);
