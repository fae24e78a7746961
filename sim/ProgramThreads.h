#pragma once
// How the simulated controller's program threads move. A thread that "XQ"
// starts runs on line 1, or, when a test gave it a trace, on the first line
// of that trace. Each time the tool copies the thread's operand _XQn into a
// variable ("LINE=_XQ0") it reads the line the thread is on, and a thread
// with a trace then moves on to the trace's next line; the last line stays.
// A thread on line -1 does not run: it stays there until "XQ" starts it
// again, so a trace that ends with -1 is a program that runs to its end, and
// "HX" or "ST" (which set every thread to -1) stop a traced thread for good.
#include "sim/ControllerState.h"

namespace vxlsim {

void StartThread(ControllerState& state, int thread);

// The line of the thread, before the thread moves on.
int ReadThreadLine(ControllerState& state, int thread);

} // namespace vxlsim
