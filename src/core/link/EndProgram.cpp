/*
 * Runs the installed handler and returns, or, without one, exits the process with code 0.
 */
#include "core/link/EndProgram.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::function<void()>& handler()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

void EndProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // _Exit runs no destructors or exit handlers and may leave buffered output unwritten, so the
    // streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetEndProgramHandler(std::function<void()> newHandler)
{
    handler() = std::move(newHandler);
}
