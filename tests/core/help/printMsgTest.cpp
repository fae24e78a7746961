/*
 * Covers the small print notice: its fixed look, the wording for the page count, and the sequence
 * that shows the result for a while before closing.
 */
#include "core/help/printMsg.h"
#include "core/platform/Twips.h"
#include "support/FindWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(printMsg, IsTheFixedPrintMessageWindowWithItsBoldBlueLabel)
{
    printMsg window;
    EXPECT_EQ(window.objectName(), "printMsg");
    EXPECT_EQ(window.windowTitle(), "Print Message");
    EXPECT_EQ(window.size(), QSize(TwipsToPixels(4476), TwipsToPixels(732)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* label = window.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Printing ...      Please wait !!!");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NE(window.findChild<QLabel*>("Picture1"), nullptr);
}

TEST(printMsg, PagesPrintedText)
{
    // The singular form serves 0 as well as 1; the plural begins at 2.
    EXPECT_EQ(printMsg::pagesPrintedText(0), "0 page is printed !");
    EXPECT_EQ(printMsg::pagesPrintedText(1), "1 page is printed !");
    EXPECT_EQ(printMsg::pagesPrintedText(2), "2 pages are printed !");
    EXPECT_EQ(printMsg::pagesPrintedText(12), "12 pages are printed !");
}

TEST(printMsg, ShowsWhilePrintingThenThePagesForTwoSecondsAndCloses)
{
    printMsg window;
    window.showPrinting();
    EXPECT_TRUE(window.isVisible());

    QElapsedTimer clock;
    clock.start();
    // The call returns only once the notice has had its two seconds, so the caller is held up that
    // long. The label can still be read afterwards because closing does not destroy the window,
    // which is a local here.
    window.finishPrinting(3);
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "3 pages are printed !");
    EXPECT_FALSE(window.isVisible());
}

} // namespace
