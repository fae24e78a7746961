/*
 * Makes the scope window openable by the name frmDAQ1 through frmDAQ1::Show.
 */
#include "scope/ScopeRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "scope/frmDAQ1.h"

void RegisterScope()
{
    RegisterWindow("frmDAQ1", &frmDAQ1::Show);
}
