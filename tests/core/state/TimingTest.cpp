// The tool's fixed waits as the controller and the modem need them, and the
// reset that brings back a wait a test made shorter.
#include "core/state/RunState.h"
#include "core/state/Timing.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Timing, TheToolWaitsAsTheControllerAndTheModemNeedAfterEveryReset)
{
    // Three waits are spoiled first, so their checks below pass only if ResetRunState writes the
    // values back; without that, ModemPollLimit would still be 3 and not 1001.
    Timing().ModemPollLimit = 3;
    Timing().TuneOpeningPause = 1ms;
    Timing().ReplyPollInterval = 1ms;
    ResetRunState();

    const TimingState& timing = Timing();
    EXPECT_EQ(timing.DialPause, 2000ms);
    EXPECT_EQ(timing.ModemPollInterval, 50ms);
    // 1001 intervals of 50 ms come to 50.05 s, which stays below the 60 s of ModemWaitCap. A
    // change to one of the three values should keep the others in view.
    EXPECT_EQ(timing.ModemPollLimit, 1001);
    EXPECT_EQ(timing.ModemWaitCap, 60000ms);
    EXPECT_EQ(timing.ResetPause, 5000ms);
    // Fifty of these intervals fit into the 5000 ms of ReplyCap.
    EXPECT_EQ(timing.ReplyPollInterval, 100ms);
    EXPECT_EQ(timing.ReplyCap, 5000ms);
    EXPECT_EQ(timing.ProbeCap, 5000ms);
    EXPECT_EQ(timing.UploadQuietBound, 10000ms);
    EXPECT_EQ(timing.DownloadEndPause, 1000ms);
    EXPECT_EQ(timing.SettingPause, 200ms);
    EXPECT_EQ(timing.TuneOpeningPause, 2000ms);
    EXPECT_EQ(timing.TuneStartPause, 2000ms);
    EXPECT_EQ(timing.TunePollPause, 100ms);
    EXPECT_EQ(timing.TuneLinePause, 20ms);
    EXPECT_EQ(timing.TuneRunEndPause, 2000ms);
    EXPECT_EQ(timing.TuneBurnPollPause, 400ms);
    EXPECT_EQ(timing.OutputSettle, 500ms);
    EXPECT_EQ(timing.JoystickDownloadPause, 1000ms);
    EXPECT_EQ(timing.JoystickReplyPause, 100ms);
    EXPECT_EQ(timing.JoystickPollInterval, 1000ms);
    EXPECT_EQ(timing.JoystickPollPause, 200ms);
}
