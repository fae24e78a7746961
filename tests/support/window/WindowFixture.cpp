#include "support/window/WindowFixture.h"

#include "app/Application.h"
#include "core/MDIForm1.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/link/MainPort.h"
#include "core/state/AppState.h"
#include "core/shell/WindowRegistry.h"
#include "program/editor/PaletteList.h"
#include "program/editor/frmProg.h"
#include "setup/AxisSetup.h"
#include "support/ReceivedLines.h"
#include "tools/frmTerminal.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void WindowTest::SetUp()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        windowsBefore_.insert(window);
    RegisterApplication();
    App().Offline = -1;
    SetEndProgramHandler([this] { ++programEnds; });
    frame = MDIForm1::Get();
    frame->ShowFrame();
}

void WindowTest::TearDown()
{
    // Dialogs first, the frame (and so every child window) last.
    QList<QPointer<QWidget>> opened;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!windowsBefore_.contains(window) && window != MDIForm1::Loaded())
            opened << window;
    for (const QPointer<QWidget>& window : opened)
        delete window.data();
    delete MDIForm1::Loaded();
    HelpQuit();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    port_.reset();
    SetMainPortProvider({});
    SetEndProgramHandler({});
    windowsBefore_.clear();
}

void WindowTest::goOnline(vxlsim::ControllerState controller)
{
    port_ = std::make_unique<SimulatorPort>(std::move(controller));
    App().Offline = 0;
}

void WindowTest::setAxes(int axes)
{
    App().AxisCount = axes;
    App().MaxAxisIndex = axes - 1;
    AxisSetupTable& setup = AxisSetup();
    for (int axis = 0; axis < 4; ++axis) {
        setup.SetupScale[axis] = 1000;
        setup.CntlrScale[axis] = 1000;
        setup.AxisUnitCode[axis] = 0;
    }
    setup.OffSetupFresh = -1;
}

frmProg* WindowTest::openProgram()
{
    frame->MyToolBarButtons(5)->click();
    return frmProg::Loaded();
}

void WindowTest::choosePalette(int group, const QString& entry)
{
    frmProg* window = frmProg::Loaded();
    ASSERT_NE(window, nullptr);
    auto* groups = window->findChild<PaletteList*>("group");
    auto* inst = window->findChild<PaletteList*>("Inst");
    const auto clickRow = [](PaletteList* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(groups, group);
    const QList<QListWidgetItem*> found = inst->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    clickRow(inst, inst->row(found.first()));
}

frmTerminal* WindowTest::openTerminal()
{
    App().ActiveFormName = "frmTerminal";
    auto* terminal = qobject_cast<frmTerminal*>(OpenWindow("frmTerminal"));
    if (terminal) {
        EXPECT_TRUE(waitFor([terminal] { return terminal->TermTimer->isActive(); }));
    }
    return terminal;
}

void WindowTest::settleLine()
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

std::vector<std::string> WindowTest::receivedLines()
{
    return ReceivedLines(sim().received(), true);
}

bool WindowTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void WindowTest::settle()
{
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
