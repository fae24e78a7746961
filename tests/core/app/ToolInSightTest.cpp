// Every way through the offline chooser and the offline set-up, started where
// the probe port could not be opened and the frame was never shown, leaves a
// window of the tool on screen or ends the program; a frame shown for that is
// the offline one.
#include "AppFixture.h"

#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/frmSerial.h"
#include "core/startup.h"
#include "core/state/AppState.h"
#include "support/FindWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A failed ASSERT returns from this helper only, so the calling path carries on and the failure is
// reported under its SCOPED_TRACE name.
void clickIn(const QString& window, const QString& button)
{
    QWidget* shown = FindWidget(window);
    ASSERT_NE(shown, nullptr) << window.toStdString();
    auto* found = shown->findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    found->click();
}

void closeWindow(const QString& window)
{
    QWidget* shown = FindWidget(window);
    ASSERT_NE(shown, nullptr) << window.toStdString();
    shown->close();
}

// Lets queued events and short timers run, then destroys what was handed to deleteLater, so that a
// window on its way out is not counted as one still on screen.
void settle()
{
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool aWindowIsShown()
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return true;
    return false;
}

class ToolInSightTest : public AppTest {
protected:
    // These windows can outlast a path, so they are deleted before the base fixture is torn down.
    // The inner loop repeats because several windows may carry the same name; each delete removes
    // one from the search until none is found.
    void TearDown() override
    {
        for (const char* name : {"frmOffSetup1", "frmOffSetup", "frmProg", "frmTeachByMouse"})
            while (QWidget* window = FindWidget(name))
                delete window;
        AppTest::TearDown();
    }
};

} // namespace

TEST_F(ToolInSightTest, NoChooserOrSetUpPathLeavesTheToolWithoutAWindow)
{
    // Picks an option and confirms it with reply 0; reply 1 is the EXIT button used by the first
    // two paths.
    const auto chooseOption = [](int option) {
        frmCommErr* chooser = frmCommErr::Loaded();
        ASSERT_NE(chooser, nullptr);
        chooser->OptSelect_Click(option);
        chooser->reply_Click(0);
    };
    const auto offlineSetUp = [&] { chooseOption(1); };
    // Axis(1) on the axis count page leads to the configure page, here with scale boxes 0 and 1 to
    // fill in.
    const auto configurePage = [&] {
        offlineSetUp();
        clickIn("frmOffSetup", "Axis(1)");
    };
    const struct {
        const char* path;
        std::function<void()> walk;
    } paths[] = {
        {"EXIT answered No",
         [this] {
             // The answer has to be waiting before the click, since the question is asked and
             // answered within it.
             messages.answer(MsgResult::No);
             frmCommErr::Loaded()->reply_Click(1);
         }},
        {"EXIT answered Yes",
         [this] {
             messages.answer(MsgResult::Yes);
             frmCommErr::Loaded()->reply_Click(1);
         }},
        {"the chooser's close box", [] { closeWindow("frmCommErr"); }},
        {"serial settings, CANCEL", [&] {
             chooseOption(0);
             clickIn("frmSerial", "CancelButton");
         }},
        {"serial settings, the close box", [&] {
             chooseOption(0);
             closeWindow("frmSerial");
         }},
        {"axis count page, CANCEL", [&] {
             offlineSetUp();
             clickIn("frmOffSetup", "btnCancel");
         }},
        {"axis count page, the close box", [&] {
             offlineSetUp();
             closeWindow("frmOffSetup");
         }},
        {"configure page, scales set, DONE", [&] {
             configurePage();
             for (const char* box : {"txtScale(0)", "txtScale(1)"})
                 FindWidget<QLineEdit>(box)->setText("1000");
             clickIn("frmOffSetup1", "btnBack");
             // A page that refused the scales would stay open and so satisfy the window check
             // below, and the path would pass without having left the page. The page may be
             // destroyed or merely hidden, so both count as gone.
             const QWidget* page = FindWidget("frmOffSetup1");
             EXPECT_FALSE(page && page->isVisible()) << "DONE refused the scales";
         }},
        {"configure page, the close box", [&] {
             configurePage();
             closeWindow("frmOffSetup1");
         }},
        {"offline programming", [&] {
             messages.answer(MsgResult::Yes);
             chooseOption(2);
         }},
        {"offline mouse teach", [&] {
             messages.answer(MsgResult::Yes);
             chooseOption(3);
         }},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        TearDown();
        SetUp();
        // Without this reset, the program end counted for "EXIT answered Yes" would let every
        // later path pass even with no window left.
        programEnds = 0;
        messages.clear();
        mapPort(1, "/dev/kvxl-no-such-port");
        startup start;
        start.Form_Load();
        // Establishes the starting point for each walk: the chooser is loaded and the frame is not
        // on screen. The EXIT paths use the chooser pointer without checking it again.
        ASSERT_NE(frmCommErr::Loaded(), nullptr);
        ASSERT_FALSE(MDIForm1::Get()->isVisible());

        p.walk();
        settle();
        EXPECT_TRUE(aWindowIsShown() || programEnds > 0);
        MDIForm1* frame = MDIForm1::Get();
        // A path may end the program or leave a different window up, and then there is no toolbar
        // to examine.
        if (!frame->isVisible())
            continue;
        EXPECT_EQ(App().Offline, -1);
        // The two lists together cover buttons 0 to 11, so a button that changes sides fails in
        // one of them.
        for (int hidden : {1, 4, 6, 7, 8, 11})
            EXPECT_TRUE(frame->MyToolBarButtons(hidden)->isHidden()) << hidden;
        for (int shown : {0, 2, 3, 5, 9, 10})
            EXPECT_FALSE(frame->MyToolBarButtons(shown)->isHidden()) << shown;
    }
}
