/*
 * Keeps the loader and updater names in two macro lists, from which the enums, their sizes and, in
 * KindRegistry.cpp, the name tables are all expanded. Because each expansion walks the same list,
 * an id's value is also its index in the registry's arrays and in the name table. A name is
 * therefore added or removed in the list alone, and the rest follows at the next build.
 */
#pragma once
// The loaders and updaters of the instruction kinds, by the names the program
// window gives them. A loader fills a kind's dialog from a row; an updater
// rebuilds a kind's record from its rows.
#include <QString>

// The position in the list is the value: LoadProgMotHM is 0 and LoadProgCfgEIO is 1. Continued
// lines are joined before comments are stripped, so a // comment inside the list would swallow
// every name after it.
#define KVXL_LOADERS(X)                                                                          \
    X(LoadProgMotHM) X(LoadProgCfgEIO) X(LoadProgMotLI) X(LoadProgMotPm) X(LoadProgMotAB)        \
    X(LoadProgMotBG) X(LoadProgMotGr) X(LoadProgMotDisGR) X(LoadProgMotST) X(LoadProgMotJog)     \
    X(LoadProgCfgAF) X(LoadProgCfgDP) X(LoadProgCfgDv) X(LoadProgIOOP) X(LoadProgIOSW)           \
    X(LoadProgFlowEn) X(LoadProgFlowXQ) X(LoadProgFlowHX) X(LoadProgFlowLabel) X(LoadProgFlowRP) \
    X(LoadProgMotIP) X(LoadProgMotCM) X(LoadProgMotCAM2) X(LoadProgMotCAM3) X(LoadProgMotCAM)    \
    X(LoadProgCfgAL) X(LoadProgCfgCC) X(LoadProgCfgCI) X(LoadProgCfgENC) X(LoadProgCfgMT)        \
    X(LoadProgCfgPF) X(LoadProgCfgVF) X(LoadProgCfgROM) X(LoadProgFlowZS) X(LoadProgFlowTpt)     \
    X(LoadProgFlowWT) X(LoadProgServoDV) X(LoadProgServoFF) X(LoadProgServoPID)                  \
    X(LoadProgLmtER) X(LoadProgLmtPL) X(LoadProgLmtIL) X(LoadProgLmtTL) X(LoadProgLmtOE)         \
    X(LoadProgServoOF) X(LoadProgFlowIN) X(LoadProgFlowSub) X(NewLoadProgCfgRC)                  \
    X(LoadProgCfgRC) X(LoadProgCfgOP) X(LoadProgCfgCN) X(LoadProgServoLR) X(LoadProgMath)        \
    X(LoadProgFlowMG) X(LoadProgFlowClrScrn) X(LoadProgFlowII) X(LoadProgFlowJP)                 \
    X(LoadProgFlowJPBasic) X(LoadProg2Let) X(LoadProgMotTN) X(LoadProgMotCir)                    \
    X(LoadProgMotCAM1) X(LoadEditor) X(LoadEditor_prg) X(LoadProgcomm) X(LoadProgCfgADC)

// The order is independent of the loader list: UpdateProgMotParam has value 1 here, while
// LoadProgMotPm has value 3 there. A loader id must not be cast to an updater id; KindEntries()
// pairs them.
#define KVXL_UPDATERS(X)                                                                         \
    X(UpdateProgMotHM) X(UpdateProgMotParam) X(UpdateProgMotAB) X(UpdateProgMotBg)               \
    X(UpdateProgMotST) X(UpdateProg2Let) X(UpdateProgMotJog) X(UpdateProgCfgAF)                  \
    X(UpdateProgMotLI) X(UpdateProgMotCir) X(UpdateProgCfgDv) X(UpdateProgMotDisGR)              \
    X(UpdateProgIOOP) X(UpdateProgIOSW) X(UpdateProgFlowAt) X(UpdateUserSetUpSet)                \
    X(UpdateProgFlowEn) X(UpdateProgFlowXQ) X(UpdateProgFlowHX) X(UpdateProgFlowLabel)           \
    X(UpdateProgFlowRP) X(UpdateProgMotIP) X(UpdateProgMotCM) X(UpdateProgCfgDp)                 \
    X(UpdateProgMotCAM2) X(UpdateProgMotGR) X(UpdateProgMotCAM3) X(UpdateProgMotCAM)             \
    X(UpdateProgCfgAL) X(UpdateProgCfgCC) X(UpdateProgCfgCI) X(UpdateProgCfgENC)                 \
    X(UpdateProgCfgMT) X(UpdateProgCfgPF) X(UpdateProgCfgReC) X(UpdateProgCfgVF)                 \
    X(UpdateProgCfgROM) X(UpdateProgFlowZS) X(UpdateProgFlowTpt) X(UpdateProgServoDV)            \
    X(UpdateProgServoFF) X(UpdateProgServoPID) X(UpdateProgLmtER) X(UpdateProgLmtPL)             \
    X(UpdateProgLmtIL) X(UpdateProgLmtTL) X(UpdateProgLmtOE) X(UpdateProgServoOF)                \
    X(UpdateProgFlowIN) X(UpdateProgFlowSub) X(NewUpdateProgCfgRC) X(UpdateProgCfgRC)            \
    X(UpdateProgCfgOP) X(UpdateProgCfgCN) X(UpdateProgCfgEIO) X(UpdateProgServoLR)               \
    X(UpdateProgMath) X(UpdateProgMotTN) X(UpdateProgFlowMG) X(UpdateProgFlowClrScrn)            \
    X(UpdateProgFlowII) X(UpdateProgFlowJPBasic) X(UpdateProgFlowJP) X(UpdateProgMotCAM1)        \
    X(UpdateProgFlowWT) X(UpdateProgCfgADC) X(UpdateModOpen) X(UpdateprgOpen) X(UpdateProgcomm)

// Each name brings its own comma; the one after the last name is legal in an enum.
#define KVXL_ENUMERATOR(name) name,
// Values run from 0 without gaps, and a scoped enum does not convert by itself, so the registry
// writes std::size_t(id) to index its arrays.
enum class LoaderId { KVXL_LOADERS(KVXL_ENUMERATOR) };
enum class UpdaterId { KVXL_UPDATERS(KVXL_ENUMERATOR) };
#undef KVXL_ENUMERATOR

// Every name becomes "+1", so a list of three names would expand to 0 +1 +1 +1, which is 3.
#define KVXL_COUNT(name) +1
// Being constexpr, the count can size the registry's std::array and grows with the list.
inline constexpr int kLoaderCount = 0 KVXL_LOADERS(KVXL_COUNT);
inline constexpr int kUpdaterCount = 0 KVXL_UPDATERS(KVXL_COUNT);
#undef KVXL_COUNT

// Gives the enumerator's own spelling, "LoadProgMath" for LoaderId::LoadProgMath; a value cast
// from outside the list makes at() throw.
QString loaderName(LoaderId id);
QString updaterName(UpdaterId id);
