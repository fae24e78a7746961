#pragma once
// Where the instruction families plug into the editor. Each family registers
// its loaders and updaters by their ids, once, from one registration function of
// its own (for example registerFlowKinds(KindRegistry&)); the edit dispatch and
// the rebuild then find them through their key tables without knowing the
// family. A kind whose family has not registered its updater still keeps its
// rows: the rebuild gives them a placeholder record (see Rebuild).
#include "program/model/KindIds.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class ProgramModel;
struct ProgramState;

// Fills and shows the kind's dialog from the row text `Temp`; `LinNum` is the
// selected row (read by the loaders that look at a statement's other rows).
using Loader = std::function<void(ProgramModel& model, const QString& Temp, qint16 LinNum)>;
// Rebuilds one record from the title row `LinNum` (see UpdaterSupport.h).
using Updater = std::function<void(ProgramModel& model, qint16 LinNum)>;
// Resets what a family's updaters keep during a rebuild (the subroutine
// stack, the depth of open loops), before the first row is read.
using RebuildStart = std::function<void(ProgramState& state)>;

class KindRegistry {
public:
    // Starts with the updaters that belong to the model itself: comments and
    // the two import kinds, whose code lives in the model's code tables.
    KindRegistry();

    void registerLoader(LoaderId id, Loader loader);
    void registerUpdater(UpdaterId id, Updater updater);
    void registerRebuildStart(RebuildStart reset);

    // nullptr while no family has registered the id.
    const Loader* loader(LoaderId id) const;
    const Updater* updater(UpdaterId id) const;
    // Runs every registered reset, in the order of registration.
    void startRebuild(ProgramState& state) const;

private:
    std::array<Loader, kLoaderCount> loaders_;
    std::array<Updater, kUpdaterCount> updaters_;
    std::vector<RebuildStart> rebuildStarts_;
};

// The registry of the run, filled by the families at start-up.
KindRegistry& Kinds();
