/*
 * Drives the help viewer through the global help calls and through its own widgets. Calls by id,
 * links, the contents button and the keyword list all end in a current topic, where 0 stands for
 * the contents page. The remaining tests cover the viewer's lifetime, the window it belongs to and
 * what it shows when the help file is missing.
 */
#include "HelpFixture.h"

#include "core/help/HelpFile.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

using HelpViewerTest = HelpFixture;

TEST_F(HelpViewerTest, HelpContextOpensTheViewerAtThatTopic)
{
    HelpContext(1930);
    HelpViewer* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentTopic(), 1930);
    EXPECT_TRUE(viewer->shownText().contains("Serial communication settings"));
    EXPECT_TRUE(viewer->shownText().contains("frmSerial"));
    EXPECT_FALSE(viewer->shownText().contains("frmTerminal"));

    // The second call must reuse the viewer already open. Topic 110 serves two windows, so its
    // text names both.
    HelpContext(110);
    EXPECT_EQ(shownViewer(), viewer);
    EXPECT_TRUE(viewer->shownText().contains("frmProgCfgOP"));
    EXPECT_TRUE(viewer->shownText().contains("frmProgIOOP"));
}

TEST_F(HelpViewerTest, UnknownIdShowsTheContentsAndLinksLeadToTopics)
{
    HelpContext(12345);
    HelpViewer* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentTopic(), 0);
    EXPECT_TRUE(viewer->shownText().contains("Kestrane VXL Help"));

    auto* text = viewer->findChild<QTextBrowser*>("helpText");
    ASSERT_NE(text, nullptr);
    // Emitting the signal stands in for a mouse click on the link, so the test need not know where
    // the link is drawn.
    emit text->anchorClicked(QUrl("#id-80"));
    EXPECT_EQ(viewer->currentTopic(), 80);
    emit text->anchorClicked(QUrl("#contents"));
    EXPECT_EQ(viewer->currentTopic(), 0);
}

TEST_F(HelpViewerTest, ContentsButtonAndHelpContentsShowTheContentsPage)
{
    HelpContext(80);
    HelpViewer* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    viewer->findChild<QPushButton*>("helpContents")->click();
    EXPECT_EQ(viewer->currentTopic(), 0);

    HelpContext(80);
    HelpContents();
    EXPECT_EQ(viewer->currentTopic(), 0);
    EXPECT_TRUE(viewer->shownText().contains("Program window"));
}

TEST_F(HelpViewerTest, SearchFiltersTheTopicsByKeywordAndEnterOpensTheFirst)
{
    HelpSearch();
    HelpViewer* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    auto* keyword = viewer->findChild<QLineEdit*>("helpKeyword");
    auto* topics = viewer->findChild<QListWidget*>("helpTopics");
    ASSERT_NE(keyword, nullptr);
    ASSERT_NE(topics, nullptr);
    EXPECT_TRUE(keyword->text().isEmpty());
    const int all = topics->count();
    EXPECT_GT(all, 90);

    QTest::keyClicks(keyword, "joystick");
    ASSERT_GE(topics->count(), 1);
    EXPECT_LT(topics->count(), all);
    // Each row carries its topic id in Qt::UserRole. Opening each match checks the filter against
    // the text the user would read, ignoring case as the search does.
    for (int row = 0; row < topics->count(); ++row) {
        const int id = topics->item(row)->data(Qt::UserRole).toInt();
        viewer->showTopic(id);
        EXPECT_TRUE(viewer->shownText().contains("joystick", Qt::CaseInsensitive)) << id;
    }
    // With several matches the loop has left the viewer at the last one, so Enter has to bring it
    // back to the first row.
    const int first = topics->item(0)->data(Qt::UserRole).toInt();
    QTest::keyClick(keyword, Qt::Key_Return);
    EXPECT_EQ(viewer->currentTopic(), first);
}

TEST_F(HelpViewerTest, HelpQuitClosesTheViewer)
{
    HelpContext(10);
    ASSERT_NE(shownViewer(), nullptr);
    HelpQuit();
    EXPECT_EQ(OpenHelpViewer(), nullptr);
    // This search skips the visibility check of shownViewer, so a viewer that was only hidden
    // would fail here.
    EXPECT_EQ(FindWidget<HelpViewer>("helpViewer"), nullptr);
}

TEST_F(HelpViewerTest, HelpBelongsToTheWindowThatLastRanInitHelp)
{
    QDialog first;
    QDialog second;
    InitHelp(&first);
    HelpContext(10);
    ASSERT_NE(shownViewer(), nullptr);
    EXPECT_EQ(HelpOwner(), &first);
    EXPECT_EQ(shownViewer()->parentWidget(), &first);

    InitHelp(&second);
    HelpContext(20);
    ASSERT_NE(shownViewer(), nullptr);
    EXPECT_EQ(shownViewer()->parentWidget(), &second);
    // A QWidget with a parent stays a separate window only while it has a window flag, so changing
    // the owner must not lose that flag. The viewer is then a child of second and is deleted with
    // it, before TearDown calls HelpQuit.
    EXPECT_TRUE(shownViewer()->isWindow());
}

TEST_F(HelpViewerTest, MissingHelpFileIsSaidInTheViewer)
{
    // The path is changed after SetUp has run InitHelp and must still take effect. TearDown clears
    // it again for the next test.
    SetHelpFileOverride("/nonexistent/kestrane-vxl-help.html");
    HelpContext(10);
    ASSERT_NE(shownViewer(), nullptr);
    EXPECT_TRUE(shownViewer()->shownText().contains("/nonexistent/kestrane-vxl-help.html"));
}

} // namespace
