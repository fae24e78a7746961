/*
 * Binds the name frmJog to frmJog::Show in the window registry.
 */
#include "jog/JogRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "jog/frmJog.h"

void RegisterJog()
{
    RegisterWindow("frmJog", &frmJog::Show);
}
