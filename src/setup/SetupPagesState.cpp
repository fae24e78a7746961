/*
 * Fetches the record that both configure pages share from the run state, by its type.
 */
#include "setup/SetupPagesState.h"

#include "core/state/RunState.h"

SetupPagesState& SetupPages()
{
    return RunStateOf<SetupPagesState>();
}
