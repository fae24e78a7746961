#include "teach/windows/TeachRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "teach/windows/frmTeachByMouse.h"

void RegisterTeach()
{
    RegisterWindow("frmTeachByMouse", &frmTeachByMouse::Show);
}
