// The tuning chooser and automatic tuning against the simulator.
#include "TuneFixture.h"

#include "core/state/Timing.h"

#include "core/MDIForm1.h"
#include "core/frmMain.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "tools/scope/ScopeSetup.h"
#include "tune/frmTune.h"
#include "tune/frmTuneGen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Rows 0, 1 and 2 hold KP, KI and KD, in the order in which chooseW takes them.
QString box(int row)
{
    return FindWidget<QLineEdit>(QString("txtPID(%1)").arg(row))->text();
}

QString status()
{
    return FindWidget<QLineEdit>("txtStatus")->text();
}

// Motor types 1, -2, 2 and 1 leave only the first and the last axis selectable. Most tests here
// work on W, which has index 3 both in axisOpt and in the AxisSetup tables.
class AutomaticTuningTest : public TuneTest {
protected:
    void SetUp() override
    {
        TuneTest::SetUp();
        setUpController(4, {1, -2, 2, 1});
    }
    // The gains go into the simulator before the click, because choosing the axis makes the window
    // ask for KPW, KIW and KDW. Values set afterwards would not reach the boxes.
    void chooseW(double kp, double ki, double kd)
    {
        sim().setVariable("KPW", kp);
        sim().setVariable("KIW", ki);
        sim().setVariable("KDW", kd);
        FindWidget<QRadioButton>("axisOpt(3)")->click();
    }
};

} // namespace

// Goes from the chooser to the tuning window and back twice, once through btnOK and once by
// closing the window, since both ways have to bring the chooser back. One of the two is loaded at
// a time, and FormHandover has returned to 0 whenever it is checked.
TEST_F(AutomaticTuningTest, TheChooserHandsOverAndComesBack)
{
    frmMain::Get()->findChild<QPushButton*>("btnTune")->click();
    settle();
    ASSERT_NE(frmTune::Loaded(), nullptr);
    EXPECT_EQ(frmTune::Loaded()->windowTitle(), "Tuning ");
    click("btnTuning(0)");
    settle();
    EXPECT_EQ(frmTune::Loaded(), nullptr);
    ASSERT_NE(frmTuneGen::Loaded(), nullptr);
    EXPECT_EQ(App().FormHandover, 0);
    click("btnOK");
    settle();
    EXPECT_EQ(frmTuneGen::Loaded(), nullptr);
    ASSERT_NE(frmTune::Loaded(), nullptr);
    click("btnTuning(0)");
    settle();
    FindWidget("frmTuneGen")->close();
    settle();
    EXPECT_EQ(frmTuneGen::Loaded(), nullptr);
    ASSERT_NE(frmTune::Loaded(), nullptr);
    frmTune::Loaded()->findChild<QPushButton*>("btnOK")->click();
    settle();
    EXPECT_EQ(frmTune::Loaded(), nullptr);
    EXPECT_EQ(App().FormHandover, 0);
}

TEST_F(AutomaticTuningTest, StepperAxesAndAxesNotInUseCannotBeChosen)
{
    openMethod(0);
    // Motor types -2 and 2 on the two middle axes disable their options; type 1 keeps the outer
    // two enabled.
    const bool enabled[4] = {true, false, false, true};
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_EQ(FindWidget<QRadioButton>(QString("axisOpt(%1)").arg(axis))->isEnabled(), enabled[axis]) << axis;
    // START without an axis must leave the status at its waiting text, so the refusal comes before
    // any change of state.
    click("btnStart");
    EXPECT_EQ(messages.texts(), QStringList{"Please specify axis !!!"});
    EXPECT_EQ(status(), " Wait to start.");
}

TEST_F(AutomaticTuningTest, AClickFarRightOfTheAxisCaptionChoosesTheAxis)
{
    openMethod(0);
    sim().setVariable("KPW", 6);
    auto* option = FindWidget<QRadioButton>("axisOpt(3)");
    const QPoint edge(option->width() - 2, option->height() / 2);
    // Makes sure the point lies well beyond the caption. On a narrow option the click would hit
    // the text and prove nothing.
    ASSERT_GT(edge.x(), option->fontMetrics().horizontalAdvance(option->text()) + 30);
    // A real mouse event is needed here: click() on the button would skip the hit test that
    // decides whether this point belongs to the option.
    QTest::mouseClick(option, Qt::LeftButton, {}, edge);
    QApplication::processEvents();
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(box(0), "6.0");
}

TEST_F(AutomaticTuningTest, ASearchDownloadsRunsAndStoresTheGainsItEndsAt)
{
    // The pause after each line, which this test measures, at a quarter of
    // its 20 ms.
    Timing().TuneLinePause = 5ms;
    openMethod(0);
    chooseW(6, 0.5, 100.25);
    EXPECT_EQ(box(0), "6.0");
    EXPECT_EQ(box(2), "100.25");
    // The readings of thread 0 are 1, then -1. The window polls them through FLAG=_XQ0 and takes
    // -1 as the end of the program.
    sim().setThreadTrace(0, {1, -1});
    // Has to be armed before START, whose click returns only when the search is over. Changing the
    // gains once XQ has arrived plays the part of the program finding better ones.
    whenReady([this] { return sim().received().find("XQ #GENTUNE") != std::string::npos; }, [this] {
        sim().setVariable("KPW", 24.5);
        sim().setVariable("KIW", 0.75);
        sim().setVariable("KDW", 180);
    });
    // Deals with the opening queries here, so that the text examined below begins at position 0
    // with the download.
    expectSent("EO 0\r\nKPW=?\r\nKIW=?\r\nKDW=?\r\n");
    click("btnStart");
    EXPECT_EQ(status(), " Test complete.");
    EXPECT_EQ(box(0), "24.5");
    EXPECT_EQ(box(1), "0.75");
    EXPECT_EQ(box(2), "180.0");
    EXPECT_EQ(AxisSetup().AxisKP[3], 24.5);
    EXPECT_EQ(AxisSetup().AxisKI[3], 0.75);
    EXPECT_EQ(AxisSetup().AxisKD[3], 180.0f);
    // The caption is back to START, which shows that the same button no longer acts as STOP.
    EXPECT_EQ(FindWidget<QPushButton>("btnStart")->text(), " &START");

    const std::string sent = sim().received();
    ASSERT_EQ(sent.find("EO 0\r\nDL\r\n#GENTUNE\r\nSP,,,100000\r\n"), 0u);
    EXPECT_NE(sent.find("#TESTKI\r\nKD,,,BD\r\n"), std::string::npos);
    EXPECT_NE(sent.find("JP#FAILI,I>_KPW\r\n"), std::string::npos);
    EXPECT_NE(sent.find("EN\r\n\x04\x1a\r\nXQ #GENTUNE\r\n"), std::string::npos);
    // "EO 0" and "DL" with their line ends take 6 + 4 = 10 bytes, so the program starts at offset
    // 10 and runs up to the byte 4 that closes the download.
    const std::string program = sent.substr(10, sent.find("\x04") - 10);
    EXPECT_EQ(count(program, "\r\n"), 133);
    // 5 ms after each line: the 133 lines take at least 132 pauses.
    std::vector<vxlsim::Clock::time_point> lineEnds;
    for (const vxlsim::ReceivedByte& byte : sim().receivedLog())
        if (byte.byte == '\n')
            lineEnds.push_back(byte.at);
    ASSERT_GE(lineEnds.size(), 2u + 133u);
    // Entries 0 and 1 are the ends of "EO 0" and "DL", so entry 2 ends the first program line and
    // entry 134 the last. The 132 gaps make 660 ms, of which 5 ms is allowed for jitter.
    EXPECT_GE(lineEnds[2 + 132] - lineEnds[2], 132 * 5ms - 5ms);
    EXPECT_NE(sent.find("FLAG=1\r\nFLAG=_XQ0\r\nFLAG=?\r\n"), std::string::npos);
}

TEST_F(AutomaticTuningTest, StopHaltsTheSearchAndWritesBackTheGainsShownAtStart)
{
    openMethod(0);
    chooseW(6, 0.5, 100.25);
    // Copied after the axis was chosen and before START, so a difference later on can only come
    // from the search.
    const AxisSetupTable before = AxisSetup();
    whenReady([this] { return sim().received().find("FLAG=?") != std::string::npos; }, [this] {
        // Neither btnOK nor closing may take the window away during a run, because the handler of
        // the first START click is still active in it.
        FindWidget<QPushButton>("btnOK")->click();
        FindWidget("frmTuneGen")->close();
        EXPECT_NE(frmTuneGen::Loaded(), nullptr);
        EXPECT_EQ(FindWidget<QPushButton>("btnStart")->text(), "&STOP");
        // The second click on btnStart is the STOP.
        click("btnStart");
    });
    click("btnStart");
    // The closing "ST" is written without waiting for an answer.
    EXPECT_TRUE(sim().waitForReceived("HX\r\nKPW=6.0\r\nKIW=0.5\r\nKDW=100.25\r\nST\r\n", 3s));
    EXPECT_EQ(status(), " Test stopped.");
    EXPECT_EQ(AxisSetup().AxisKP[3], before.AxisKP[3]);
    EXPECT_EQ(AxisSetup().AxisKD[3], before.AxisKD[3]);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(AutomaticTuningTest, StopEndsASilentWaitWithinASecondWithoutAMessage)
{
    openMethod(0);
    chooseW(6, 0.5, 100.25);
    // Lives outside the action because the checks after the run read it; START's click returns
    // only after the stop.
    StopDuringWait stop;
    whenReady([this] { return sim().received().find("FLAG=?") != std::string::npos; }, [this, &stop] {
        sim().setSilent(true);
        // With the earlier lines gone, a line end in the received text can only belong to
        // something sent after the silence began.
        sim().clearReceived();
        // Whichever question goes out next waits in vain.
        stopWhileWaitingFor("", stop);
    });
    click("btnStart");
    // An invalid timer means that the STOP click never happened, and its elapsed time would say
    // nothing.
    ASSERT_TRUE(stop.sinceStop.isValid());
    EXPECT_LT(stop.sinceStop.elapsed(), 1000);
    // Ten ticks of the test's timer show that the window kept the event loop going while it
    // waited.
    EXPECT_GE(stop.ticks(), 10);
    EXPECT_EQ(status(), " Test stopped.");
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(box(0), "6.0");
    EXPECT_TRUE(sim().waitForReceived("HX\r\nKPW=6.0\r\nKIW=0.5\r\nKDW=100.25\r\nST\r\n", 3s));
}

TEST_F(AutomaticTuningTest, ASearchPastItsBoundIsGivenUp)
{
    openMethod(0);
    chooseW(6, 0.5, 100.25);
    // No thread trace ends the program in this test, so this bound is what finishes the run. The
    // gains are then written back as after a STOP.
    WaitBounds().tuning = 500ms;
    click("btnStart");
    EXPECT_EQ(messages.texts(), QStringList{"Automatic tuning did not finish (timeout) !!!"});
    EXPECT_EQ(status(), " Test stopped.");
    EXPECT_NE(sim().received().find("HX\r\nKPW=6.0\r\n"), std::string::npos);
}

TEST_F(AutomaticTuningTest, UnansweredRepliesNeitherEndTheSearchNorStoreAGain)
{
    // The unanswered questions give up after 1.28 s instead of 3.2 s.
    Timing().ReplyPollInterval = std::chrono::milliseconds(40);
    openMethod(0);
    chooseW(6, 0.5, 100.25);
    // Differs from the 6 the simulator holds, so a KP stored by mistake, whether 6 or 0, would
    // show.
    AxisSetup().AxisKP[3] = 3;
    sim().setThreadTrace(0, {1, 1, -1});
    // The first status question goes unanswered (Retry); the gain question
    // after the search too (Ignore).
    sim().script("FLAG=?", {});
    sim().script("FLAG=?", {});
    const std::vector<vxlsim::ReplyChunk> kp{{vxlsim::ValueReply(6)}};
    for (int answered = 0; answered < 3; ++answered)
        sim().script("KPW=?", kp);
    sim().script("KPW=?", {});
    sim().script("KPW=?", {});
    // The answers are used in order: Retry for the status question, which keeps the search going,
    // then Ignore for KP, which leaves the table's value alone.
    messages.answer(MsgResult::Retry);
    messages.answer(MsgResult::Ignore);
    click("btnStart");
    EXPECT_EQ(status(), " Test complete.");
    EXPECT_GE(count(receivedFrom("XQ #GENTUNE"), "FLAG=?\r\n"), 4);
    // KP keeps its 3 because its question got no answer, while KD is still read and stored: one
    // lost reply does not hold up the other gains.
    EXPECT_EQ(AxisSetup().AxisKP[3], 3);
    EXPECT_EQ(AxisSetup().AxisKD[3], 100.25f);
}

// No axis is chosen here, as burning from this window does not need one. The empty script covers
// the first BN only, so the second click gets the normal answer.
TEST_F(AutomaticTuningTest, SavePidGainReportsTheBurnOrTheSilence)
{
    openMethod(0);
    sim().script("BN", {});
    const auto start = std::chrono::steady_clock::now();
    click("btnBurn");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(messages.texts(), QStringList{"Error: Controller does not respond after writing parameters to EEPROM !!!"});
    EXPECT_GE(took, 1300ms);
    EXPECT_LE(took, 1700ms);
    messages.clear();
    click("btnBurn");
    EXPECT_EQ(messages.texts(), QStringList{"PID gains have been saved in non-volatile EEPROM !!!"});
    EXPECT_TRUE(FindWidget("txtProgress")->isHidden());
}
