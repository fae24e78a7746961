#pragma once
// Pauses. The tool's long operations wait with the event loop running, so that
// windows keep painting and timers stay alive; the link routines' own waits
// block on the port instead (see core/link).

// Waits the given milliseconds while the event loop runs.
void SleepPumping(int ms);
