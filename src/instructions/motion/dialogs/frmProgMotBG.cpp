#include "instructions/motion/dialogs/frmProgMotBG.h"

using namespace BeginStopMotion;

frmProgMotBG::frmProgMotBG(ProgramModel& model)
    : BeginStopDialog(QStringLiteral("frmProgMotBG"), QStringLiteral("Begin Motion"), {4692, 2172},
                      QStringLiteral("Begin Motion - Message"),
                      {QStringLiteral(" Begin Motion "), QStringLiteral("Motion"), QStringLiteral("All Axes")}, model)
{
}

void frmProgMotBG::btnDone_Click()
{
    // A row without letters would start every axis; a stored one still
    // rebuilds, but DONE makes none.
    if (!viewCode() && nothingTicked()) {
        message(QStringLiteral("Please select axis/axes to begin motion !!!"));
        return;
    }
    finishRow(BeginKind, BeginRow(currentChoice()), &BeginCode);
}
