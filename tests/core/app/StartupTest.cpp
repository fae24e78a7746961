/*
 * Loads the startup form against a simulated controller or an unusable device path and checks what
 * that leaves behind: the settings file, the bytes sent, the windows shown and the shared state in
 * App() and AxisSetup(). The port mapping and any settings file must be in place before Form_Load,
 * because the whole probe runs inside that call. Three outcomes are told apart: silence leads
 * offline, a port error leads to the chooser alone, and an answer leads to a full upload.
 */
#include "AppFixture.h"

#include "core/frmMain.h"
#include "core/link/QtSerialLine.h"
#include "core/startup.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"

#include <QLabel>

using namespace std::chrono_literals;

namespace {

// One value per line: numbers stand bare and strings stand in quotes. The first four lines are
// port, baud rate, data bits and parity, and the sixth is the stop bits, so this text gives port 1
// with "9600,N,8,1".
const QByteArray DefaultSettingsFile = "1\r\n\"9600\"\r\n\"8\"\r\n\"N\"\r\n3\r\n\"1\"\r\n";

class StartupTest : public AppTest {};

} // namespace

TEST_F(StartupTest, WithoutSettingsFileOrControllerTheToolGoesOffline)
{
    vxlsim::Simulator sim;
    // A silent simulator still records what it receives, so the probe can be checked although no
    // answer comes back.
    sim.setSilent(true);
    mapPort(1, sim);

    startup window;
    window.Form_Load();

    EXPECT_EQ(serialSettingsBytes(), DefaultSettingsFile);
    EXPECT_EQ(sim.received(), Probe);
    EXPECT_TRUE(shownWindow("MDIForm1"));
    EXPECT_TRUE(shownWindow("frmCommErr"));
    EXPECT_FALSE(window.isVisible());
    for (int axis = 0; axis < 4; ++axis) {
        EXPECT_EQ(AxisSetup().SetupScale[axis], 1);
        EXPECT_EQ(AxisSetup().CntlrScale[axis], 1);
    }
    EXPECT_EQ(App().StartedOffline, 1);
    EXPECT_EQ(App().Offline, -1);
    EXPECT_EQ(App().IONamesPending, -1);
    EXPECT_EQ(App().ProgCaption, "Program - Untitled");
    EXPECT_EQ(window.windowTitle(), "Kestrane VXL Ver. 2.2");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(StartupTest, SettingsFileChoosesTheProbePortOrIsRewritten)
{
    struct Case {
        const char* what;
        QByteArray file;
        int probedPort;
        QString probedSettings;
        QByteArray fileAfter;
    };
    const QByteArray port3 = "3\r\n\"19200\"\r\n\"8\"\r\n\"N\"\r\n3\r\n\"1\"\r\n";
    const Case cases[] = {
        {"five lines", "1\r\n\"9600\"\r\n\"8\"\r\n\"N\"\r\n3\r\n", 1, "9600,N,8,1", DefaultSettingsFile},
        {"wrong kind", "1\r\n\"9600\"\r\n\"8\"\r\n\"N\"\r\n\"3\"\r\n\"1\"\r\n", 1, "9600,N,8,1", DefaultSettingsFile},
        {"port 3 at 19200", port3, 3, "19200,N,8,1", port3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already run once for the test itself, so each case first tears that down and
        // then starts from a fresh fixture. The simulator is declared after this and is gone
        // before the next round.
        TearDown();
        SetUp();
        vxlsim::Simulator sim;
        sim.setSilent(true);
        mapPort(c.probedPort, sim);
        writeSerialSettings(c.file);

        startup window;
        window.Form_Load();

        EXPECT_EQ(sim.received(), Probe);
        EXPECT_EQ(window.OrvComm1().CommPort(), c.probedPort);
        EXPECT_EQ(window.OrvComm1().Settings(), c.probedSettings);
        // A file that is one line short, or has a quoted string where a number belongs, is
        // replaced by the defaults. A valid file must come through byte for byte.
        EXPECT_EQ(serialSettingsBytes(), c.fileAfter);
    }
}

TEST_F(StartupTest, PortThatCannotBeOpenedIsReportedAndLeadsToTheChooserAlone)
{
    mapPort(2, "/dev/kvxl-no-such-port");
    writeSerialSettings("2\r\n\"9600\"\r\n\"8\"\r\n\"N\"\r\n3\r\n\"1\"\r\n");
    // Opening the same bad port directly yields the system's own error text, so the expected
    // message does not depend on the platform's wording.
    QtSerialLine reference;
    ASSERT_FALSE(reference.open(2, "9600,N,8,1", 0));

    startup window;
    window.Form_Load();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "COM2: " + reference.errorText() + " !!!");
    EXPECT_EQ(messages.shown()[0].title, "");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(shownWindow("frmCommErr"));
    EXPECT_FALSE(shownWindow("MDIForm1"));
    EXPECT_FALSE(window.isVisible());
    // Unlike a silent controller, a port error does not switch the tool offline; both offline
    // flags stay 0 while the chooser is up.
    EXPECT_EQ(App().Offline, 0);
    EXPECT_EQ(App().StartedOffline, 0);
    EXPECT_EQ(App().FreshConnect, 0);
}

TEST_F(StartupTest, SettingsThePortRefusesAreReportedAsAPortError)
{
    // The null device exists but is no terminal, so serial settings cannot be applied to it. The
    // middle of the message is system text, hence the checks on its start and end only.
    mapPort(1, "/dev/null");
    writeSerialSettings("1\r\n\"9600\"\r\n\"8\"\r\n\"N\"\r\n3\r\n\"1.5\"\r\n");

    startup window;
    window.Form_Load();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("COM1: ")) << messages.shown()[0].text.toStdString();
    EXPECT_TRUE(messages.shown()[0].text.endsWith(" !!!"));
    EXPECT_EQ(App().Serial.SerStopBits, "1.5");
    EXPECT_TRUE(shownWindow("frmCommErr"));
}

TEST_F(StartupTest, FreshConnectUploadsTheControllerAndShowsTheStatusDisplay)
{
    vxlsim::Simulator sim(ControllerWithVersion("VXL1520 Rev 2.2"));
    sim.setVariable("MTX", 1);
    // 13 holds two encoder choices in one number: it is read back below as 12 for the auxiliary
    // encoder and 1 for the main one.
    sim.setVariable("CEX", 13);
    sim.setVariable("ITX", 0.75);
    sim.setVariable("MTY", 2);
    sim.setVariable("KSY", 3);
    sim.setVariable("UNITy", -1);
    sim.setString("USTRGy", "rev");
    sim.setVariable("SFY", 2000);
    mapPort(1, sim);

    startup window;
    window.Form_Load();

    std::string expected = Probe + "EO 0\r\n" + "\x12\x16\r" + "SFY=?\r\n" + "SFX=?\r\n" + "UNITx=?\r\n"
                           + "UNITy=?\r\n" + "MG USTRGy {S}\r\n" + "SP ?\r\n" + "AC ?\r\n" + "DC ?\r\n"
                           + "SP ,?\r\n" + "AC ,?\r\n" + "DC ,?\r\n" + "VS ?\r\n" + "VA ?\r\n" + "VD ?\r\n";
    // X has motor type 1 and is asked for eight values, Y has motor type 2 and is asked for three.
    // An extra empty line follows each of these questions.
    for (const char* name : {"MT", "IT", "KP", "KI", "KD", "CE", "FV", "FA"})
        expected += std::string(name) + "X=?\r\n\r\n";
    for (const char* name : {"MT", "IT", "KS"})
        expected += std::string(name) + "Y=?\r\n\r\n";
    // The status display's load.
    expected += "EO 0\r\n";
    // The bytes arrive on the simulator's side with some delay, so wait for them first; the
    // comparison after it shows both texts if they differ.
    EXPECT_TRUE(sim.waitForReceived(expected, 1s));
    EXPECT_EQ(sim.received(), expected);

    const AxisSetupTable& t = AxisSetup();
    EXPECT_EQ(t.AxisAuxEncoder[0], 12);
    EXPECT_EQ(t.AxisEncoder[0], 1.0);
    EXPECT_EQ(t.AxisSmooth[0], 64);
    EXPECT_EQ(t.AxisMotorType[1], 2);
    EXPECT_EQ(t.AxisKS[1], 3.0);
    EXPECT_EQ(t.AxisKP[0], 6.0);
    EXPECT_EQ(t.AxisUnitCode[1], -1);
    // The controller's unit string "rev" is held as its first two characters.
    EXPECT_EQ(t.AxisUserUnit[1], "re");
    EXPECT_EQ(t.CntlrScale[1], 2000);
    EXPECT_EQ(t.SetupScale[1], 2000);
    EXPECT_EQ(t.AxisMotion[1][1], 25000);
    EXPECT_EQ(App().MaxAxisIndex, 1);
    EXPECT_EQ(App().AxisCount, 2);
    EXPECT_EQ(App().FreshConnect, 0);
    EXPECT_EQ(App().Offline, 0);

    frmMain* main = frmMain::Loaded();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->findChild<QLabel*>("Title")->text(), "    Connected to ORVANE 2-Axis Motion Controller !!!");
    EXPECT_EQ(main->findChild<QLabel*>("lblVersion")->text(), "Ver. 2.2");
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(shownWindow("frmDisplay"));
    EXPECT_TRUE(shownWindow("MDIForm1"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(messages.shown().isEmpty());
}
