// The jog's moves on a line that does not answer: their bytes go out once,
// exactly as on a good line, and the not-responding question comes once per
// loss, while a timer of the tool still runs.
#include "JogFixture.h"

#include "core/state/Timing.h"
#include "jog/frmJog.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "support/WaitWatch.h"

#include <QElapsedTimer>
#include <QLineEdit>

namespace {

const QString NotResponding = "Controller is not responding or serial communication error !!!";

class JogAnswerTest : public JogTest {
protected:
    // The silence that brings the question comes after 0.64 s, not 3.2 s.
    void SetUp() override
    {
        JogTest::SetUp();
        Timing().ReplyPollInterval = std::chrono::milliseconds(20);
    }

    // Clicks the button, waits for exactly these bytes, and checks that a
    // timer fired while the window waited for the answer.
    void press(const char* name, const std::string& bytes)
    {
        const WaitWatch watch(sim(), {}, {}, {}, {.intervalMs = 50});
        QElapsedTimer clock;
        clock.start();
        click(name);
        if (clock.elapsed() > 500) {
            EXPECT_GE(watch.ticks(), 5) << name;
        }
        expectSent(bytes);
    }
};

} // namespace

TEST_F(JogAnswerTest, EachMoveOnASilentOrNoisyLineGoesOutOnceAndAsksOnce)
{
    struct Case {
        const char* name;
        const char* option;  // the mode chosen first, "" for the position jog
        const char* button;
        bool noise;
        const char* bytes;
    } cases[] = {
        {"position step", "", "btnGOfwd", false, "SP 1000\r\nAC 256000\r\nDC 256000\r\nPR 0\r\nBGX\r\n"},
        {"speed jog", "Option1(1)", "btnGOfwd_sp", false, "JGX=1001\r\nBGX\r\n"},
        {"speed stop", "Option1(1)", "btnStp_Click_sp", true, "JGX=0\r\nST\r\n"},
        {"linear go", "btnLinear(0)", "btnGO", true,
         "VM XY\r\nES 1,1\r\nVS 4000\r\nVA 40000\r\nVD 40000\r\nVP 2000, -1000\r\nVE\r\nBGS\r\n"},
    };
    AxisSetup().AxisMotion[1][0] = 1000;
    AxisSetup().AxisMotion[2][0] = 256000;
    AxisSetup().AxisMotion[3][0] = 256000;
    ASSERT_TRUE(openQuiet());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.option) {
            click(c.option);
            expectSent(ThreadChecks);
        }
        if (std::string(c.button) == "btnGO")
            for (const auto& [index, text] :
                 std::vector<std::pair<int, const char*>>{{0, "2"}, {1, "-1"}, {2, "4"}, {3, "40"}, {4, "40"}})
                FindWidget<QLineEdit>(QString("txtLinear(%1)").arg(index))->setText(text);
        messages.clear();
        // Answered: no question.
        press(c.button, c.bytes);
        EXPECT_TRUE(messages.shown().isEmpty());
        if (c.noise)
            sim().setGarbage(true);
        else
            sim().setSilent(true);
        // The loss: the bytes once, the question once; the next press sends
        // as usual and asks nothing.
        for (int pressNo = 0; pressNo < 2; ++pressNo) {
            SCOPED_TRACE(pressNo);
            press(c.button, c.bytes);
            EXPECT_EQ(messages.texts(), QStringList{NotResponding});
        }
        sim().setSilent(false);
        sim().setGarbage(false);
        // Once the controller answers again, a new loss asks again.
        press(c.button, c.bytes);
        EXPECT_EQ(messages.shown().size(), 1);
    }
}

TEST_F(JogAnswerTest, ALostLineIsAskedAboutOnce)
{
    ASSERT_TRUE(openQuiet());
    sim().closeLine();
    click("btnGOfwd");
    click("btnGOfwd");
    EXPECT_EQ(messages.texts(), QStringList{NotResponding});
}
