#pragma once
// The composition root: the one place that knows every feature. It
// registers the core's services and each feature's windows, commands and
// statement kinds; main() runs it before the start-up, and so do the tests
// that drive the whole tool.
void RegisterApplication();
