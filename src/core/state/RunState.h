#pragma once
// The run state: the shared objects of the tool that live for the whole run
// (the run flags, the program, the set-up table, the states of the windows'
// families). Each is one object of its own type, made with its start values
// on first use; ResetRunState returns every one made so far to those values,
// which is how a test starts from a fresh run.
#include <functional>

namespace runstate {
void RegisterReset(std::function<void()> reset);
}

void ResetRunState();

// The one object of `State` for the run. A family keeps its own shared state
// here instead of a static of its own, so that the reset reaches it.
template <class State>
State& RunStateOf()
{
    static State* const state = [] {
        static State object;
        runstate::RegisterReset([] { object = State{}; });
        return &object;
    }();
    return *state;
}
