// The joystick window's waits on a line that does not answer: the start and
// the poll's queries let the windows repaint and the timers fire, hold back
// every input but the Disable option, whose click ends the wait, send their
// bytes once and ask the not-responding question once, one box at a time.
#include "teach/fixture/TeachFixture.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "support/WaitWatch.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByJoyStick.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

const QString NotResponding = "Controller is not responding or serial communication error !!!";
const std::string StartAndRows = "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\n"
                                 "VS2000\r\nMYSF=5\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n";

class JoystickWaitTest : public TeachTest {
protected:
    void SetUp() override
    {
        TeachTest::SetUp();
        // A silent query asks after 0.64 s; the prompt query gives up after 0.5 s.
        Timing().ReplyPollInterval = std::chrono::milliseconds(20);
        Timing().JoystickReplyPause = std::chrono::milliseconds(5);
        goOnline();
        AxisSetup().SetupScale = {1000, 400, 1000, 1000};
        AxisSetup().CntlrScale = {1000, 400, 1000, 1000};
        AxisSetup().AxisUnitFactor = {1, 1, 1, 1};
        App().JoystickRevX = App().JoystickRevY = 1;
        Teach().TeachSpeed = 5;
        Teach().TeachAccel = 50;
        Teach().TeachDecel = 50;
        OpenWindow("frmTeachByJoyStick");
        QApplication::processEvents();
        expectSent("EO 0\r\n\r\nRP\r\nVS 0\r\nVA 0\r\nVD 0\r\n");
    }
    static frmTeachByJoyStick* window() { return frmTeachByJoyStick::Loaded(); }
    static QTimer* poll() { return window()->findChild<QTimer*>("myTimer"); }
    static std::string programBytes()
    {
        std::string bytes = "ST\r\nHX\r\nEO 0\r\nDL\r\n";
        for (const QString& line : JoystickProgramLines(true))
            bytes += line.toStdString() + "\r\n";
        return bytes + "\x04\x1a\r\n";
    }
    // A click as a person makes it, through the tool's input handling.
    static void press(const QString& name)
    {
        QWidget* control = FindWidget<QWidget>(name);
        ASSERT_TRUE(control) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // Enable on a good line; the poll is left stopped.
    void enable()
    {
        FindWidget<QRadioButton>("Option1(0)")->click();
        poll()->stop();
        expectSent(programBytes() + StartAndRows);
    }
    // Runs the work while a timer counts its ticks and, once the simulator
    // has received `trigger` (when given), runs `then` once from the event
    // loop. Returns the milliseconds the work took.
    qint64 during(const std::function<void()>& work, const std::string& trigger = {},
                  const std::function<void()>& then = {})
    {
        const WaitWatch watch(sim(), trigger, then);
        QElapsedTimer clock;
        clock.start();
        work();
        ticks = watch.ticks();
        return clock.elapsed();
    }

    int ticks = 0;
};

TEST_F(JoystickWaitTest, TheStartOnASilentOrClosedLineRepaintsAndTakesNoInput)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "silent");
        if (closed)
            sim().closeLine();
        else
            sim().setSilent(true);
        messages.clear();
        // ERASE LAST, enabled by the start, would say "No data recorded !!!"
        // if it took the click.
        const qint64 took = during([] { FindWidget<QRadioButton>("Option1(0)")->click(); },
                                   closed ? "" : "DL\r\n", [] { press("btnData(1)"); });
        poll()->stop();
        EXPECT_LT(took, 3000);
        EXPECT_GE(ticks, 5);
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_TRUE(FindWidget<QRadioButton>("Option1(0)")->isChecked());
        if (!closed)
            // Nothing came back, so the start counts as made.
            expectSent(programBytes() + StartAndRows);
        FindWidget<QRadioButton>("Option1(1)")->click();
        click("cmdReplay(0)");
        if (!closed)
            expectSent("ST\r\nHX\r\n");
    }
}

TEST_F(JoystickWaitTest, APollTickOnASilentLineRunsTheEventLoopAndAsksOnce)
{
    enable();
    sim().setSilent(true);
    messages.holdOpen(150);
    QSignalSpy fired(poll(), &QTimer::timeout);
    poll()->start(50);
    // The ticks while "I=" waits for its reply, before the question.
    int waiting = 0;
    const WaitWatch watch(sim(), {}, {}, [&] {
        if (messages.shown().isEmpty() && sim().received().find("I=\r\n") != std::string::npos)
            ++waiting;
    });
    // The poll's own timer keeps firing meanwhile, but starts no second
    // tick; it is stopped once the tick's last query went out.
    const qint64 took = during([] { window()->myTimer_Timer(); }, "FLAG=\r\n", [] {
        poll()->stop();
        press("btnData(1)");
    });
    // Two sendings of "I=", the question, then half a second for "FLAG=".
    EXPECT_GT(took, 1200);
    EXPECT_LT(took, 5000);
    EXPECT_GE(fired.count(), 10);
    EXPECT_GE(waiting, 25);
    EXPECT_EQ(messages.texts(), QStringList{NotResponding});
    EXPECT_EQ(messages.mostOpenAtOnce(), 1);
    expectSent("I=\r\nI=\r\nFLAG=_HX1\r\nFLAG=\r\n");
    EXPECT_EQ(text("recPT"), "Number of data recorded: 0");
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(0)")->isChecked());
}

TEST_F(JoystickWaitTest, DisableEndsATicksWaitWithinASecond)
{
    const struct {
        const char* name;
        bool countAnswered;
        const char* unanswered;  // the query that gets no reply
        const char* trigger;     // sent once the wait runs
        std::string bytes;
    } cases[] = {
        {"point count", false, "I=", "I=\r\n", "I=\r\nST\r\nHX\r\n"},
        {"jog thread", true, "FLAG=", "FLAG=\r\n", "I=\r\nFLAG=_HX1\r\nFLAG=\r\nST\r\nHX\r\n"},
    };
    enable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FindWidget<QRadioButton>("Option1(0)")->setEnabled(true);
        FindWidget<QRadioButton>("Option1(0)")->click();
        poll()->stop();
        expectSent(StartAndRows);
        messages.clear();
        if (c.countAnswered)
            sim().script("I=", {{" 0.0000\r\n:"}});
        sim().script(c.unanswered, {});
        QElapsedTimer sinceClick;
        during([] { window()->myTimer_Timer(); }, c.trigger, [&] {
            sinceClick.start();
            press("Option1(1)");
        });
        EXPECT_LT(sinceClick.elapsed(), 1000);
        EXPECT_TRUE(messages.shown().isEmpty());
        expectSent(c.bytes);
        EXPECT_FALSE(poll()->isActive());
        EXPECT_TRUE(FindWidget<QRadioButton>("Option1(1)")->isChecked());
        EXPECT_TRUE(FindWidget<QPushButton>("cmdReplay(0)")->isEnabled());
        click("cmdReplay(0)");
        expectSent("");
    }
}

TEST_F(JoystickWaitTest, APollOnAClosedLineAsksOnceForTheLoss)
{
    enable();
    sim().closeLine();
    messages.holdOpen(150);
    for (int tick = 0; tick < 2; ++tick) {
        SCOPED_TRACE(tick);
        const qint64 took = during([] { window()->myTimer_Timer(); });
        // The prompt query's bound: a hundred polls.
        EXPECT_LT(took, 4000);
        EXPECT_GE(ticks, 50);
    }
    EXPECT_EQ(messages.texts(), QStringList{NotResponding});
    EXPECT_EQ(messages.mostOpenAtOnce(), 1);
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(0)")->isChecked());
}

} // namespace
