/*
 * Registers the limit and servo statements with the editor. The updaters are entered first by
 * their own function, then ten loaders by LoaderId and ten dialogs by form name, one of each per
 * statement. The same suffix, such as ER or PID, ties a loader to its window, though the two go to
 * separate registrations.
 */
#include "instructions/config/dialogs/LimitsAndServoKinds.h"

#include "instructions/common/KindRegistration.h"
#include "instructions/config/LimitsAndServoUpdaters.h"
#include "instructions/config/dialogs/frmProgLmtER.h"
#include "instructions/config/dialogs/frmProgLmtIL.h"
#include "instructions/config/dialogs/frmProgLmtOE.h"
#include "instructions/config/dialogs/frmProgLmtPL.h"
#include "instructions/config/dialogs/frmProgLmtTL.h"
#include "instructions/config/dialogs/frmProgServoDV.h"
#include "instructions/config/dialogs/frmProgServoFF.h"
#include "instructions/config/dialogs/frmProgServoLR.h"
#include "instructions/config/dialogs/frmProgServoOF.h"
#include "instructions/config/dialogs/frmProgServoPID.h"
#include "program/model/KindRegistry.h"

void RegisterLimitsAndServo(KindRegistry& kinds)
{
    RegisterLimitsAndServoUpdaters(kinds);
    // The loader function is a template argument, so a missing or renamed function stops the build
    // here instead of failing when a row is reopened.
    kinds.registerLoader(LoaderId::LoadProgLmtIL, loader<&LoadProgLmtIL>());
    kinds.registerLoader(LoaderId::LoadProgLmtTL, loader<&LoadProgLmtTL>());
    kinds.registerLoader(LoaderId::LoadProgLmtOE, loader<&LoadProgLmtOE>());
    kinds.registerLoader(LoaderId::LoadProgServoDV, loader<&LoadProgServoDV>());
    kinds.registerLoader(LoaderId::LoadProgServoLR, loader<&LoadProgServoLR>());
    kinds.registerLoader(LoaderId::LoadProgServoOF, loader<&LoadProgServoOF>());
    kinds.registerLoader(LoaderId::LoadProgServoFF, loader<&LoadProgServoFF>());
    kinds.registerLoader(LoaderId::LoadProgServoPID, loader<&LoadProgServoPID>());
    // The ER and PL entries put loader and window together, while the others keep them in two
    // blocks; look in both places before adding or removing a statement.
    kinds.registerLoader(LoaderId::LoadProgLmtER, loader<&LoadProgLmtER>());
    RegisterWindow(QStringLiteral("frmProgLmtER"), fromPalette<frmProgLmtER>());
    kinds.registerLoader(LoaderId::LoadProgLmtPL, loader<&LoadProgLmtPL>());
    RegisterWindow(QStringLiteral("frmProgLmtPL"), fromPalette<frmProgLmtPL>());
    // The window name is plain text that the compiler does not check against the class, so a
    // renamed form needs both changed by hand.
    RegisterWindow(QStringLiteral("frmProgLmtIL"), fromPalette<frmProgLmtIL>());
    RegisterWindow(QStringLiteral("frmProgLmtTL"), fromPalette<frmProgLmtTL>());
    RegisterWindow(QStringLiteral("frmProgLmtOE"), fromPalette<frmProgLmtOE>());
    RegisterWindow(QStringLiteral("frmProgServoDV"), fromPalette<frmProgServoDV>());
    RegisterWindow(QStringLiteral("frmProgServoLR"), fromPalette<frmProgServoLR>());
    RegisterWindow(QStringLiteral("frmProgServoFF"), fromPalette<frmProgServoFF>());
    RegisterWindow(QStringLiteral("frmProgServoOF"), fromPalette<frmProgServoOF>());
    RegisterWindow(QStringLiteral("frmProgServoPID"), fromPalette<frmProgServoPID>());
}
