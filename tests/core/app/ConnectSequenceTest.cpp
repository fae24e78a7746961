/*
 * Checks the exchange that follows an opened line, by comparing the bytes the simulator received,
 * the set-up and run state filled in, and the messages shown. The ConnectSequenceTest fixture runs
 * the sequence alone: the simulator's line is handed out as the main port and a RecordingView
 * stands where the windows would be. The simulator has to be prepared before Run, because the
 * exchange is over when that call returns. The last two tests use the real main form and frame
 * instead, and drop the line to see the offline chooser come up.
 */
#include "AppFixture.h"

#include "core/ConnectSequence.h"
#include "core/MDIForm1.h"
#include "core/frmMain.h"
#include "core/link/MainPort.h"
#include "core/link/QtSerialLine.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "setup/AxisSetup.h"

#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "program/model/ProgramState.h"
#include "tools/state/ToolsState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;

namespace {

// Keeps what the sequence asks of the windows instead of doing it. mainShown and startupHidden
// start false, so a true value proves that the call was made.
class RecordingView : public ConnectView {
public:
    void ShowProgress(const QString& text) override { progress << text; }
    void SetButtonsVisible(bool visible) override { buttonsVisible = visible; }
    void ShowMainForm() override { mainShown = true; }
    void SetTitleLine(const QString& text) override { title = text; }
    void HideStartup() override { startupHidden = true; }

    QStringList progress;
    bool buttonsVisible = true;
    bool mainShown = false;
    QString title;
    bool startupHidden = false;
};

// The sequence on its own, with the simulator's line as the main port.
class ConnectSequenceTest : public AppTest {
protected:
    // The base SetUp deletes ports.ini, so the port can be mapped only after it, and it must be
    // mapped before line opens COM 1.
    void SetUp() override
    {
        AppTest::SetUp();
        sim.setEcho(false);
        mapPort(1, sim);
        ASSERT_TRUE(line.open(1, "9600,N,8,1", 0));
        SetMainPortProvider([this] { return &line; });
    }

    // The order of these members matters. sequence is built from view, so view comes first, and
    // destruction runs backwards: the sequence goes before its view and the line before the
    // simulator it talks to.
    vxlsim::Simulator sim;
    QtSerialLine line;
    RecordingView view;
    ConnectSequence sequence{view};
};

} // namespace

TEST(VersionDigit, TakesTheCharacterAfter15Or21)
{
    struct Case { const char* reply; int digit; };
    const Case cases[] = {
        {"VXL1540 Rev 2.2\r\n:", 4}, {"VXL2120 Rev 2.2\r\n:", 2}, {"1521\r\n:", 2},
        {"VXL15x0\r\n:", 0}, {"A3BC", 3}, {"", 0}, {"VXL1560\r\n:", 6},
    };
    // The digit after 15 or 21 counts, so VXL1540 gives 4. In 1521 the 15 decides and gives 2,
    // although 21 follows. An x in that place gives 0, as does an empty reply, while A3BC has
    // neither pair and still gives 3.
    for (const Case& c : cases)
        EXPECT_EQ(VersionDigit(c.reply), c.digit) << c.reply;
}

TEST(ConnectionMessage, HasFourLeadingBlanks)
{
    EXPECT_EQ(ConnectionMessage(3), "    Connected to ORVANE 3-Axis Motion Controller !!!");
}

TEST_F(ConnectSequenceTest, ReloadSendsTheGainsHeldOnThePcAndWarnsOfAnAxisWithoutScale)
{
    sim.setVersion("VXL1510 Rev 2.2");
    // A scale of 0 on the controller is the case under test: both scale tables get 1 in its place
    // and the SETUP message comes up, yet Run still succeeds.
    sim.setVariable("SFX", 0);
    AxisSetup().AxisKP[0] = 6;
    AxisSetup().AxisKD[0] = 40.5f;

    EXPECT_TRUE(sequence.Run());

    // Without FreshConnect the gains go the other way, from the table to the controller: 6 is sent
    // as KP 6 and 40.5 as KD 40.5, and no KPX=? is asked. With one axis the VS, VA and VD queries
    // are left out too.
    EXPECT_EQ(sim.received(), std::string("EO 0\r\n") + "\x12\x16\r" + "SFX=?\r\nUNITx=?\r\n"
                                  + "SP ?\r\nAC ?\r\nDC ?\r\n" + "KP 6\r\nKD 40.5\r\nGN 0\r\n");
    EXPECT_EQ(AxisSetup().CntlrScale[0], 1);
    EXPECT_EQ(AxisSetup().SetupScale[0], 1);
    EXPECT_EQ(sequence.NotSetUpAxis, -1);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "System is not setup correctly. Please run SETUP !!!");
    EXPECT_EQ(messages.shown()[0].title, "Main - Message");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(view.title, "    Connected to ORVANE 1-Axis Motion Controller !!!");
    EXPECT_TRUE(view.startupHidden);
    EXPECT_EQ(App().JoystickRevX, 1);
    EXPECT_EQ(App().SpeedTableReady, -1);
}

TEST_F(ConnectSequenceTest, FreshConnectionReadsEachAxisSettingInTurn)
{
    sim.setVersion("VXL1520 Rev 2.2");
    sim.setVariable("MTY", 2);
    sim.setVariable("KSY", 3);
    // This value makes the sequence read the gains from the controller instead of sending its own.
    App().FreshConnect = 99;

    EXPECT_TRUE(sequence.Run());

    // The motor type is asked first because it decides what follows. X keeps the simulator's
    // default and is asked for KP, KI, KD, CE, FV and FA; Y answers 2 and is asked for KS alone
    // after IT.
    EXPECT_EQ(sim.received(), std::string("EO 0\r\n") + "\x12\x16\r" + "SFY=?\r\nSFX=?\r\nUNITx=?\r\nUNITy=?\r\n"
                                  + "SP ?\r\nAC ?\r\nDC ?\r\nSP ,?\r\nAC ,?\r\nDC ,?\r\nVS ?\r\nVA ?\r\nVD ?\r\n"
                                  + "MTX=?\r\n\r\nITX=?\r\n\r\nKPX=?\r\n\r\nKIX=?\r\n\r\nKDX=?\r\n\r\n"
                                  + "CEX=?\r\n\r\nFVX=?\r\n\r\nFAX=?\r\n\r\n"
                                  + "MTY=?\r\n\r\nITY=?\r\n\r\nKSY=?\r\n\r\n");
    EXPECT_EQ(AxisSetup().AxisKD[0], 64.0f);
    EXPECT_EQ(AxisSetup().AxisMotorType[1], 2);
    EXPECT_EQ(AxisSetup().AxisKS[1], 3.0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ConnectSequenceTest, GainReplyThatTakesItsTimeIsStillAwaited)
{
    sim.setVariable("KPX", 7);
    sim.setReplyDelay(400ms);
    sequence.upldGain("KP", 0);
    EXPECT_EQ(AxisSetup().AxisKP[0], 7.0);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ConnectSequenceTest, FourAxesAreScaledHighestFirst)
{
    sim.setVersion("VXL1540 Rev 2.2");
    EXPECT_TRUE(sequence.Run());
    const std::string received = sim.received();
    // Scales are read from W down to X, but units from X up to W. The commas in the speed queries
    // skip axes, so SP ,,,? asks for the fourth.
    EXPECT_NE(received.find("SFW=?\r\nSFZ=?\r\nSFY=?\r\nSFX=?\r\nUNITx=?\r\nUNITy=?\r\nUNITz=?\r\nUNITw=?\r\n"),
              std::string::npos);
    EXPECT_NE(received.find("SP ,,,?\r\nAC ,,,?\r\nDC ,,,?\r\nVS ?\r\n"), std::string::npos);
    EXPECT_EQ(App().MaxAxisIndex, 3);
}

TEST_F(ConnectSequenceTest, VersionWithMoreThanFourAxesKeepsTheAxisCount)
{
    sim.setVersion("VXL1560 Rev 2.2");
    // Set to a value that six axes could not give, so that an unchanged 1 proves the count was
    // left alone. The title still names the 6 from the version.
    App().MaxAxisIndex = 1;
    EXPECT_TRUE(sequence.Run());
    EXPECT_EQ(messages.texts(), QStringList{"Controller is more than 4 axes !!!"});
    EXPECT_EQ(App().MaxAxisIndex, 1);
    EXPECT_EQ(view.title, "    Connected to ORVANE 6-Axis Motion Controller !!!");
}

TEST_F(ConnectSequenceTest, VersionDigitZeroTwiceEndsTheProgram)
{
    sim.setVersion("VXL1500 Rev 2.2");
    EXPECT_FALSE(sequence.Run());
    EXPECT_EQ(messages.texts(), QStringList{"Unable to read controller version. Exit Kestrane VXL !!!"});
    EXPECT_EQ(programEnds, 1);
    const std::string received = sim.received();
    // Each version query carries one \x12, so two of them show that the version was asked for a
    // second time before the sequence gave up.
    EXPECT_EQ(std::count(received.begin(), received.end(), '\x12'), 2);
}

TEST_F(ConnectSequenceTest, GainReplyInSeveralPiecesIsTakenWhole)
{
    sim.setVariable("CEX", 13);
    sim.setVariable("KPY", 12.5);
    sim.setSplitReplies(4, 60ms);
    sequence.upldGain("CE", 0);
    sequence.upldGain("KP", 1);
    // One CE reply fills two fields: 13 is stored as 12 for the auxiliary encoder and 1 for the
    // main one.
    EXPECT_EQ(AxisSetup().AxisAuxEncoder[0], 12);
    EXPECT_EQ(AxisSetup().AxisEncoder[0], 1.0);
    EXPECT_EQ(AxisSetup().AxisKP[1], 12.5);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(sim.received(), "CEX=?\r\n\r\nKPY=?\r\n\r\n");
}

TEST_F(ConnectSequenceTest, GainWithoutAPromptIsReportedAndStoredAsZero)
{
    sim.reject("KSX");
    // The old 5 must not survive a failed read; the field ends at 0.
    AxisSetup().AxisKS[0] = 5;
    sequence.upldGain("KS", 0);
    EXPECT_EQ(messages.texts(), QStringList{"Error: Cannot read controller gains KS !!!"});
    EXPECT_EQ(messages.shown()[0].title, "Main - Message");
    EXPECT_EQ(AxisSetup().AxisKS[0], 0.0);
}

TEST_F(ConnectSequenceTest, OfflineSequenceSendsNothing)
{
    App().Offline = -1;
    // Offline is still a success for the caller: Run returns true and hides the start-up window,
    // but leaves the main form alone.
    EXPECT_TRUE(sequence.Run());
    EXPECT_EQ(sim.received(), "");
    EXPECT_TRUE(view.startupHidden);
    EXPECT_FALSE(view.mainShown);
}

TEST_F(AppTest, LostLineWhileConnectedBringsUpTheOfflineChooser)
{
    vxlsim::Simulator sim(ControllerWithVersion("VXL1510 Rev 2.2"));
    mapPort(1, sim);
    frmMain::InstallMainPortProvider();
    frmMain* main = frmMain::Get();
    ASSERT_TRUE(main->OrvComm1().IsOpen());
    ASSERT_FALSE(shownWindow("frmCommErr"));

    sim.closeLine();

    // The loss is noticed while events run, so the chooser has to be waited for.
    EXPECT_TRUE(waitFor([] { return shownWindow("frmCommErr") != nullptr; }));
    EXPECT_EQ(App().Offline, -1);
    EXPECT_TRUE(MDIForm1::Get()->MyToolBarButtons(1)->isHidden());
}

TEST_F(AppTest, ALostLineIsReportedOnceAndTheChooserFollowsOnTop)
{
    vxlsim::Simulator sim(ControllerWithVersion("VXL1520 Rev 2.2"));
    sim.setEcho(false);
    mapPort(1, sim);
    frmMain::InstallMainPortProvider();
    ASSERT_TRUE(frmMain::Get()->OrvComm1().IsOpen());
    MDIForm1::Get()->ShowFrame();

    App().ActiveFormName = "frmProg";
    QWidget* program = OpenWindow("frmProg");
    ASSERT_TRUE(program);
    auto* appName = program->findChild<QLineEdit*>("appName");
    QTest::keyClicks(appName, "Pick and place");

    App().ActiveFormName = "frmDisplay";
    ASSERT_TRUE(OpenWindow("frmDisplay"));
    // A first poll has to get through, which shows that the display is really polling before the
    // line is cut.
    ASSERT_TRUE(waitFor([&sim] { return sim.received().find("TP\r\n") != std::string::npos; }));

    // The line goes while a poll waits for its reply, as a controller
    // switched off in the middle of an exchange.
    sim.clearReceived();
    // The not-responding question after 0.64 s of silence instead of 3.2 s.
    Timing().ReplyPollInterval = 20ms;
    // TP gets no reply from here on, so the display's next poll stays waiting. A second thread
    // cuts the line once it sees that TP. The received bytes were cleared above, since an earlier
    // TP would set it off too soon.
    sim.script("TP", {});
    std::thread switchOff([&sim] {
        if (sim.waitForReceived("TP\r\n", 5s))
            sim.closeLine();
    });
    const bool chooserShown = waitFor([] { return shownWindow("frmCommErr") != nullptr; }, 15000);
    // Join before the assertion: a failed ASSERT_TRUE returns from the test, and destroying a
    // thread that is still joinable ends the whole process.
    switchOff.join();
    ASSERT_TRUE(chooserShown);
    // Long enough for ten of the display's polls, were they still made.
    QTest::qWait(1000);

    // One message after the extra second shows that the stopped display timer raised no second
    // one. The typed name must be in the field and in the program state alike.
    EXPECT_EQ(messages.texts(), QStringList{"Controller is not responding or serial communication error !!!"});
    EXPECT_EQ(App().Offline, -1);
    EXPECT_EQ(QApplication::activeWindow(), frmCommErr::Loaded());
    EXPECT_FALSE(Tools().displayTimer->isActive());
    EXPECT_EQ(appName->text(), "Pick and place");
    EXPECT_EQ(Prog().ProgAppName, "Pick and place");
}
