// Every window the tool registers opens wholly on a screen of 1280 x 1024
// pixels, centred where its load centres it, and a window of fixed size has
// no maximise or minimise box. The test runs on an offscreen screen of that
// size (see this folder's CMakeLists.txt).
#include "support/ScriptedMessages.h"
#include "support/window/CoreWindows.h"

#include "app/Application.h"
#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/frmSerial.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/link/MainPort.h"
#include "core/shell/WindowRegistry.h"
#include "core/startup.h"
#include "core/state/AppState.h"
#include "program/find/frmProgFind.h"
#include "setup/AxisSetup.h"

#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The windows whose load does not centre them, and where they go instead.
const QMap<QString, QString> NotCentred = {
    {"frmDisplay", "centred only while the toolbar's Jog button is enabled, which it is not offline"},
};

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartOfflineFrame();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        CloseCoreWindows();
    }

    // The window that is placed: the frame's sub-window that holds a child,
    // or the top-level window.
    static QWidget* placed(QWidget* window)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            return sub;
        return window->window();
    }

    // The window's outer rectangle and the area it is placed in.
    static std::pair<QRect, QRect> placeOf(QWidget* window)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            return {sub->geometry(), QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size())};
        QWidget* top = window->window();
        return {top->frameGeometry(), top->screen()->availableGeometry()};
    }

    static void closeWindow(QWidget* window)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            sub->close();
        else
            window->close();
        QApplication::processEvents();
    }

    static void expectWhollyInsideAndCentred(const QString& name, QWidget* window)
    {
        const auto [outer, area] = placeOf(window);
        EXPECT_TRUE(area.contains(outer)) << name.toStdString() << " at " << text(outer) << " in " << text(area);
        if (NotCentred.contains(name))
            return;
        const QPoint offset = outer.center() - area.center();
        EXPECT_LE(std::abs(offset.x()), 2) << name.toStdString() << " at " << text(outer) << " in " << text(area);
        EXPECT_LE(std::abs(offset.y()), 2) << name.toStdString() << " at " << text(outer) << " in " << text(area);
    }

    // Opens each registered window in turn on the program window, as the
    // palette and the toolbar open them, and hands it to `check`.
    static void forEachWindow(const std::function<void(const QString&, QWidget*)>& check)
    {
        ASSERT_TRUE(OpenWindow("frmProg"));
        for (const QString& name : RegisteredWindowNames()) {
            App().ActiveFormName = name;
            QWidget* window = OpenWindow(name);
            ASSERT_TRUE(window) << name.toStdString();
            QApplication::processEvents();
            check(name, window);
            if (name != "frmProg")
                closeWindow(window);
        }
    }

    static std::string text(QRect r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    ScriptedMessages messages;
};

TEST_F(PlacementTest, TheScreenIsTheOneTheTestIsMeantFor)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(screen, QRect(0, 0, 1280, 1024))
        << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/placement/Screen1280x1024.json";
}

TEST_F(PlacementTest, EveryRegisteredWindowOpensWhollyInsideItsAreaAndCentred)
{
    forEachWindow(expectWhollyInsideAndCentred);
}

TEST_F(PlacementTest, TheCoreWindowsAndTheSetUpPagesOpenWhollyOnTheScreenAndCentred)
{
    for (const auto& [name, open] : CoreWindowOpeners()) {
        // The frame fills the screen: it is maximised, not centred.
        if (QString(name) == "MDIForm1")
            continue;
        QWidget* window = open();
        ASSERT_TRUE(window) << name;
        QApplication::processEvents();
        expectWhollyInsideAndCentred(name, window);
    }
}

TEST_F(PlacementTest, AWindowOfFixedSizeHasNoMaximiseOrMinimiseBox)
{
    forEachWindow([](const QString& name, QWidget* window) {
        QWidget* outer = placed(window);
        if (outer->minimumSize() != outer->maximumSize())
            return;
        const Qt::WindowFlags flags = outer->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name.toStdString();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name.toStdString();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << name.toStdString();
    });
}

} // namespace
