#include "ToolWindowFixture.h"

#include "core/MDIForm1.h"
#include "core/WindowRegistry.h"
#include "core/link/MainPort.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"
#include "tools/IONamesFile.h"
#include "tools/ToolWindows.h"
#include "tools/frmDisplay.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

void ToolWindowTest::SetUp()
{
    App() = AppState{};
    AppState& app = App();
    app.AxisCount = 4;
    app.MaxAxisIndex = 3;
    app.IONamesPending = -1;
    AxisSetup() = AxisSetupTable{};
    AxisSetupTable& setup = AxisSetup();
    setup.CntlrScale.fill(1000);
    setup.AxisMotorType.fill(1);
    Tools() = ToolsState{};
    Prog().ModifyMode = 0;
    Prog().InsertMode = 0;
    Prog().InsertPointSet = 0;
    QFile::remove(IONamesFilePath());
    QDir(IONamesFilePath()).removeRecursively();
    QFile::remove(ProfileFilePath());
    RegisterDisplayAndTerminal();
    port_ = std::make_unique<SimulatorPort>(EchoOffController());
}

void ToolWindowTest::TearDown()
{
    delete MDIForm1::Loaded();
    QApplication::processEvents();
    port_.reset();
    RegisterWindow("frmEditor", {});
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

frmTerminal* ToolWindowTest::openTerminal()
{
    App().ActiveFormName = "frmTerminal";
    auto* terminal = qobject_cast<frmTerminal*>(OpenWindow("frmTerminal"));
    if (terminal) {
        EXPECT_TRUE(waitFor([terminal] { return terminal->TermTimer->isActive(); }));
    }
    return terminal;
}

void ToolWindowTest::activate(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(sub);
    MDIForm1::Get()->MdiArea()->setActiveSubWindow(sub);
}

void ToolWindowTest::activateOther()
{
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

void ToolWindowTest::settleLine()
{
    std::string before = sim().received();
    for (int wait = 0; wait < 50; ++wait) {
        QTest::qWait(60);
        const std::string now = sim().received();
        if (now == before)
            return;
        before = now;
    }
    ADD_FAILURE() << "the line never went quiet";
}

std::vector<std::string> ToolWindowTest::receivedLines() const
{
    std::vector<std::string> lines;
    const std::string bytes = port_->sim().received();
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool ToolWindowTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
