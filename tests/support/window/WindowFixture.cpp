/*
 * Surrounds a window test with a running tool and gives it helpers that act as a person would and
 * check what the controller got. SetUp notes the top-level widgets that already exist, and
 * TearDown deletes the parentless ones that appeared since, then the frame, then the port. The
 * byte helpers all read the simulator behind port_, so goOnline must have run before they are
 * used. Each waits for a condition and then for a quiet spell, so bytes that come too late or too
 * many fail as well as missing ones. The "sent" helpers add a clearing of the buffer, which lets a
 * test check one step after another.
 */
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
    // Taken before the frame is shown, so widgets that outlive single tests are never mistaken for
    // windows this test opened.
    for (QWidget* window : QApplication::topLevelWidgets())
        windowsBefore_.insert(window);
    RegisterApplication();
    App().Offline = -1;
    // The handler captures this fixture, which is why TearDown replaces it with an empty one
    // before the fixture is gone.
    SetEndProgramHandler([this] { ++programEnds; });
    frame = MDIForm1::Get();
    frame->ShowFrame();
}

void WindowTest::TearDown()
{
    // Dialogs first, the frame (and so every child window) last. Only the
    // windows without a parent are the test's to delete: a window with one,
    // such as the popup list of a combo box, belongs to its parent, which
    // deletes it and may still use it on the way.
    QList<QPointer<QWidget>> opened;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!windowsBefore_.contains(window) && window != MDIForm1::Loaded() && !window->parentWidget())
            opened << window;
    // Deleting one window may take another in the list with it. The QPointer then reads null, and
    // deleting null does nothing.
    for (const QPointer<QWidget>& window : opened)
        delete window.data();
    delete MDIForm1::Loaded();
    HelpQuit();
    QApplication::processEvents();
    // Objects handed to deleteLater() are destroyed here by force rather than at some later turn
    // of the event loop. This comes before the port is reset, so they do not outlive it.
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
    // The highest index, not the count: 2 axes give 1. The scales below are filled for all four
    // slots whatever the count.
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
    // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
    // coordinates.
    const auto clickRow = [](PaletteList* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(groups, group);
    // Searched only after the group was clicked, so that the list shows that group's entries. A
    // missing entry and a duplicate both fail the size check.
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

namespace {

// The bound of a wait for bytes, and the spell that must then pass without
// a further byte.
constexpr int ByteDeadlineMs = 5000;
constexpr int QuietSpellMs = 100;

}  // namespace

void WindowTest::expectReceived(const std::string& bytes)
{
    // Waits for the number of bytes, not their content: wrong bytes of the same length end the
    // wait and fail in the comparison below. With an empty string the wait ends at once, so
    // expectSent("") checks that nothing is there or arrives during the quiet spell.
    if (!waitFor([&] { return sim().received().size() >= bytes.size(); }, ByteDeadlineMs)) {
        ADD_FAILURE() << "waited " << ByteDeadlineMs << " ms for " << ::testing::PrintToString(bytes)
                      << "; received " << ::testing::PrintToString(sim().received());
        return;
    }
    QTest::qWait(QuietSpellMs);
    EXPECT_EQ(sim().received(), bytes) << "after the wait for " << ::testing::PrintToString(bytes);
}

std::string WindowTest::receivedThrough(const std::string& part)
{
    if (!waitFor([&] { return sim().received().find(part) != std::string::npos; }, ByteDeadlineMs)) {
        ADD_FAILURE() << "waited " << ByteDeadlineMs << " ms for " << ::testing::PrintToString(part)
                      << "; received " << ::testing::PrintToString(sim().received());
        return sim().received();
    }
    // Bytes behind the part that are already in this snapshot are accepted and returned; only
    // those arriving during the quiet spell fail.
    const std::string through = sim().received();
    QTest::qWait(QuietSpellMs);
    const std::string after = sim().received();
    EXPECT_EQ(after, through) << "more came after " << ::testing::PrintToString(part);
    return after;
}

void WindowTest::expectSent(const std::string& bytes)
{
    expectReceived(bytes);
    // Cleared even when the expectation failed, so one mismatch does not spill into the next
    // check.
    sim().clearReceived();
}

std::string WindowTest::sentThrough(const std::string& part)
{
    const std::string bytes = receivedThrough(part);
    sim().clearReceived();
    return bytes;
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
