/*
 * Collects the reset functions and runs them in the order they were registered, without removing
 * them.
 */
#include "core/state/RunState.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void runstate::RegisterReset(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void ResetRunState()
{
    for (const std::function<void()>& reset : resets())
        reset();
}
