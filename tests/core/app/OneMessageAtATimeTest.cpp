// A line lost in the middle of a window's work: the window's own message and
// the not-responding question come one after the other, never one over the
// other, and the offline chooser only once both are answered.
#include "AppFixture.h"

#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/platform/BoxOpen.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "setup/SetupPagesState.h"
#include "tools/scope/ScopeSetup.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

class OneMessageAtATime : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        sim.setEcho(false);
        mapPort(1, sim);
        frmMain::InstallMainPortProvider();
        ASSERT_TRUE(frmMain::Get()->OrvComm1().IsOpen());
        App().Offline = 0;
        App().AxisCount = 1;
        App().MaxAxisIndex = 0;
        AxisSetupTable& setup = AxisSetup();
        setup.SetupScale[0] = 1000;
        setup.CntlrScale[0] = 1000;
        setup.AxisMotorType[0] = 1;
        setup.OffSetupFresh = -1;
        MDIForm1::Get()->ShowFrame();
        // Each box stays open a while with the event loop running, as while
        // a person reads it; meanwhile nothing else may come up.
        messages.holdOpen(400);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (MessageBoxOpen() && shownWindow("frmCommErr"))
                chooserOverABox = true;
        });
        watch.start(10);
    }

    // The line goes; the action runs at once, before the loss is noticed.
    void loseTheLineAnd(const std::function<void()>& action)
    {
        // The not-responding question after 0.64 s of silence instead of 3.2 s.
        Timing().ReplyPollInterval = 20ms;
        sim.closeLine();
        action();
        ASSERT_TRUE(waitFor([] { return shownWindow("frmCommErr") != nullptr; }, 20000));
    }

    vxlsim::Simulator sim{ControllerWithVersion("VXL1510 Rev 2.2")};
    QTimer watch;
    bool chooserOverABox = false;
};

} // namespace

TEST_F(OneMessageAtATime, ABurnOnALostLine)
{
    SetupTiming& timing = SetupPages().timing;
    timing.promptGap = 300ms;
    timing.promptBound = 2000ms;
    MDIForm1::Get()->MyToolBarButtons(0)->click();
    ASSERT_TRUE(waitFor([] { return shownWindow("frmSetup1") != nullptr; }));
    QTest::qWait(300);
    auto* burn = shownWindow("frmSetup1")->findChild<QPushButton*>("btnSaveBurn");
    ASSERT_NE(burn, nullptr);
    messages.clear();
    loseTheLineAnd([burn] { burn->click(); });
    EXPECT_EQ(messages.texts(), (QStringList{"Controller does not respond to setup download !!!",
                                             "Controller is not responding or serial communication error !!!"}));
    EXPECT_EQ(messages.mostOpenAtOnce(), 1);
    EXPECT_FALSE(chooserOverABox);
}

TEST_F(OneMessageAtATime, APlotOnALostLine)
{
    ScopeSlot& slot = Scope();
    slot.ScopeChannels[0] = ScopeChannel{"TPX", 1, 0, 0};
    slot.ScopeChannels[1] = ScopeChannel{"TEX", 2, 0, 4};
    slot.ScopeSamples = 3;
    slot.ScopeRate = 1;
    slot.ScopeRecorded = -1;
    App().ActiveFormName = "frmDAQ1";
    QWidget* scope = OpenWindow("frmDAQ1");
    ASSERT_NE(scope, nullptr);
    QTest::qWait(200);
    auto* plot = scope->findChild<QPushButton*>("DAQcontrol(3)");
    messages.clear();
    loseTheLineAnd([plot] { plot->click(); });
    EXPECT_EQ(messages.texts(), (QStringList{"Controller is not responding or serial communication error !!!",
                                             "Scope 1: No data received (timeout)!",
                                             "Scope 1: No data received (timeout)!"}));
    EXPECT_EQ(messages.mostOpenAtOnce(), 1);
    EXPECT_FALSE(chooserOverABox);
}
