#include "core/help/Help.h"

#include "core/help/HelpFile.h"
#include "core/help/HelpKey.h"
#include "core/help/HelpViewer.h"

#include <QPointer>

namespace {

struct HelpState {
    QPointer<QWidget> owner;
    QPointer<HelpViewer> viewer;
};

HelpState& state()
{
    static HelpState help;
    return help;
}

// The help window, created on first use and kept a child window of the help
// owner, so that it takes input even while the owner is a modal dialog.
HelpViewer* viewerForOwner()
{
    HelpState& help = state();
    if (!help.viewer)
        help.viewer = new HelpViewer(help.owner);
    else if (help.viewer->parentWidget() != help.owner)
        help.viewer->setParent(help.owner, help.viewer->windowFlags() | Qt::Window);
    help.viewer->setAttribute(Qt::WA_DeleteOnClose);
    help.viewer->setHelpFile(HelpFilePath());
    return help.viewer;
}

void present(HelpViewer* viewer)
{
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace

void InitHelp(QWidget* window)
{
    state().owner = window;
    InstallHelpKey();
}

void HelpContext(int contextId)
{
    HelpViewer* viewer = viewerForOwner();
    viewer->showTopic(contextId);
    present(viewer);
}

void HelpContents()
{
    HelpViewer* viewer = viewerForOwner();
    viewer->showContents();
    present(viewer);
}

void HelpSearch()
{
    HelpViewer* viewer = viewerForOwner();
    viewer->showContents();
    present(viewer);
    viewer->startSearch();
}

void HelpQuit()
{
    delete state().viewer;
}

QWidget* HelpOwner()
{
    return state().owner;
}

QString HelpFilePath()
{
    return LocateHelpFile();
}

HelpViewer* OpenHelpViewer()
{
    return state().viewer;
}
