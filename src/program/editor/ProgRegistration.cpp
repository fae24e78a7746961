#include "program/editor/ProgRegistration.h"

#include "core/WindowRegistry.h"
#include "program/editor/frmProg.h"

void RegisterProgramEditor()
{
    RegisterWindow(QStringLiteral("frmProg"), &frmProg::Show);
}
