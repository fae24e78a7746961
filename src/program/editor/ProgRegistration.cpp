/*
 * Ties the name "frmProg" to frmProg::Show, so that the window registry can open the program
 * window by name.
 */
#include "program/editor/ProgRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "program/editor/frmProg.h"

void RegisterProgramEditor()
{
    RegisterWindow(QStringLiteral("frmProg"), &frmProg::Show);
}
