/*
 * Checks window centring in two layers: a table tests the bare arithmetic of CenterFormOrigin in
 * twips, then real widgets go through CenterForm in pixels. The second layer adds what the
 * arithmetic leaves out: maximised windows, windows not shown yet, children of an MDI area, and
 * keeping the title bar reachable. Each call must also set App().FormHandover to 0, whatever it
 * does with the window.
 */
#include "core/help/CenterForm.h"
#include "core/platform/Twips.h"
#include "core/state/AppState.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    QSize window;
    QSize screen;
    QPoint origin;
};

class CenterFormTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CenterFormTable, PlacesTheWindow)
{
    EXPECT_EQ(CenterFormOrigin(GetParam().window, GetParam().screen), GetParam().origin);
}

// Half the leftover space is the rule: (9600 - 4000) / 2 = 2800. For a 6500 high window on a 7200
// high screen that would give 350, but the expected top is 0; at 7215 centring applies again, and
// 715 / 2 is cut to 357.
INSTANTIATE_TEST_SUITE_P(
    Cases, CenterFormTable,
    ::testing::Values(
        // A tall window on a small screen goes to the top edge.
        PlaceCase{{4000, 6500}, {9600, 7200}, {2800, 0}},
        PlaceCase{{4000, 7000}, {9600, 7000}, {2800, 0}},
        // The same window on a taller screen is centred.
        PlaceCase{{4000, 6500}, {9600, 9000}, {2800, 1250}},
        PlaceCase{{4000, 6500}, {9600, 7215}, {2800, 357}},
        // Up to 6400 twips a window is centred on any screen.
        PlaceCase{{4476, 6400}, {9600, 7200}, {2562, 400}},
        PlaceCase{{4476, 732}, {12000, 9000}, {3762, 4134}},
        // Wider or taller than the screen: the edge goes off screen as centring puts it.
        PlaceCase{{10000, 2000}, {9600, 7200}, {-200, 2600}}));

class CenterFormWindow : public ::testing::Test {
protected:
    // Set before each test so that a 0 afterwards must come from CenterForm.
    void SetUp() override { App().FormHandover = -1; }
};

TEST_F(CenterFormWindow, CentresOnTheScreenClearsHandoverAndKeepsMaximisedWindows)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // 15 twips make a pixel, so this is 300 by 200 pixels, the numbers used in the check below.
    window.resize(TwipsToPixels(4500), TwipsToPixels(3000));
    CenterForm(&window);
    EXPECT_EQ(App().FormHandover, 0);
    EXPECT_EQ(window.pos(), screen.topLeft() + QPoint((screen.width() - 300) / 2,
                                                      (screen.height() - 200) / 2));

    QWidget maximised;
    maximised.move(7, 9);
    maximised.setWindowState(Qt::WindowMaximized);
    // The first call cleared the flag, so it is raised again to show that a window left in place
    // still ends the handover.
    App().FormHandover = -1;
    CenterForm(&maximised);
    EXPECT_EQ(App().FormHandover, 0);
    EXPECT_EQ(maximised.pos(), QPoint(7, 9));
}

TEST_F(CenterFormWindow, AWindowNotShownYetIsPlacedByItsSizeHintAndAgainWhenShown)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    auto* rows = new QVBoxLayout(&window);
    // Without margins the layout's size hint is exactly the content's 300 by 200.
    rows->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setFixedSize(300, 200);
    rows->addWidget(content);
    CenterForm(&window);
    EXPECT_EQ(window.pos(), screen.topLeft() + QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));

    // The load goes on and makes the window larger before it is shown.
    content->setFixedSize(400, 300);
    // Showing the window must centre it a second time, or it would sit off centre by half of its
    // growth. One pixel of slack covers the halving of odd sizes.
    window.show();
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_LE(std::abs(outer.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - screen.center().y()), 1);
}

TEST_F(CenterFormWindow, AWindowWiderThanTheScreenKeepsItsLeftEdgeAndTitleBarOnScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // Centring alone would put the left edge 100 pixels off screen, as the table's negative case
    // does; CenterForm holds it at the screen's edge, while the height is still centred.
    window.resize(screen.width() + 200, 100);
    CenterForm(&window);
    EXPECT_EQ(window.pos(), QPoint(screen.left(), screen.top() + (screen.height() - 100) / 2));
}

TEST_F(CenterFormWindow, FrameChildIsCentredInTheFrameArea)
{
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(800, 600);
    frame.show();
    auto* child = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(child);
    sub->resize(200, 100);
    sub->show();

    CenterForm(child);
    // The subwindow is what moves, and its position counts from the area's viewport, so the screen
    // plays no part here.
    const QSize viewport = area->viewport()->size();
    EXPECT_EQ(sub->pos(), QPoint((viewport.width() - 200) / 2, (viewport.height() - 100) / 2));
    EXPECT_EQ(App().FormHandover, 0);
}

TEST_F(CenterFormWindow, FrameChildLargerThanTheAreaKeepsItsTitleBarInside)
{
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(400, 300);
    frame.show();
    auto* child = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(child);
    // Larger than the area both ways, so both centred offsets would be negative and are held at 0.
    sub->resize(900, 700);
    sub->show();

    CenterForm(child);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
}

TEST_F(CenterFormWindow, NoWindowStillEndsTheHandover)
{
    CenterForm(nullptr);
    EXPECT_EQ(App().FormHandover, 0);
}

} // namespace
