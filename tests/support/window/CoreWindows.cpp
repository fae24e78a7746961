/*
 * Holds a table of named openers for windows and a pair of functions that set up and tear down the
 * offline frame around them. StartOfflineFrame comes first, then the openers, and CloseCoreWindows
 * at the end. The openers do nothing until called, and each returns the widget it opened so the
 * caller can inspect it.
 */
#include "support/window/CoreWindows.h"

#include "app/Application.h"
#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/frmSerial.h"
#include "core/help/Help.h"
#include "core/help/printMsg.h"
#include "core/link/EndProgram.h"
#include "core/link/MainPort.h"
#include "core/shell/WindowRegistry.h"
#include "core/startup.h"
#include "core/state/AppState.h"
#include "program/find/frmProgFind.h"
#include "setup/AxisSetup.h"
#include "setup/dialogs/frmOffSetup1.h"
#include "setup/dialogs/frmOffSetup2.h"
#include "setup/dialogs/frmOffSetup3.h"
#include "setup/dialogs/frmSetup2.h"
#include "setup/dialogs/frmSetup3.h"
#include "tools/frmIOname.h"

#include <QApplication>

std::vector<CoreWindowOpener> CoreWindowOpeners()
{
    return {
        {"MDIForm1", [] { return MDIForm1::Get(); }},
        {"frmCommErr", [] { return frmCommErr::Show(); }},
        {"frmSerial", [] { return frmSerial::Show(); }},
        {"frmMain", [] {
             frmMain* main = frmMain::Get();
             main->show();
             return main;
         }},
        {"startup", [] {
             auto* window = new startup;
             // Nothing else keeps this window, so closing it must also free it.
             window->setAttribute(Qt::WA_DeleteOnClose);
             window->show();
             return window;
         }},
        {"frmIOname", [] { return frmIOname::Open("   INPUT 1"); }},
        {"printMsg", [] {
             auto* window = new printMsg(MDIForm1::Get());
             window->setAttribute(Qt::WA_DeleteOnClose);
             window->show();
             return window;
         }},
        {"frmProgFind", [] {
             // The find window is reached through the program window's menu action, so that window
             // has to be open first; Loaded() then fetches what the action made.
             OpenWindow("frmProg");
             RunWindowAction("frmProg", "mnuFind_Click");
             return frmProgFind::Loaded();
         }},
        {"frmSetup2", [] { return frmSetup2::Open(0); }},
        {"frmSetup3", [] { return frmSetup3::Open(0); }},
        {"frmOffSetup1", [] { return frmOffSetup1::Show(); }},
        {"frmOffSetup2", [] { return frmOffSetup2::Open(0); }},
        {"frmOffSetup3", [] { return frmOffSetup3::Open(0); }},
    };
}

void StartOfflineFrame()
{
    App().Offline = -1;
    AxisSetup().OffSetupFresh = -1;
    // An empty function replaces the end of the program, so code that ends it returns to the test
    // instead.
    SetEndProgramHandler([] {});
    RegisterApplication();
    MDIForm1::Get()->ShowFrame();
}

void CloseCoreWindows()
{
    // Closed rather than deleted, as its opener made it delete itself on close.
    if (startup* window = startup::Loaded())
        window->close();
    // Deleting a null pointer does nothing, so windows that were not loaded need no check. The
    // frame goes after the other windows here.
    delete frmMain::Loaded();
    SetMainPortProvider({});
    delete frmProgFind::Loaded();
    delete frmSerial::Loaded();
    delete frmCommErr::Loaded();
    delete MDIForm1::Loaded();
    HelpQuit();
    // Takes back the handler that StartOfflineFrame set.
    SetEndProgramHandler({});
    QApplication::processEvents();
}
