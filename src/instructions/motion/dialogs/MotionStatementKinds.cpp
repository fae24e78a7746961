/*
 * Connects the motion statements to the program model and to the palette. Updaters and loaders go
 * into the KindRegistry under their ids, and the dialogs that the palette can open go to
 * RegisterWindow under their form names. A loader and a window are separate entries: the first
 * reopens a stored row, the second starts a new statement.
 */
#include "instructions/motion/dialogs/MotionStatementKinds.h"

#include "instructions/motion/MotionStatementUpdaters.h"
#include "instructions/motion/dialogs/CamLoaders.h"
#include "instructions/common/KindRegistration.h"
#include "instructions/motion/dialogs/MotionStatementLoaders.h"
#include "instructions/motion/dialogs/frmProgMotAB.h"
#include "instructions/motion/dialogs/frmProgMotBG.h"
#include "instructions/motion/dialogs/frmProgMotCAM.h"
#include "instructions/motion/dialogs/frmProgMotDisGR.h"
#include "instructions/motion/dialogs/frmProgMotGear.h"
#include "instructions/motion/dialogs/frmProgMotIP.h"
#include "instructions/motion/dialogs/frmProgMotST.h"
#include "program/model/KindRegistry.h"

void RegisterMotionStatements(KindRegistry& kinds)
{
    RegisterMotionStatementUpdaters(kinds);
    kinds.registerLoader(LoaderId::LoadProgMotBG, loader<&LoadProgMotBG>());
    kinds.registerLoader(LoaderId::LoadProgMotST, loader<&LoadProgMotST>());
    kinds.registerLoader(LoaderId::LoadProgMotAB, loader<&LoadProgMotAB>());
    kinds.registerLoader(LoaderId::LoadProgMotIP, loader<&LoadProgMotIP>());
    kinds.registerLoader(LoaderId::LoadProgMotDisGR, loader<&LoadProgMotDisGR>());
    kinds.registerLoader(LoaderId::LoadProgMotGr, loader<&LoadProgMotGr>());
    kinds.registerLoader(LoaderId::LoadProgMotCAM, loader<&LoadProgMotCAM>());
    // Registered directly because this loader also needs the row number, to find the other row of
    // a two-row definition. The loaders that take just the model and the row text go through the
    // `loader<>` adapter.
    kinds.registerLoader(LoaderId::LoadProgMotCAM1, &LoadProgMotCAM1);
    kinds.registerLoader(LoaderId::LoadProgMotCAM2, loader<&LoadProgMotCAM2>());
    kinds.registerLoader(LoaderId::LoadProgMotCAM3, loader<&LoadProgMotCAM3>());
    // Of the CAM dialogs just this chooser gets a window entry here; CAM1, CAM2 and CAM3 are
    // registered above as loaders alone.
    RegisterWindow(QStringLiteral("frmProgMotCAM"), fromPalette<frmProgMotCAM>());
    RegisterWindow(QStringLiteral("frmProgMotBG"), fromPalette<frmProgMotBG>());
    RegisterWindow(QStringLiteral("frmProgMotST"), fromPalette<frmProgMotST>());
    RegisterWindow(QStringLiteral("frmProgMotAB"), fromPalette<frmProgMotAB>());
    RegisterWindow(QStringLiteral("frmProgMotIP"), fromPalette<frmProgMotIP>());
    RegisterWindow(QStringLiteral("frmProgMotDisGR"), fromPalette<frmProgMotDisGR>());
    RegisterWindow(QStringLiteral("frmProgMotGear"), fromPalette<frmProgMotGear>());
}
