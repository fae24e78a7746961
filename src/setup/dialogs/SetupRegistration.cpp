/*
 * Links window names to the functions that show them, and two toolbar commands to the online
 * configure page. The page is looked up when a command runs, so nothing happens while it is not
 * loaded.
 */
#include "setup/dialogs/SetupRegistration.h"

#include "core/shell/WindowRegistry.h"
#include "setup/dialogs/frmOffSetup.h"
#include "setup/dialogs/frmSetup.h"
#include "setup/dialogs/frmSetup1.h"

void RegisterSetup()
{
    RegisterWindow("frmSetup", &frmSetup::Show);
    RegisterWindow("frmSetup1", &frmSetup1::Show);
    RegisterWindow("frmOffSetup", &frmOffSetup::Show);
    RegisterWindowAction("frmSetup1", "btnSavFile_Click", [] {
        if (frmSetup1* page = frmSetup1::Loaded())
            page->btnSavFile_Click();
    });
    RegisterWindowAction("frmSetup1", "btnLoad_Click", [] {
        if (frmSetup1* page = frmSetup1::Loaded())
            page->btnLoad_Click();
    });
}
