#pragma once
// Every instruction kind of a program: its code, the dialog whose DONE builds
// it, its loaders and updaters, and the family that owns its wording and code.
// The key words that lead to the loaders and updaters are in DispatchTests and
// RebuildKeys.
#include "program/model/KindIds.h"

#include <vector>

enum class KindFamily {
    VectorMotion,     // instructions/motion: circular, linear interpolation, tangent
    AxisMotion,       // instructions/motion: the other motion statements
    ProgramFlow,      // instructions/flow
    Configuration,    // instructions/config: configuration, I/O, servo and limits
    TwoLetterSource,  // catalogue
    Imports,          // program/files: imported modules and programs
    Comments,         // program/model
};

struct KindEntry {
    int kind;
    const char* instruction;
    const char* dialog;  // "" when no dialog builds the kind
    std::vector<LoaderId> loaders;
    std::vector<UpdaterId> updaters;
    KindFamily family;
};

const std::vector<KindEntry>& KindEntries();
const char* familyName(KindFamily family);
