#pragma once
// The composition root: the one place that knows every feature. It
// registers the core's services and each feature's windows, commands and
// statement kinds; main() runs it before the start-up, and so do the tests
// that drive the whole tool.
void RegisterApplication();

class KindRegistry;
// Every instruction family's kinds, loaders, updaters and palette openers into
// `kinds`: the part of RegisterApplication() that the rebuild, the open and the
// save of a program depend on, also for a registry of its own.
void RegisterStatementKinds(KindRegistry& kinds);
