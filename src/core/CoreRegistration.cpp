/*
 * Hands over callbacks that create the frame and the chooser, instead of creating them itself.
 */
#include "core/CoreRegistration.h"

#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/shell/WindowRegistry.h"

void RegisterCore()
{
    MDIForm1::InstallFrameProvider();
    RegisterWindow(QStringLiteral("frmCommErr"), [] { return static_cast<QWidget*>(frmCommErr::Show()); });
}
