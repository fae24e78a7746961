#include "program/files/ProgramFilesState.h"

ProgramFilesState& ProgFiles()
{
    static ProgramFilesState state;
    return state;
}
