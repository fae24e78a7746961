/*
 * Turns the recorded active form name into a help topic, and falls back to a general topic when no
 * name is recorded.
 */
#include "core/help/ActiveFormHelp.h"

#include "core/help/Help.h"
#include "core/help/HelpContextIds.h"
#include "core/state/AppState.h"

#include <QApplication>
#include <QWidget>

namespace {

QWidget* frameWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("MDIForm1"))
            return widget;
    return nullptr;
}

} // namespace

void ShowActiveFormHelp()
{
    AppState& app = App();
    if (app.ActiveFormName.isEmpty()) {
        if (app.Offline == -1) {
            HelpContext(HelpContextId("frmCommErr"));
        } else {
            // The main topic gets the frame window as its owner here; the offline branch keeps
            // whichever owner InitHelp last recorded.
            InitHelp(frameWindow());
            HelpContext(HelpContextId("frmMain"));
        }
        return;
    }
    if (OpensHelpFromToolbar(app.ActiveFormName)) {
        HelpContext(HelpContextId(app.ActiveFormName));
        app.ActiveFormName.clear();
    }
}
