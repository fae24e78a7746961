/*
 * Checks the serial settings window: how it shows settings, saves them, and connects directly or
 * through a modem. Offline decides where the shown settings come from: the settings record when it
 * is -1, the port of the start-up window when it is 0. Tests that use a line make their own
 * simulator and map it to a COM number before the window opens that port. Pauses and poll limits
 * in Timing are shortened before the click or trigger, because the whole attempt runs inside that
 * call and the results are checked right after it.
 */
#include "AppFixture.h"

#include "core/MDIForm1.h"
#include "core/frmMain.h"
#include "core/frmSerial.h"
#include "core/startup.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "sim/Modem.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace std::chrono_literals;

namespace {


class SerialWindowTest : public AppTest {
protected:
    static QRadioButton* option(frmSerial* window, const QString& name)
    {
        // A name without a button is reported here by name; the caller still gets the null
        // pointer.
        QRadioButton* found = window->findChild<QRadioButton*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    static void click(frmSerial* window, const QString& button)
    {
        window->findChild<QPushButton*>(button)->click();
    }
    static void trigger(frmSerial* window, const QString& action)
    {
        window->findChild<QAction*>(action)->trigger();
    }

    // The window as the offline chooser opens it after a silent start-up.
    frmSerial* openOffline()
    {
        App().Offline = -1;
        return frmSerial::Show();
    }

    // Built with the fixture, so before SetUp runs, and destroyed only after TearDown has deleted
    // the other windows.
    startup start;
};

// Counts the paint events of the object it is installed on. It returns false so that each event
// goes on to the widget and the painting still takes place.
class PaintCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

} // namespace

TEST_F(SerialWindowTest, OfflineLoadSelectsTheSettingsRecord)
{
    frmSerial* window = openOffline();
    EXPECT_EQ(App().ActiveFormName, "frmSerial");
    EXPECT_TRUE(option(window, "optPort(1)")->isChecked());
    EXPECT_TRUE(option(window, "optBaud(5)")->isChecked());
    EXPECT_EQ(option(window, "optBaud(5)")->text(), "9600");
    EXPECT_TRUE(option(window, "optParity(0)")->isChecked());
    EXPECT_TRUE(option(window, "optDataBits(4)")->isChecked());
    EXPECT_TRUE(option(window, "optStopBits(0)")->isChecked());
    EXPECT_TRUE(option(window, "optHandshake(3)")->isChecked());
    EXPECT_TRUE(option(window, "optEcho(1)")->isChecked());
    EXPECT_TRUE(window->findChild<QWidget*>("ProgressBar1")->isHidden());
}

TEST_F(SerialWindowTest, OnlineLoadTakesTheStartupPortsSettings)
{
    start.OrvComm1().SetCommPort(2);
    // The string is split into four fields: 19200, e, 7 and 2. All of these differ from the
    // offline record's selection, so the checked options can come only from the port.
    ASSERT_TRUE(start.OrvComm1().SetSettings("19200,e,7,2"));
    ASSERT_TRUE(start.OrvComm1().SetHandshaking(1));
    App().Offline = 0;

    frmSerial* window = frmSerial::Show();

    const SerialSettings& s = App().Serial;
    EXPECT_EQ(s.SerPort, 2);
    EXPECT_EQ(s.SerBaud, "19200");
    // The letter keeps its case in the record, yet the lower-case e still selects optParity(2).
    EXPECT_EQ(s.SerParity, "e");
    EXPECT_EQ(s.SerDataBits, "7");
    EXPECT_EQ(s.SerStopBits, "2");
    EXPECT_EQ(s.SerHandshake, 1);
    EXPECT_TRUE(option(window, "optPort(2)")->isChecked());
    EXPECT_TRUE(option(window, "optBaud(6)")->isChecked());
    EXPECT_TRUE(option(window, "optParity(2)")->isChecked());
    EXPECT_TRUE(option(window, "optDataBits(3)")->isChecked());
    EXPECT_TRUE(option(window, "optStopBits(2)")->isChecked());
    EXPECT_TRUE(option(window, "optHandshake(1)")->isChecked());
}

TEST_F(SerialWindowTest, SaveSettingsWritesTheChosenOptions)
{
    frmSerial* window = openOffline();
    for (const char* name : {"optPort(3)", "optBaud(4)", "optDataBits(3)", "optParity(2)", "optHandshake(1)",
                             "optStopBits(2)"})
        option(window, name)->click();
    trigger(window, "btnSave");
    // The fields follow each other as port, baud rate, data bits, parity, handshake and stop bits,
    // one to a line. Port and handshake are written as bare numbers and the rest in quotes.
    EXPECT_EQ(serialSettingsBytes(), "3\r\n\"4800\"\r\n\"7\"\r\n\"E\"\r\n1\r\n\"2\"\r\n");

    // The middle option stands for 1.5 and not for its index, and a second save replaces the
    // first.
    option(window, "optStopBits(1)")->click();
    trigger(window, "btnSave");
    EXPECT_EQ(App().Serial.SerStopBits, "1.5");
    EXPECT_TRUE(serialSettingsBytes().endsWith("\r\n\"1.5\"\r\n"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SerialWindowTest, ConnectProbesTheChosenPortAndBringsTheToolOnline)
{
    vxlsim::Simulator sim(ControllerWithVersion("VXL1510 Rev 2.2"));
    sim.setEcho(false);
    mapPort(2, sim);
    // Hidden first, so that the visible button at the end proves the connection brought the
    // buttons back.
    MDIForm1::Get()->HideOfflineButtons();
    frmSerial* window = openOffline();
    option(window, "optPort(2)")->click();
    // A window that used the main port offline made the main form already.
    frmMain* main = frmMain::Get();
    ASSERT_TRUE(main->OrvComm1().IsOpen());
    // Drops whatever came in before the click, so that the comparison starts with the probe.
    sim.clearReceived();

    click(window, "OKButton");

    const std::string received = sim.received();
    // The 9 counts what follows the probe: six bytes of EO 0 with its line end, then \x12, \x16
    // and a carriage return.
    EXPECT_EQ(received.substr(0, Probe.size() + 9), Probe + "EO 0\r\n\x12\x16\r");
    // Motor type and gains are read from the controller here, as on a fresh connection, and
    // FreshConnect is back at 0 afterwards.
    EXPECT_NE(received.find("MTX=?\r\n\r\nITX=?\r\n\r\nKPX=?\r\n"), std::string::npos);
    EXPECT_EQ(App().Offline, 0);
    EXPECT_EQ(App().StartedOffline, 0);
    EXPECT_EQ(App().FreshConnect, 0);
    EXPECT_TRUE(shownWindow("frmDisplay"));
    EXPECT_FALSE(shownWindow("frmSerial"));
    EXPECT_FALSE(start.isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(MDIForm1::Get()->MyToolBarButtons(1)->isHidden());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SerialWindowTest, ConnectWithoutAnswerShowsTheChooserAgain)
{
    vxlsim::Simulator sim;
    sim.setSilent(true);
    mapPort(1, sim);
    frmSerial* window = openOffline();

    click(window, "OKButton");

    // Nothing follows the unanswered probe: no EO and no version query. The start-up window stays
    // up with its port open, ready for another attempt.
    EXPECT_EQ(sim.received(), Probe);
    EXPECT_TRUE(shownWindow("frmCommErr"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(start.isVisible());
    EXPECT_TRUE(start.OrvComm1().IsOpen());
    EXPECT_EQ(App().Offline, -1);
}

TEST_F(SerialWindowTest, PortThatCannotBeSwitchedToKeepsItsNumber)
{
    vxlsim::Simulator sim;
    mapPort(1, sim);
    mapPort(3, "/dev/kvxl-no-such-port");
    // The port is open on COM 1 first, so the click has to switch away from a working port. When
    // COM 3 fails to open, the number goes back to 1 and the window stays for another choice.
    ASSERT_TRUE(start.OrvComm1().Open());
    frmSerial* window = openOffline();
    option(window, "optPort(3)")->click();

    click(window, "OKButton");

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown()[0].title, "");
    EXPECT_EQ(start.OrvComm1().CommPort(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(sim.received(), "");
}

TEST_F(SerialWindowTest, DialSendsNothingWithoutAValidNumber)
{
    vxlsim::Simulator sim;
    mapPort(1, sim);
    frmSerial* window = openOffline();

    // An empty entry gives up without a message: the invalid number below is the first one shown.
    messages.input("");
    trigger(window, "mdial");
    ASSERT_EQ(messages.asked().size(), 1);
    EXPECT_EQ(messages.asked()[0].prompt, "Enter Phone Number and turn VXL Power off");
    EXPECT_EQ(messages.asked()[0].title, "Dial Number");

    // A blank and a letter are in this entry. It is turned down before dialling, so DialUp stays
    // 0.
    messages.input("555 12a4");
    trigger(window, "mdial");
    EXPECT_EQ(messages.texts(), QStringList{"Invalid phone number !!!"});
    EXPECT_EQ(messages.shown()[0].title, "Dail Pnone Number");

    EXPECT_EQ(sim.received(), "");
    EXPECT_EQ(App().DialUp, 0);
}

TEST_F(SerialWindowTest, BusyModemLeavesTheToolOffline)
{
    vxlsim::Simulator sim;
    mapPort(1, sim);
    // The modem answers after the pause that follows the dial command.
    Timing().DialPause = 200ms;
    // The answer comes at 500 ms, after the 200 ms pause, so it falls into the time in which the
    // window waits for the modem.
    vxlsim::AnswerDial(sim, "555-1234", vxlsim::ModemResult::Busy, 500ms);
    frmSerial* window = openOffline();

    messages.input("555-1234");
    trigger(window, "mdial");

    // The hyphen is accepted and sent as typed. After BUSY neither RS nor a probe may follow.
    EXPECT_EQ(sim.received(), "ATDT555-1234\r\n");
    EXPECT_EQ(window->findChild<QLabel*>("Title")->text(), "ATDT555-1234 BUSY");
    EXPECT_EQ(messages.texts(), QStringList{"Connection Fail, Please try again."});
    EXPECT_EQ(messages.shown()[0].title, "Dail Pnone Number");
    EXPECT_EQ(App().Offline, -1);
    // DialUp stays -1 after the failed call, and the program goes on running.
    EXPECT_EQ(App().DialUp, -1);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(SerialWindowTest, ConnectedModemResetsTheControllerAndConnectsOverTheModemLine)
{
    vxlsim::Simulator sim(ControllerWithVersion("VXL1510 Rev 2.2"));
    // Motor type 2 makes the sequence ask for KSX after ITX, where the default type would be asked
    // for KPX.
    sim.setVariable("MTX", 2);
    mapPort(1, sim);
    // The modem answers after the pause that follows the dial command; the
    // simulated controller needs no time to reset.
    Timing().DialPause = 200ms;
    vxlsim::AnswerDial(sim, "5551234", vxlsim::ModemResult::Connect, 500ms);
    Timing().ResetPause = 100ms;
    frmSerial* window = openOffline();

    messages.input("5551234");
    trigger(window, "mdial");

    EXPECT_EQ(window->findChild<QLabel*>("Title")->text(), "CONNECT ATDT5551234");
    EXPECT_EQ(messages.texts(), QStringList{"Turn VXL Power on then select OK."});
    const std::string received = sim.received();
    // The 33 bytes are 13 for the dial command, 12 for three RS commands and the first 8 of the
    // probe. The next check looks for the whole probe with the sequence right behind it.
    EXPECT_EQ(received.substr(0, 33), "ATDT5551234\r\nRS\r\nRS\r\nRS\r\n" + Probe.substr(0, 8));
    EXPECT_NE(received.find(Probe + "EO 0\r\n\x12\x16\r"), std::string::npos);
    EXPECT_NE(received.find("MTX=?\r\n\r\nITX=?\r\n\r\nKSX=?\r\n\r\n"), std::string::npos);
    EXPECT_EQ(App().Offline, 0);
    EXPECT_EQ(App().StartedOffline, 0);
    EXPECT_TRUE(shownWindow("frmDisplay"));
}

TEST_F(SerialWindowTest, DialOnALineOfJunkEndsAtThePollLimitWhileTheWindowRepaints)
{
    vxlsim::Simulator sim;
    sim.setGarbage(true);
    mapPort(1, sim);
    // A short dial pause and 40 polls of 50 ms: the modem's wait lasts over two seconds.
    Timing().DialPause = 200ms;
    Timing().ModemPollLimit = 40;
    frmSerial* window = openOffline();
    PaintCount count;
    // Well inside the modem's wait: a repaint asked for then must happen then.
    QTimer::singleShot(1000ms, window, [&] {
        // Installed only now, so paints made before the modem's wait are not counted. The counter
        // is destroyed before the window, and Qt then removes it from the window's filters.
        window->installEventFilter(&count);
        window->update();
    });

    messages.input("5551234");
    trigger(window, "mdial");

    // The trigger has returned by now, so a counted paint was made while the window was still
    // waiting.
    EXPECT_GE(count.paints, 1);
    EXPECT_EQ(sim.received(), "ATDT5551234\r\n");
    EXPECT_EQ(messages.texts(), QStringList{"Connection Fail, Please try again."});
    EXPECT_EQ(messages.shown()[0].title, "Dail Pnone Number");
    // Junk up to the poll limit ends the program, unlike a BUSY answer, which leaves it running.
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(window->findChild<QLabel*>("Title")->text(), "");
}
