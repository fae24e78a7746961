/*
 * Stores the callables of the instruction kinds in arrays indexed by id and hands them out as
 * pointers, null for an unfilled slot. Families fill the slots first; dispatch and rebuild look
 * them up afterwards.
 */
#include "program/model/KindRegistry.h"

#include "program/model/ModelUpdaters.h"

// #name turns the identifier into text, so renaming an enumerator also renames its string.
#define KVXL_NAME(name) QStringLiteral(#name),

QString loaderName(LoaderId id)
{
    static const std::array<QString, kLoaderCount> names = {KVXL_LOADERS(KVXL_NAME)};
    return names.at(std::size_t(id));
}

QString updaterName(UpdaterId id)
{
    static const std::array<QString, kUpdaterCount> names = {KVXL_UPDATERS(KVXL_NAME)};
    return names.at(std::size_t(id));
}

#undef KVXL_NAME

KindRegistry::KindRegistry()
{
    registerUpdater(UpdaterId::UpdateProgcomm, &UpdateProgcomm);
    registerUpdater(UpdaterId::UpdateModOpen, &UpdateModOpen);
    registerUpdater(UpdaterId::UpdateprgOpen, &UpdateprgOpen);
}

void KindRegistry::registerLoader(LoaderId id, Loader loader)
{
    // Registering an id again replaces its earlier loader.
    loaders_.at(std::size_t(id)) = std::move(loader);
}

void KindRegistry::registerUpdater(UpdaterId id, Updater updater)
{
    updaters_.at(std::size_t(id)) = std::move(updater);
}

void KindRegistry::registerRebuildStart(RebuildStart reset)
{
    // Resets are appended, so one registered twice runs twice per rebuild.
    rebuildStarts_.push_back(std::move(reset));
}

void KindRegistry::startRebuild(ProgramState& state) const
{
    for (const RebuildStart& reset : rebuildStarts_)
        reset(state);
}

const Loader* KindRegistry::loader(LoaderId id) const
{
    const Loader& loader = loaders_.at(std::size_t(id));
    // An unfilled slot is an empty std::function, which tests false and would throw if called.
    return loader ? &loader : nullptr;
}

const Updater* KindRegistry::updater(UpdaterId id) const
{
    const Updater& updater = updaters_.at(std::size_t(id));
    return updater ? &updater : nullptr;
}

KindRegistry& Kinds()
{
    // Built on the first call, so it does not depend on the order of static initialisation.
    static KindRegistry registry;
    return registry;
}
