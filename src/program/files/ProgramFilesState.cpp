/*
 * Gets the shared file state from RunStateOf, keyed by its type.
 */
#include "program/files/ProgramFilesState.h"

#include "core/state/RunState.h"

ProgramFilesState& ProgFiles()
{
    return RunStateOf<ProgramFilesState>();
}
