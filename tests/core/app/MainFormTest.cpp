/*
 * Checks the main form as it is made while offline: it opens the port but sends nothing, its
 * buttons hand over to other windows, and its two ways out end the program. SetUp sets Offline
 * before frmMain::Get, since that state has to be there when the form is made. Window openers are
 * swapped through RegisterWindow, and the program's end is counted in programEnds.
 */
#include "AppFixture.h"

#include "core/shell/WindowRegistry.h"
#include "core/frmMain.h"
#include "core/state/AppState.h"

#include <QPushButton>

#include <memory>

namespace {

// The main form as a window's use of the main port makes it while offline.
class MainFormTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        sim.setEcho(false);
        mapPort(1, sim);
        App().Offline = -1;
        frmMain::InstallMainPortProvider();
        main = frmMain::Get();
        main->show();
    }

    void TearDown() override
    {
        // The test's opener refers to a local of that test, so it must not stay registered.
        RegisterWindow("frmTerminal", {});
        AppTest::TearDown();
    }

    void click(const QString& button) { main->findChild<QPushButton*>(button)->click(); }

    vxlsim::Simulator sim;
    frmMain* main = nullptr;
};

} // namespace

TEST_F(MainFormTest, CreatedOfflineItOnlyOpensThePort)
{
    EXPECT_TRUE(main->OrvComm1().IsOpen());
    EXPECT_EQ(main->windowTitle(), "Main");
    EXPECT_EQ(sim.received(), "");
}

TEST_F(MainFormTest, ButtonsOpenTheirWindowsAndHideTheMainForm)
{
    // With no opener the click must change nothing: the form stays up and no EO is sent.
    RegisterWindow("frmTerminal", {});
    click("btnTerminal");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(sim.received(), "");

    auto terminal = std::make_unique<QWidget>();
    RegisterWindow("frmTerminal", [&terminal] {
        terminal->show();
        return terminal.get();
    });
    click("btnTerminal");
    // Waits for the bytes to arrive; the exact comparison after it then rules out extra ones.
    EXPECT_TRUE(sim.waitForReceived("EO 1\r\nEO 1\r\n", std::chrono::milliseconds(1000)));
    EXPECT_EQ(sim.received(), "EO 1\r\nEO 1\r\n");
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(App().FormHandover, -1);

    main->show();
    click("btnDisplay");
    EXPECT_TRUE(shownWindow("frmDisplay"));
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainFormTest, ExitAsksFirst)
{
    messages.answer(MsgResult::No);
    click("btnExit");
    EXPECT_EQ(messages.texts(), QStringList{"Are you sure to exit Kestrane VXL ?"});
    EXPECT_EQ(messages.shown()[0].title, "Main - Message");
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(main->isVisible());

    messages.answer(MsgResult::Yes);
    click("btnExit");
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainFormTest, ClosingTheMainFormEndsTheProgram)
{
    main->close();
    // Closing asks no question, unlike the Exit button: one notice, then the end.
    EXPECT_EQ(messages.texts(), QStringList{"Exit Kestrane VXL !!!"});
    EXPECT_EQ(messages.shown()[0].title, "Main - Message");
    EXPECT_EQ(programEnds, 1);
}
