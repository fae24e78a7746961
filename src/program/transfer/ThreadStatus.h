#pragma once
// Which of the controller's four program threads (0 to 3) run. The tool asks
// the controller to copy the line a thread executes (its operand _XQn) into
// the variable LINE and then queries LINE; a thread that does not run gives
// no line above 0. Each call holds the line-busy guard.
#include <QString>

#include <functional>

inline constexpr int ThreadCount = 4;

// The reply to the query of thread n's line: "LINE=_XQn" written without
// waiting for its reply, then "LINE=" queried with SendCmd, once more when the
// first reply is empty ("" when both are).
QString ThreadLineReply(int thread);

// "LINE=" queried with SendCmd, once more when the reply is empty. With
// `left`, for a long wait: the event loop runs while it waits, and once
// `left` holds the query ends with "" and is not made again.
QString QueryLine(const std::function<bool()>& left = {});

// True when thread n executes a line above 0.
bool ThreadRunning(int thread);

// The first thread that runs, asking threads 0 to 3 in turn and stopping at
// it; -1 when none runs.
int FirstRunningThread();
