// The teach-by-mouse window on the controller: what its load, speed rows,
// moves and back steps send, how every wait ends, and the playback's bytes.
#include "teach/fixture/TeachFixture.h"

#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByMouse.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {

// Goes online before each test, so the window talks to the simulated controller and the lines it
// sends can be compared.
class LiveTeachTest : public TeachTest {
protected:
    void SetUp() override
    {
        TeachTest::SetUp();
        goOnline();
    }
    // Both scales get the same counts per unit for X and Y. The expected numbers are user values
    // times these: 2.5 at 400 counts is sent as 1000.
    static void scales(float x, float y)
    {
        AxisSetup().SetupScale = {x, y, 1000, 1000};
        AxisSetup().CntlrScale = {x, y, 1000, 1000};
    }
    // Opened with limits -5 to 5 on both axes and the bytes of that forgotten.
    void openLive()
    {
        ASSERT_TRUE(openTeach());
        limits(0, "5", "-5");
        limits(1, "5", "-5");
        click("applyScale");
        expectSent("EO 0\r\nHX;ST\r\nRP\r\nVS 0\r\nVA 0\r\nVD 0\r\n");
    }
    // Presses the button once the window waits, from inside that wait.
    static void pressDuringWait(const QString& name, bool* othersLocked = nullptr)
    {
        // The click that starts a move returns when its wait is over, so the second press has to
        // come from a timer that fires in the event loop of that wait. Call this before the click.
        // The flag is written through the pointer, so the caller's variable must live until then.
        QTimer::singleShot(400, [name, othersLocked] {
            if (othersLocked)
                *othersLocked = !FindWidget<QPushButton>("cmdTeach(2)")->isEnabled()
                                && !FindWidget<QPushButton>("btnData(0)")->isEnabled();
            FindWidget<QPushButton>(name)->click();
        });
    }
    // Writes two heading lines and then the steps. Each step line has four positions, speed,
    // acceleration, deceleration, radius, start angle, sweep, wait input, wait time and output.
    void writeSteps(const QString& path, const QByteArray& steps)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"@Teach Mode Data File, include output\"\r\n\",5,-5,5,-5,,,,\"\r\n" + steps);
    }
};

TEST_F(LiveTeachTest, LoadSpeedsMovesAndBackStepsSendTheirLines)
{
    scales(400, 1000);
    expectSent("");
    ASSERT_TRUE(openTeach());
    expectSentLines(Lines{"EO 0", "HX;ST", "RP", "VS 0", "VA 0", "VD 0"}, true);

    limits(0, "5", "-5");
    limits(1, "5", "-5");
    bar("moveTeach(0)")->setValue(4);
    // The bar sends its value in counts of the X axis: 4 * 400.
    expectSent("VS1600\r\n");
    speeds(4, 40, 40);
    click("applyScale");
    type("AxisPos(0)", "2.5");
    type("AxisPos(1)", "-0.375");
    // The speed was 4 already, so VS isn't sent again; VA and VD are 40 * 400.
    expectSent("VA16000\r\nVD16000\r\n");
    click("cmdTeach(2)");
    // A line is sent with speeds in counts of the larger scale, 4 * 1000 and 40 * 1000. Its
    // distances use each axis's own scale: 2.5 * 400 and -0.375 * 1000. The FLAG lines then ask
    // whether an axis is still moving.
    expectSent("VS4000\r\nVA40000\r\nVD40000\r\nLM XY\r\nLI 1000,-375\r\nLE\r\nBGS\r\nFLAG=1\r\n"
               "FLAG=_BGX+_BGY+_BGZ+_BGW\r\nFLAG=?\r\n");

    click("cmdTeach(3)");
    type("Text1(5)", "2");
    type("Text1(1)", "90");
    click("btnGo");
    // Filling in the arc dialog and leaving it with btnGo sends nothing; the arc is run by the
    // move button.
    expectSent("");
    click("cmdTeach(2)");
    // An arc uses the X scale: speed 4 * 400 and radius 2 * 400 = 800. ES gives both scales, so
    // that unequal counts still draw a circle.
    expectSentLines(Lines{"VS4000", "VA40000", "VD40000", "VS1600", "VA16000", "VD16000", "VM XY",
                          "ES 400,1000", "CR 800,0,90", "VE", "BGS"});
    click("cmdTeach(0)");
    // A back step runs the arc from its end with the sweep's sign turned. The next press reverses
    // that again and repeats the first arc.
    expectSentLines(Lines{"VS1600", "VA16000", "VD16000", "VM XY", "ES 400,1000", "CR 800,90,-90", "VE",
                          "BGS"});
    click("cmdTeach(0)");
    expectSentLines(Lines{"VS1600", "VA16000", "VD16000", "VM XY", "ES 400,1000", "CR 800,0,90", "VE", "BGS"});
}

TEST_F(LiveTeachTest, StopEndsAMoveThatNeverEnds)
{
    openLive();
    speeds(4, 40, 40);
    type("AxisPos(0)", "1");
    // The simulated move then doesn't end by itself, so the wait can be left just through the stop
    // button.
    sim().setVariable("_MOVEPOLLS", -1);
    // Takes the lines sent by speeds() out of the way, so that the bytes read below belong to the
    // move.
    expectSent("VS4000\r\nVA40000\r\nVD40000\r\n");
    bool othersLocked = false;
    pressDuringWait("cmdTeach(1)", &othersLocked);
    click("cmdTeach(2)");
    // While the window waits, the move and file buttons are disabled, so no second move can start
    // inside the wait. They must be enabled again afterwards.
    EXPECT_TRUE(othersLocked);
    // Nothing is asked after the stop but the position.
    receivedThrough("ST\r\nRP\r\n");
    const Lines lines = receivedLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "ST");
    EXPECT_EQ(lines.back(), "RP");
    // The move was cut short: nothing drawn, nothing added.
    EXPECT_EQ(Teach().ScopePathCount, 1);
    EXPECT_TRUE(FindWidget<QPushButton>("cmdTeach(2)")->isEnabled());
}

TEST_F(LiveTeachTest, SpeedBoxesTakeOnlyWholeNumbersInRangeAndSendEveryKey)
{
    scales(400, 1000);
    openLive();
    teach()->btnMotPara_Click();
    type("txtTeach(0)", "3");
    enter("txtTeach(0)");
    // Emptying the box sends 0, the typed 3 sends 3 * 400, and Enter sends it once more.
    expectSentLines(Lines{"VS0", "VS1200", "VS1200"});
    EXPECT_EQ(bar("moveTeach(0)")->value(), 3);
    type("txtTeach(0)", "60");
    enter("txtTeach(0)");
    EXPECT_EQ(messages.texts().last(), "Speed out of range [0-50] !!!");
    EXPECT_EQ(box("txtTeach(0)")->text(), "3");
    // The refused 60 doesn't reach the controller: the box goes back to 3, and what is sent is the
    // speed of 3.
    expectSentLines(Lines{"VS1200", "VS1200", "VS1200"});
}

TEST_F(LiveTeachTest, ClosingDuringAMoveClosesOnceTheMoveHasEnded)
{
    openLive();
    speeds(4, 40, 40);
    type("AxisPos(0)", "1");
    sim().setVariable("_MOVEPOLLS", -1);
    // Closes the window from inside the wait of a move that won't end by itself. The window may go
    // away after the move's code has returned, not while it is still running, so settle() comes
    // before the check.
    QTimer::singleShot(400, [] { teach()->close(); });
    click("cmdTeach(2)");
    settle();
    EXPECT_FALSE(teach());
    const std::string bytes = sentThrough("RP\r\n");
    // The position is still read last, after the move was ended by the close.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "RP\r\n");
}

TEST_F(LiveTeachTest, AnUnansweredPollStopsTheMove)
{
    openLive();
    speeds(4, 40, 40);
    type("AxisPos(0)", "1");
    // The speed lines must be answered before the silence starts, or the wait would fail at them
    // and not at the move's poll.
    expectSent("VS4000\r\nVA40000\r\nVD40000\r\n");
    // The not-responding question after 0.64 s of silence instead of 3.2 s.
    Timing().ReplyPollInterval = std::chrono::milliseconds(20);
    sim().setSilent(true);
    // Ignore answers the not-responding question. The move then counts as failed: ST is sent even
    // to a silent controller, and the path keeps its one starting point.
    messages.answer(MsgResult::Ignore);
    click("cmdTeach(2)");
    EXPECT_EQ(messages.texts().last(), "Controller is not responding, motion is stopped !!!");
    const std::string bytes = receivedThrough("\r\nST\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "ST\r\n");
    EXPECT_EQ(Teach().ScopePathCount, 1);
}

TEST_F(LiveTeachTest, PlaybackSendsEachEntry)
{
    scales(1000, 2000);
    openLive();
    const QString path = dir.filePath("path.dat");
    // Two lines with an arc between them, then the output byte 5, stored as 1005. The arc's own
    // position, 1 and 1.5, isn't used.
    writeSteps(path, "1,0.5,0,0,5,50,50,0,0,0,0,0,0\r\n1,1.5,0,0,5,50,50,1,0,90,0,0,0\r\n"
                     "1,2.5,0,0,5,50,50,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,1005\r\n");
    files.names << path;
    click("btnData(3)");
    ASSERT_TRUE(FindWidget<QPushButton>("cmdReplay(1)")->isEnabled());
    expectSent("");
    click("cmdReplay(1)");
    // Distances are relative to where the last entry ended. The arc starts at (1, 0.5) with radius
    // 1 and ends at (0, 1.5), so the line to (1, 2.5) is 1 * 1000 and 1 * 2000. Lines take their
    // speed from the larger scale, 5 * 2000, and the arc from X, 5 * 1000.
    expectSentLines(Lines{"VS10000", "VA100000", "VD100000", "LM XY", "LI 1000,1000", "LE", "BGS",
                          "VS5000", "VA50000", "VD50000", "VM XY", "ES 1,2", "CR 1000,0,90", "VE", "BGS",
                          "VS10000", "VA100000", "VD100000", "LM XY", "LI 1000,2000", "LE", "BGS", "OP 5"});
    EXPECT_EQ(box("txtCycle")->text(), "0");
    EXPECT_EQ(text("replayPT"), "0");

    // The index counts from 0, so 3 is the output entry. cmdReplay(0) runs a single entry.
    Teach().ReplayIndex = 3;
    click("cmdReplay(0)");
    expectSentLines(Lines{"OP 5"});
    // After the last entry the single step wraps round to the first. From (1, 2.5) to (1, 0.5) X
    // stays and Y goes back 2 * 2000 counts.
    click("cmdReplay(0)");
    EXPECT_EQ(text("replayPT"), "1");
    expectSentLines(Lines{"VS10000", "VA100000", "VD100000", "LM XY", "LI 0,-4000", "LE", "BGS"});
}

TEST_F(LiveTeachTest, EmergencyStopEndsThePlayback)
{
    scales(1000, 1000);
    openLive();
    const QString path = dir.filePath("stop.dat");
    writeSteps(path, "1,1,0,0,5,50,50,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,3,0,0\r\n");
    files.names << path;
    click("btnData(3)");
    // Keeps the first move running, so that the emergency stop falls into its wait.
    sim().setVariable("_MOVEPOLLS", -1);
    sim().setVariable("_TI0", 255);
    expectSent("");
    pressDuringWait("eStop");
    click("cmdReplay(1)");
    const std::string bytes = sentThrough("ST\r\nHX\r\nRP\r\n");
    const std::size_t stop = bytes.find("ST\r\nHX\r\n");
    ASSERT_NE(stop, std::string::npos);
    // After the stop no further move may begin: a BGS behind ST and HX would mean that the
    // playback went on to its next entry.
    EXPECT_EQ(bytes.find("BGS", stop), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "RP\r\n");
    EXPECT_EQ(box("txtCycle")->text(), "0");

    // An input wait ends at E-STOP too.
    Teach().ReplayIndex = 1;
    // A press has to be set up anew for each wait, since the timer fires once. Entry 1 is the wait
    // for input 3.
    pressDuringWait("eStop");
    click("cmdReplay(0)");
    EXPECT_EQ(messages.texts().last(), " Waiting for input #3 goes HIGH !!!");
    EXPECT_NE(sentThrough("ST\r\nHX\r\nRP\r\n").find("ST\r\nHX\r\n"), std::string::npos);
}

} // namespace
