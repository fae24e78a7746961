/*
 * Checks which help topic opens for the window named in App().ActiveFormName, and what becomes of
 * that name. An opened topic empties the name, so the next request falls back to the main topic; a
 * window without a topic opens nothing and keeps its name.
 */
#include "HelpFixture.h"

#include "core/help/ActiveFormHelp.h"

#include <QMainWindow>

namespace {

class ActiveFormHelpTest : public HelpFixture {
protected:
    QMainWindow frame;

    void SetUp() override
    {
        HelpFixture::SetUp();
        // Gives this plain window the real frame's object name, so it can be found as the owner of
        // the help viewer.
        frame.setObjectName("MDIForm1");
    }

    // -1 stands for no viewer on screen.
    int shownTopic() const { return shownViewer() ? shownViewer()->currentTopic() : -1; }
};

TEST_F(ActiveFormHelpTest, NoActiveWindowWhileOfflineOpensTheOfflineChoosersTopic)
{
    App().Offline = -1;
    ShowActiveFormHelp();
    EXPECT_EQ(shownTopic(), 100);
    EXPECT_EQ(App().ActiveFormName, "");
}

TEST_F(ActiveFormHelpTest, NoActiveWindowWhileOnlineOpensTheMainTopicOwnedByTheFrame)
{
    ShowActiveFormHelp();
    EXPECT_EQ(shownTopic(), 2310);
    EXPECT_EQ(HelpOwner(), &frame);
}

TEST_F(ActiveFormHelpTest, ProgramWindowOpensItsTopicThenTheNameIsEmptied)
{
    App().ActiveFormName = "frmProg";
    ShowActiveFormHelp();
    EXPECT_EQ(shownTopic(), 1690);
    EXPECT_EQ(App().ActiveFormName, "");

    // The name is empty by now, so the same call ends at the main topic.
    ShowActiveFormHelp();
    EXPECT_EQ(shownTopic(), 2310);
}

TEST_F(ActiveFormHelpTest, SharedTopicOfAMarkedWindowOpens)
{
    App().ActiveFormName = "frmWaitJS";
    ShowActiveFormHelp();
    EXPECT_EQ(shownTopic(), 1520);
    EXPECT_EQ(App().ActiveFormName, "");
}

// "frmprog" is among these names because the match depends on case.
class UnmarkedWindows : public ActiveFormHelpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnmarkedWindows, DoNothingAndKeepTheirName)
{
    App().ActiveFormName = GetParam();
    ShowActiveFormHelp();
    EXPECT_EQ(shownViewer(), nullptr);
    EXPECT_EQ(App().ActiveFormName, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Names, UnmarkedWindows,
                         ::testing::Values("frmSerial", "frmTerminal", "frmEditor", "frmprog",
                                           "frmProgFind"));

} // namespace
