/*
 * Sets the starting state for the display and terminal tests and drives their windows through the
 * real frame. SetUp fills in the shared state, clears files left by earlier tests and goes online
 * last, so that windows find everything in place. The display is then opened through the window
 * registry and handed over once its poll runs. To repeat an activation, a test calls activateOther
 * and then activate.
 */
#include "ToolWindowFixture.h"

#include "core/MDIForm1.h"
#include "core/platform/ProfileIni.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "tools/rules/IONamesFile.h"
#include "tools/frmDisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

void ToolWindowTest::SetUp()
{
    WindowTest::SetUp();
    AppState& app = App();
    app.AxisCount = 4;
    app.MaxAxisIndex = 3;
    app.IONamesPending = -1;
    AxisSetupTable& setup = AxisSetup();
    setup.CntlrScale.fill(1000);
    setup.AxisMotorType.fill(1);
    QFile::remove(IONamesFilePath());
    // A file removal does not delete a directory, so one standing at the same path is removed
    // separately.
    QDir(IONamesFilePath()).removeRecursively();
    QFile::remove(ProfileFilePath());
    // The display's outputs settle for 50 ms instead of 500 ms before they
    // are read; a test that acts within the settle takes the real one.
    Timing().OutputSettle = std::chrono::milliseconds(50);
    goOnline();
}

frmDisplay* ToolWindowTest::openDisplay()
{
    App().ActiveFormName = "frmDisplay";
    auto* display = qobject_cast<frmDisplay*>(OpenWindow("frmDisplay"));
    if (display) {
        EXPECT_TRUE(waitFor([display] { return display->displayTimer->isActive(); }));
    }
    return display;
}

void ToolWindowTest::activate(QWidget* window)
{
    // A child of the MDI area sits inside a sub-window, and it is this parent that can be
    // activated or closed.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(sub);
    MDIForm1::Get()->MdiArea()->setActiveSubWindow(sub);
}

void ToolWindowTest::activateOther()
{
    // The second window is created once per test and shown again on later calls.
    if (!other_) {
        other_ = new QWidget;
        other_->setObjectName("otherChild");
        other_->setAttribute(Qt::WA_DeleteOnClose);
    }
    MDIForm1::Get()->ShowChild(other_);
}

void ToolWindowTest::closeWindow(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(sub);
    sub->close();
    QApplication::processEvents();
}
