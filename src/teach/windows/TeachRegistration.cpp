/*
 * Ties form names to the functions that open the teach windows, and two button names to the
 * joystick window's handlers.
 */
#include "teach/windows/TeachRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "teach/windows/frmTeachByJoyStick.h"
#include "teach/windows/frmTeachByMouse.h"

void RegisterTeach()
{
    RegisterWindow("frmTeachByMouse", &frmTeachByMouse::Show);
    RegisterWindow("frmTeachByJoyStick", &frmTeachByJoyStick::Show);
    // The window is looked up at each call, so the action does nothing while the window is not
    // loaded.
    RegisterWindowAction("frmTeachByJoyStick", "btnSave_Click", [] {
        if (frmTeachByJoyStick* window = frmTeachByJoyStick::Loaded())
            window->btnSave_Click();
    });
    RegisterWindowAction("frmTeachByJoyStick", "btnLoad_Click", [] {
        if (frmTeachByJoyStick* window = frmTeachByJoyStick::Loaded())
            window->btnLoad_Click();
    });
}
