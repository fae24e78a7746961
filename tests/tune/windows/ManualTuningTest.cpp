// Manual tuning against the simulator: the gains of the chosen axis, START's
// cycle, its stop and bound, and the commands refused without an axis.
#include "TuneFixture.h"

#include "core/state/Timing.h"

#include "core/state/AppState.h"
#include "scope/ScopeChart.h"
#include "scope/frmScope.h"
#include "support/FindWidget.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeSetup.h"
#include "tune/frmTuneManual.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

// What the window sends when it opens on axis Z: the stop, the step, and
// the queries of the gains.
const std::string OpeningWithZ = "ST\r\nHX\r\nSTEPS=50\r\nEO 0\r\nKPZ=?\r\nKPZ=?\r\nKIZ=?\r\nKDZ=?\r\nFVZ=?\r\nFAZ=?\r\n";

// Returns the widget itself, so that a test can type into it as well as read it.
QLineEdit* box(const QString& name)
{
    return FindWidget<QLineEdit>(name);
}

// The five gains set here are the ones the tests expect back as text: 6.0, 0.5, 100.25, 10 and 0.
// The controller has three axes, which makes Z, index 2, the last one that can be chosen.
class ManualTuningTest : public TuneTest {
protected:
    void SetUp() override
    {
        TuneTest::SetUp();
        setUpController(3);
        sim().setVariable("KPZ", 6);
        sim().setVariable("KIZ", 0.5);
        sim().setVariable("KDZ", 100.25);
        sim().setVariable("FVZ", 10);
        sim().setVariable("FAZ", 0);
    }
    // One channel, "Actual Position" of Z, three samples at 32 ms.
    void listChannel()
    {
        // A reference to the shared scope setup, so the values written here are what the window
        // records with on START. Rate 5 goes out as "RC 5", and 2 to the power of 5 gives the 32
        // ms; the sample count becomes the array size in "DM RTPZ[3]".
        ScopeSlot& slot = Scope();
        slot.ScopeChannels[0] = ScopeChannel{"TPZ", 1, 0, 0};
        slot.ScopeSamples = 3;
        slot.ScopeRate = 5;
        slot.TuneSamples = 3;
        App().ScopeSetCount = 1;
        sim().setUploadValues("RTPZ", {0, 120, 118});
    }
    // The gains have to be in the simulator by now, since the click on the axis reads them into
    // the boxes.
    frmTuneManual* openWithZ()
    {
        openMethod(1);
        FindWidget<QRadioButton>("axisOpt(2)")->click();
        return frmTuneManual::Loaded();
    }
};

} // namespace

TEST_F(ManualTuningTest, ChoosingAnAxisShowsItsGainsAndPlacesTheBars)
{
    openMethod(1);
    EXPECT_FALSE(FindWidget<QPushButton>("btnStart")->isEnabled());
    EXPECT_FALSE(FindWidget<QRadioButton>("axisOpt(3)")->isEnabled());
    FindWidget<QRadioButton>("axisOpt(2)")->click();
    const char* texts[5] = {"6.0", "0.5", "100.25", "10", "0"};
    // Each bar holds its gain times a fixed factor: 6 x 32 = 192, 0.5 x 16 = 8 and 100.25 x 8 =
    // 802, while the last two rows are taken one to one.
    const int bars[5] = {192, 8, 802, 10, 0};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(box(QString("txtPID(%1)").arg(row))->text(), texts[row]) << row;
        EXPECT_EQ(FindWidget<QScrollBar>(QString("pidPara(%1)").arg(row))->value(), bars[row]) << row;
    }
    // The way back from bar to box: 3 / 16 = 0.1875, shown with three decimals as 0.188.
    FindWidget<QScrollBar>("pidPara(1)")->setValue(3);
    EXPECT_EQ(box("txtPID(1)")->text(), "0.188");
    EXPECT_TRUE(FindWidget<QPushButton>("btnStart")->isEnabled());
}

TEST_F(ManualTuningTest, AClickFarRightOfTheAxisCaptionChoosesTheAxis)
{
    openMethod(1);
    auto* option = FindWidget<QRadioButton>("axisOpt(2)");
    const QPoint edge(option->width() - 2, option->height() / 2);
    // The point has to be clear of the caption, or the click would succeed without the wide hit
    // area being tested.
    ASSERT_GT(edge.x(), option->fontMetrics().horizontalAdvance(option->text()) + 30);
    QTest::mouseClick(option, Qt::LeftButton, {}, edge);
    QApplication::processEvents();
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(box("txtPID(0)")->text(), "6.0");
}

// The bar ends at 255 and stops there for a gain of 300. Moving a bar normally rewrites its box,
// so this guards against the limit of 255 replacing the gain that was read, which START would then
// send.
TEST_F(ManualTuningTest, AGainBeyondItsBarStaysAsRead)
{
    sim().setVariable("FVZ", 300);
    openWithZ();
    EXPECT_EQ(box("txtPID(3)")->text(), "300");
    EXPECT_EQ(FindWidget<QScrollBar>("pidPara(3)")->value(), 255);
}

TEST_F(ManualTuningTest, StartSendsTheGainsAndBothProgramsThenUploadsAndHalts)
{
    listChannel();
    sim().setRecordingTime(300ms);
    openWithZ();
    // The part from the semicolon on must not go out: the expected text has KPZ=7.5 and no BN,
    // which would otherwise reach the controller as a command of its own.
    box("txtPID(0)")->setText("7.5;BN");
    box("stepSize")->setText("120");
    expectSent(OpeningWithZ);
    click("btnStart");
    EXPECT_EQ(box("txtStatus")->text(), " Manual tuning complete.");
    EXPECT_TRUE(messages.shown().isEmpty());
    // The closing commands are written without waiting for an answer.
    EXPECT_TRUE(sim().waitForReceived("QU RTPZ[]\r\nST\r\nHX\r\n", 3s));
    const std::string sent = sim().received();
    // Z is the third axis, so its values stand after two commas. #REC runs in thread 3 and #MANUAL
    // in thread 2, and the busy question looks at thread 3 only, because #MANUAL jumps back to #A
    // without end and has to be halted by the closing ST and HX.
    const std::string start = "STEPS=120\r\nKPZ=7.5\r\nKIZ=0.5\r\nKDZ=100.25\r\nFVZ=10\r\nFAZ=0\r\n"
                              "DL\r\n#REC\r\nDA *[0]\r\nDM RTPZ[3]\r\nRA RTPZ[]\r\nRD _TPZ\r\nRC 5\r\nEN\r\n"
                              "#MANUAL\r\nSP,,256000\r\nAC,,256000\r\nDC,,256000\r\n#A\r\nPR ,,STEPS\r\nBGZ\r\nAMZ\r\n"
                              "WT200\r\nPR ,,-STEPS\r\nBGZ\r\nAMZ\r\nWT200\r\nJP #A\r\nEN\r\n\x04\x1a\r\n"
                              "XQ #REC,3\r\nXQ #MANUAL,2\r\nFLAG=1\r\nFLAG=_RC+_XQ3\r\nFLAG=?\r\n";
    // Compares the beginning only, as the number of busy questions that follow depends on timing.
    EXPECT_EQ(sent.substr(0, start.size()), start);
    const std::size_t upload = sent.find("QU RTPZ[]\r\n");
    ASSERT_NE(upload, std::string::npos);
    // Nothing may come between the upload and the halt, or after it.
    EXPECT_EQ(sent.substr(upload), "QU RTPZ[]\r\nST\r\nHX\r\n");
    ScopeChart* chart = frmTuneManual::Loaded()->findChild<ScopeChart*>("DAQgraph");
    // The horizontal value is the number of the sample, counted from 1, and not a time in
    // milliseconds.
    EXPECT_EQ(chart->linePoints(0), (QList<QPointF>{{1, 0}, {2, 120}, {3, 118}}));
}

TEST_F(ManualTuningTest, StartRefusesABadStepAndAnEmptyList)
{
    openWithZ();
    // 0.5 lies below the smallest step and 3000000000 above 2147483647, the largest signed 32-bit
    // number; both get the same message. A step of 1 is accepted, so that case goes on to the next
    // check and fails on the empty channel list.
    struct Case {
        const char* step;
        const char* message;
    } cases[] = {
        {"0.5", "Please enter step size greater than 1 count !!!"},
        {"3000000000", "Please enter step size greater than 1 count !!!"},
        {"1", "Please first select data under setup !!!"},
    };
    expectSent(OpeningWithZ);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        messages.clear();
        box("stepSize")->setText(c.step);
        click("btnStart");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        settle();
        // A refused START sends nothing, not even the step or the gains.
        expectReceived("");
    }
}

TEST_F(ManualTuningTest, StopEndsTheRunWithoutAnUpload)
{
    listChannel();
    // The recording waits for input 1, which is held at false below, so the run cannot finish by
    // itself before STOP is clicked.
    Scope().ScopeTriggerCode = InputTriggerCode(1, true);
    Scope().ScopeTrigger = TriggerOnInput;
    sim().setInput(1, false);
    openWithZ();
    // Armed before the first click, because that click does not return until the run ends. The
    // first busy question shows that the run has begun.
    whenReady([this] { return sim().received().find("FLAG=?") != std::string::npos; }, [this] {
        sim().clearReceived();
        click("btnStart");
    });
    click("btnStart");
    EXPECT_EQ(box("txtStatus")->text(), " Manual tuning stopped.");
    const std::string sent = receivedThrough("ST\r\nHX\r\n");
    EXPECT_EQ(sent.find("QU"), std::string::npos);
    // The halt is 4 + 4 = 8 bytes long and has to be the last thing sent.
    EXPECT_EQ(sent.substr(sent.size() - 8), "ST\r\nHX\r\n");
}

TEST_F(ManualTuningTest, StopEndsAWaitForAnAnswerWithinASecondAndKeepsTheGraph)
{
    struct Case {
        const char* name;
        const char* unanswered;
    } cases[] = {
        {"the busy question", "FLAG=?"},
        {"the upload", "QU RTPZ[]"},
    };
    listChannel();
    sim().setRecordingTime(300ms);
    openWithZ();
    // An undisturbed first run puts a graph on the chart, which the stopped runs below must leave
    // as it is.
    click("btnStart");
    ScopeChart* chart = frmTuneManual::Loaded()->findChild<ScopeChart*>("DAQgraph");
    const QList<QPointF> drawn = chart->linePoints(0);
    ASSERT_EQ(drawn.size(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Other values than those already drawn, so that a redraw from a stopped run would be
        // noticed.
        sim().setUploadValues("RTPZ", {7, 8, 9});
        sim().script(c.unanswered, {});
        sim().clearReceived();
        messages.clear();
        StopDuringWait stop;
        // The watch has to be in place before START, which blocks until the STOP click made by the
        // watch ends the run.
        stopWhileWaitingFor(c.unanswered, stop);
        click("btnStart");
        ASSERT_TRUE(stop.sinceStop.isValid());
        EXPECT_LT(stop.sinceStop.elapsed(), 1000);
        EXPECT_GE(stop.ticks(), 10);
        EXPECT_EQ(box("txtStatus")->text(), " Manual tuning stopped.");
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(chart->linePoints(0), drawn);
        EXPECT_TRUE(sim().waitForReceived("ST\r\nHX\r\n", 3s));
        // Stopping at the busy question comes before any upload. Stopping during the upload leaves
        // the one request already sent, without a repeat.
        EXPECT_EQ(count(sim().received(), "QU RTPZ[]"), std::string(c.unanswered) == "FLAG=?" ? 0 : 1);
    }
}

TEST_F(ManualTuningTest, ARunWithoutDataSaysSoAndDrawsNothing)
{
    listChannel();
    sim().setRecordingTime(300ms);
    // Has to follow listChannel, which fills in the upload values that are emptied here.
    sim().change([](vxlsim::ControllerState& s) { s.uploadValues.clear(); });
    openWithZ();
    click("btnStart");
    EXPECT_EQ(messages.texts(), QStringList{"Scope: No data received (timeout)!"});
    EXPECT_EQ(box("txtStatus")->text(), " Manual tuning failed: no data received.");
    EXPECT_EQ(frmTuneManual::Loaded()->findChild<ScopeChart*>("DAQgraph")->lineCount(), 0);
    messages.clear();
    // A failed run must not count as collected data, so saving is still refused.
    click("DAQcontrol(2)");
    EXPECT_EQ(messages.texts(), QStringList{"Please first collect data !!!"});
}

TEST_F(ManualTuningTest, ARecordingPastItsBoundIsGivenUp)
{
    listChannel();
    sim().setRecordingTime(60s);
    // The recording would take 60 s, so the bound of 800 ms ends the wait first, and no upload is
    // requested for the unfinished data.
    WaitBounds().recording = 800ms;
    openWithZ();
    click("btnStart");
    EXPECT_EQ(messages.texts(), QStringList{"Scope: Recording did not finish (timeout) !!!"});
    EXPECT_EQ(sim().received().find("QU"), std::string::npos);
    EXPECT_EQ(box("txtStatus")->text(), " Manual tuning stopped.");
}

TEST_F(ManualTuningTest, SavePidGainOnALineThatDoesNotAnswerRepaintsAndReportsIt)
{
    // The unanswered questions give up after 1.28 s instead of 3.2 s, and
    // each poll for the burn's reply takes 60 ms instead of 500 ms.
    Timing().ReplyPollInterval = std::chrono::milliseconds(40);
    // One poll is this pause plus the one below: 40 + 20 = 60 ms.
    Timing().TuneBurnPollPause = std::chrono::milliseconds(40);
    Timing().TunePollPause = std::chrono::milliseconds(20);
    // The closed line comes last because nothing in the loop opens it again.
    struct Case {
        const char* name;
        std::function<void(vxlsim::Simulator&)> fault;
    } cases[] = {
        {"BN unanswered", [](vxlsim::Simulator& s) { s.script("BN", {}); }},
        {"line closed", [](vxlsim::Simulator& s) { s.closeLine(); }},
    };
    openWithZ();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        c.fault(sim());
        // Has no line to wait for and no action; it only counts ticks of 20 ms while the click
        // blocks.
        const WaitWatch watch(sim(), {}, {}, {}, {.intervalMs = 20});
        click("btnBurn");
        EXPECT_EQ(messages.texts(),
                  QStringList{"Error: Controller does not respond after writing parameters to EEPROM !!!"});
        // Eleven polls of 60 ms.
        EXPECT_GE(watch.ticks(), 18);
        EXPECT_TRUE(FindWidget("txtProgress")->isHidden());
    }
}

TEST_F(ManualTuningTest, CommandsOfAnAxisNeedOne)
{
    openMethod(1);
    // Without an axis the window sends the stop and the step but asks for no gains.
    expectSent("ST\r\nHX\r\nSTEPS=50\r\n");
    click("btnBurn");
    click("btnZeroPos");
    EXPECT_EQ(messages.texts(), (QStringList{"Please select axis !!!", "Please select axis !!!"}));
    settle();
    expectReceived("");
}

TEST_F(ManualTuningTest, SaveBeforeARecordingAsksForOne)
{
    openWithZ();
    click("DAQcontrol(2)");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Please first collect data !!!");
    // This message has no title text, which is checked apart from its wording.
    EXPECT_EQ(messages.shown()[0].title, "");
}

TEST_F(ManualTuningTest, CtrlZInAGainBoxDefinesTheZeroPosition)
{
    openWithZ();
    expectSent(OpeningWithZ);
    QLineEdit* kp = box("txtPID(0)");
    kp->setFocus();
    // Ctrl+Z in a line edit normally means undo; here the window has to take the key first and
    // send the command for the chosen axis.
    QTest::keyClick(kp, Qt::Key_Z, Qt::ControlModifier);
    expectReceived("DPZ=0\r\n");
}

TEST_F(ManualTuningTest, TheSetupPreselectsTheAxisAndPrefixesItsMessages)
{
    openWithZ();
    click("Scope");
    frmScope* setup = FindWidget<frmScope>("frmTuneScopeSetup");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->windowTitle(), "Manual Tuning - Scope Setup");
    EXPECT_EQ(setup->findChild<QListWidget*>("axisList")->currentRow(), 2);
    EXPECT_EQ(setup->findChild<QListWidget*>("dataType")->count(), 5);
    EXPECT_EQ(setup->findChild<QListWidget*>("dataType")->item(1)->text(), "Actual Position");
    auto* samples = setup->findChild<QLineEdit*>("txtSamples");
    samples->setText("2000");
    QTest::keyClick(samples, Qt::Key_Return);
    setup->findChild<QPushButton*>("DAQcontrol(0)")->click();
    // One set of 2000 samples is accepted without a message; the second click makes it two sets
    // and goes over the limit.
    setup->findChild<QPushButton*>("DAQcontrol(0)")->click();
    EXPECT_EQ(messages.texts(), QStringList{"Scope 1: \r\nToo many samples - 2 set(s) of data x 2000 points each!!!"
                                            "\r\n\r\nMaximum samples are 1900."});
    setup->findChild<QPushButton*>("btnDone")->click();
    settle();
    // The count has been lowered to the maximum of 1900 and is taken over by Done in place of the
    // 2000 typed.
    EXPECT_EQ(Scope().TuneSamples, 1900);
    EXPECT_EQ(frmTuneManual::Loaded()->findChild<QLabel*>("dataLabel(0)")->text(), "Actual Position Z");
}
