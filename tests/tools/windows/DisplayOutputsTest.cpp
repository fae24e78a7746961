// Switching outputs from the status display and the output refresh of its
// activation, byte for byte against the simulator.
#include "ToolWindowFixture.h"

#include "core/state/Timing.h"
#include "support/FindWidget.h"
#include "tools/Lamp.h"
#include "tools/frmDisplay.h"
#include "tools/state/ToolsState.h"

#include <QTest>
#include <QTimer>

namespace {


void clickOutput(int k)
{
    QTest::mouseClick(FindWidget(QString("OUT(%1)").arg(k)), Qt::LeftButton);
}

// The lamps that are lit, as a bit pattern.
int litOutputs()
{
    int pattern = 0;
    for (int k = 0; k < 8; ++k)
        if (FindWidget<Lamp>(QString("OUTShape1(%1)").arg(k))->color() == Cyan)
            pattern |= 1 << k;
    return pattern;
}

} // namespace

class DisplayOutputsTest : public ToolWindowTest {
protected:
    // The variable must be set before the window opens, because the activation's refresh reads it
    // and writes the same pattern back. With the poll stopped and the opening traffic checked and
    // forgotten, a test can then compare exactly what its own clicks send.
    frmDisplay* openWithOutputs(int outputs)
    {
        sim().setVariable("_OP0", outputs);
        frmDisplay* display = openDisplay();
        display->displayTimer->stop();
        expectSent("EO 0\r\nEO 0\r\nOP ?\r\nOP " + std::to_string(outputs) + "\r\n");
        return display;
    }
};

TEST_F(DisplayOutputsTest, SwitchingOutputTwoOnBesideOutputOneWritesThree)
{
    openWithOutputs(1);
    // Indexes start at 0, so this is the second output. The lamps hold 1, and adding bit 1 gives 1
    // + 2 = 3.
    clickOutput(1);
    expectReceived("OP ?\r\nOP 3\r\n");
    EXPECT_EQ(sim().variable("_OP0"), 3);
    EXPECT_EQ(litOutputs(), 3);
}

TEST_F(DisplayOutputsTest, ClickingALitOutputSwitchesItOff)
{
    // 5 lights outputs 0 and 2; taking bit 0 away leaves 4.
    openWithOutputs(5);
    clickOutput(0);
    expectReceived("OP ?\r\nOP 4\r\n");
    EXPECT_EQ(litOutputs(), 4);
}

TEST_F(DisplayOutputsTest, TheOutputsWrittenFollowTheLampsNotTheController)
{
    openWithOutputs(1);
    // Changes the controller behind the display's back. A switch built on the reply to "OP ?"
    // would write 128 + 2 = 130; one built on the lamps writes 1 + 2 = 3.
    sim().setVariable("_OP0", 128);
    clickOutput(1);
    expectReceived("OP ?\r\nOP 3\r\n");
}

TEST_F(DisplayOutputsTest, ASwitchLeavesThePollAsItFoundIt)
{
    // The real settle: the test acts within it.
    Timing().OutputSettle = TimingState{}.OutputSettle;
    frmDisplay* display = openWithOutputs(0);
    clickOutput(2);
    EXPECT_FALSE(display->displayTimer->isActive());

    display->displayTimer->start();
    clickOutput(3);
    EXPECT_TRUE(display->displayTimer->isActive());

    // Another window stops the poll while the switch waits for the outputs to settle.
    QTimer::singleShot(100, [] { StopDisplayTimer(); });
    clickOutput(4);
    EXPECT_FALSE(display->displayTimer->isActive());
    // The poll ran for part of this test, so its queries may lie between the switches and an exact
    // comparison of all bytes is not possible. Outputs 2, 3 and 4 add up to 28.
    receivedThrough("OP 28\r\n");
    EXPECT_EQ(sim().variable("_OP0"), 4 + 8 + 16);
}

TEST_F(DisplayOutputsTest, AClickDuringTheActivationsRefreshIsKept)
{
    // The real settle: the test acts within it.
    Timing().OutputSettle = TimingState{}.OutputSettle;
    frmDisplay* display = openWithOutputs(1);
    activateOther();
    activate(display);
    // 200 ms falls inside the activation's 500 ms settle. One "OP ?" and one "OP 3" are expected
    // for refresh and click together, not a pair for each.
    QTimer::singleShot(200, [] { clickOutput(1); });
    ASSERT_TRUE(waitFor([this] { return sim().received().find("OP 3\r\n") != std::string::npos; }));
    display->displayTimer->stop();
    expectReceived("EO 0\r\nOP ?\r\nOP 3\r\n");
    EXPECT_EQ(litOutputs(), 3);
}

struct RefreshCase {
    const char* name;
    std::vector<std::string> replies;   // to the first and, if asked, the second "OP ?"
    std::string sent;                   // after the activation's "EO 0"
    int lit;                            // the lamps afterwards
};

class DisplayRefreshTest : public DisplayOutputsTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(DisplayRefreshTest, RefreshWritesBackOnlyAValidPattern)
{
    frmDisplay* display = openWithOutputs(5);
    // One scripted reply is queued for each "OP ?" the case expects.
    for (const std::string& reply : GetParam().replies)
        sim().script("OP ?", {{reply, std::chrono::milliseconds(0)}});
    activateOther();
    activate(display);
    // The helper left the poll stopped, so a running timer shows that the activation has got past
    // its refresh.
    ASSERT_TRUE(waitFor([display] { return display->displayTimer->isActive(); }));
    display->displayTimer->stop();
    expectReceived("EO 0\r\n" + GetParam().sent);
    EXPECT_EQ(litOutputs(), GetParam().lit);
}

// A pattern must fit eight bits. 300 is asked for once more, and the second reply decides: 2 is
// written back, another 300 is dropped. An empty or negative reply is not asked again. Wherever
// nothing is written, the lamps keep the earlier 5.
INSTANTIATE_TEST_SUITE_P(
    Replies, DisplayRefreshTest,
    ::testing::Values(RefreshCase{"Valid", {" 6\r\n:"}, "OP ?\r\nOP 6\r\n", 6},
                      RefreshCase{"Empty", {"?:"}, "OP ?\r\n", 5},
                      RefreshCase{"Negative", {"-1\r\n:"}, "OP ?\r\n", 5},
                      RefreshCase{"TooLargeTwice", {" 300\r\n:", " 300\r\n:"}, "OP ?\r\nOP ?\r\n", 5},
                      RefreshCase{"TooLargeThenValid", {" 300\r\n:", " 2\r\n:"}, "OP ?\r\nOP ?\r\nOP 2\r\n", 2}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });
