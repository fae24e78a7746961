// End to end on the moving controller: the joystick, moved and pressed
// through the control channel, teaches three points, and CON'T replays them.
#include "teach/fixture/TeachFixture.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "sim/ControlChannel.h"
#include "sim/MotionModel.h"
#include "support/FindWidget.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByJoyStick.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class JoystickTeachRunTest : public TeachTest {
protected:
    void SetUp() override
    {
        TeachTest::SetUp();
        goOnline(MovingController(4));
        App().JoystickRevX = App().JoystickRevY = 1;
        AxisSetup().AxisUnitFactor = {1, 1, 1, 1};
        Teach().TeachSpeed = 5;
        Teach().TeachAccel = 50;
        Teach().TeachDecel = 50;
        // The window fetches the taught points every 250 ms instead of every second.
        Timing().JoystickPollInterval = std::chrono::milliseconds(250);
    }
    // The commanded position of the axis now, in counts.
    double commanded(const char* name)
    {
        double value = 0;
        sim().change([&](vxlsim::ControllerState& s) {
            vxlsim::AdvanceModel(s, vxlsim::Clock::now());
            value = s.numbers[name];
        });
        return value;
    }
};

int Count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

} // namespace

TEST_F(JoystickTeachRunTest, ThreePressesRecordThreePointsThatReplayInOrder)
{
    OpenWindow("frmTeachByJoyStick");
    QApplication::processEvents();
    ASSERT_TRUE(frmTeachByJoyStick::Loaded());
    vxlsim::ControlChannel channel(sim());
    FindWidget<QRadioButton>("Option1(0)")->click();
    settle();
    ASSERT_TRUE(sim().waitForReceived("XQ #MAIN\r\n", std::chrono::milliseconds(2000)));

    for (int point = 1; point <= 3; ++point) {
        const double before = commanded("_RPX");
        EXPECT_EQ(channel.execute("stick 0.5 -0.25"), "ok");
        ASSERT_TRUE(waitFor([&] { return commanded("_RPX") > before + 100; })) << point;
        EXPECT_EQ(channel.execute("stick 0 0"), "ok");
        ASSERT_TRUE(waitFor([&] { return !sim().variable("_TEX") || std::abs(*sim().variable("_TEX")) < 1; }));
        EXPECT_EQ(channel.execute("press"), "ok");
        ASSERT_TRUE(waitFor([&] { return Teach().TeachStepCount == point; }, 5000)) << point;
    }
    EXPECT_EQ(text("recPT"), "Number of data recorded: 3");
    for (int step = 1; step < 3; ++step) {
        EXPECT_GT(Teach().TeachSteps[step].Pos[0], Teach().TeachSteps[step - 1].Pos[0]) << step;
        EXPECT_LT(Teach().TeachSteps[step].Pos[1], Teach().TeachSteps[step - 1].Pos[1]) << step;
    }

    click("btnData(3)");
    settle();
    // Replayed from where the last press left the axes: to the first point,
    // then on to the last.
    sim().clearReceived();
    box("txtCycle")->setText("1");
    click("cmdReplay(1)");
    settle();
    EXPECT_EQ(Count(sim().received(), "AMS;BGS\r\n"), 3) << sim().received();
    EXPECT_NEAR(commanded("_RPX"), Teach().TeachSteps[2].Pos[0] * 1000, 2);
    EXPECT_NEAR(commanded("_RPY"), Teach().TeachSteps[2].Pos[1] * 1000, 2);
}
