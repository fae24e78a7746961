// The online configure page and its axis-count page: what the user sees and
// what DONE sends, byte for byte.
#include "SetupWindowFixture.h"
#include "support/window/UnseenConnectView.h"

#include "core/ConnectSequence.h"
#include "core/MDIForm1.h"
#include "core/frmMain.h"
#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/dialogs/frmSetup1.h"
#include "support/FindWidget.h"
#include "support/SourceHelpFile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// CEX joins both encoder settings: 8 for the auxiliary and 2 for the main one give 10. ITX stands
// for the smoothing, where 0.75 reads back as 64, in line with 1 - 64 / 256. The test that
// reconnects checks both in the other direction.
const std::string kServoXDownload = "EO 0\r\nSFX=1000\r\nSFV=SFX\r\nUNITx=3\r\nUSTRGx=\"\"\r\nMT 1,0,0,0\r\nCEX = 10\r\n"
                                    "KIX = 1.5\r\nFVX = 10\r\nFAX = 20\r\nITX = 0.75\r\nKPX = 12\r\nKDX = 96\r\n";

} // namespace

class ConfigurePage : public SetupWindowTest {};

TEST_F(ConfigurePage, ToolbarOpensItAndRunsItsFileCommands)
{
    connect(1);
    frmSetup1* page = openConfigure();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), "Online Setup - Configure");
    EXPECT_EQ(App().ActiveFormName, "frmSetup1");
    // With no file name to work on, the toolbar's command must end without a message.
    files.name.clear();
    messages.clear();
    frame->MyToolBarButtons(10)->click();
    EXPECT_EQ(App().FormHandover, -1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ConfigurePage, AxisCountPageAsksBeforeUsingFewerAxes)
{
    connect(4);
    QWidget* main = OpenWindow("frmSetup");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), "Online Setup - Main");
    messages.answer(MsgResult::No);
    // The button's number is the highest axis index, so Axis(1) asks for a 2-axis system. That is
    // fewer than the four axes connected, hence the question.
    click("Axis(1)");
    ASSERT_EQ(messages.texts(), QStringList{"Are you sure to configure the 4-axis controller as 2-axis system !!!"});
    EXPECT_EQ(messages.shown().at(0).title, "Setup Message");
    // After No the index and the page must be as before, so that the user can choose again.
    EXPECT_EQ(App().MaxAxisIndex, 3);
    EXPECT_TRUE(FindWidget("frmSetup")->isVisible());
    messages.answer(MsgResult::Yes);
    click("Axis(1)");
    settle();
    ASSERT_NE(frmSetup1::Loaded(), nullptr);
    EXPECT_EQ(App().MaxAxisIndex, 1);
    EXPECT_TRUE(box("txtScaleOn(1)")->isEnabled());
    // With index 1 only X and Y can be edited, and the rows above it are disabled along with their
    // servo labels.
    EXPECT_FALSE(box("txtScaleOn(2)")->isEnabled());
    EXPECT_FALSE(label("lblServo(3)")->isEnabled());
}

TEST_F(ConfigurePage, MainFormsSetupOpensTheAxisCountPage)
{
    connect(4);
    // Made while offline, the main form only opens its port, which here is
    // one no test uses, so the simulator's line stays the main port.
    App().Offline = -1;
    App().Serial.SerPort = 9;
    std::unique_ptr<frmMain> mainForm(frmMain::Get());
    // Set back before the form is shown and its button pressed, because the online axis-count page
    // is the one expected to open.
    App().Offline = 0;
    mainForm->show();
    QPushButton* setup = mainForm->findChild<QPushButton*>("btnSetup");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->text(), "&SETUP");
    setup->click();
    settle();
    QWidget* page = FindWidget("frmSetup");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Online Setup - Main");
    EXPECT_FALSE(mainForm->isVisible());
}

TEST_F(ConfigurePage, F1OpensItsTopic)
{
    UseSourceHelpFile();
    connect(1);
    openConfigure();
    // The key goes to a text box inside the page, not to the page itself, and must still open the
    // page's topic.
    QTest::keyClick(box("txtScaleOn(0)"), Qt::Key_F1);
    ASSERT_NE(OpenHelpViewer(), nullptr);
    EXPECT_EQ(OpenHelpViewer()->currentTopic(), 1640);
}

TEST_F(ConfigurePage, AxisCountPageOfATwoAxisController)
{
    connect(2);
    OpenWindow("frmSetup");
    EXPECT_EQ(label("Title")->text(), " Connected to ORVANE 2-Axis Motion Controller");
    EXPECT_FALSE(button("Axis(2)")->isEnabled());
    EXPECT_FALSE(button("Axis(3)")->isEnabled());
    // This picks as many axes as the controller has, so no question is asked and the configure
    // page opens directly.
    click("Axis(1)");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_NE(frmSetup1::Loaded(), nullptr);
}

TEST_F(ConfigurePage, UnitNameKeepsLettersAndLocksTheList)
{
    connect(1);
    openConfigure();
    QLineEdit* name = box("txtUnitOn(0)");
    // The digit is dropped as it is typed and the letter stays. The table follows each keystroke
    // without waiting for DONE.
    QTest::keyClicks(name, "m2");
    EXPECT_EQ(name->text(), "m");
    EXPECT_FALSE(FindWidget<QComboBox>("scaleUnitOn(0)")->isEnabled());
    EXPECT_EQ(AxisSetup().AxisUserUnit[0], "m");
    // Removing the only letter leaves the name empty, and an empty name gives the unit list back
    // to the user.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(FindWidget<QComboBox>("scaleUnitOn(0)")->isEnabled());
}

TEST_F(ConfigurePage, CountShowsOneInADisabledBoxAndUnitFactorFollowsThePick)
{
    connect(1);
    AxisSetup().AxisUnitCode[0] = 2;
    // Starts from 0 so that the 0.1 expected below can only come from the pick.
    AxisSetup().AxisUnitFactor[0] = 0;
    OpenWindow("frmSetup");
    click("Axis(0)");
    auto* unit = FindWidget<QComboBox>("scaleUnitOn(0)");
    unit->setCurrentIndex(3);
    // Setting the index from code does not emit activated, which Qt sends only when the user picks
    // an entry. The test therefore emits it itself, or the page would not react.
    emit unit->activated(3);
    EXPECT_DOUBLE_EQ(AxisSetup().AxisUnitFactor[0], 0.1);
    unit->setCurrentIndex(4);
    emit unit->activated(4);
    // The last entry is the count, whose scale is fixed at 1, so the box shows 1 and cannot be
    // edited.
    EXPECT_EQ(box("txtScaleOn(0)")->text(), "1");
    EXPECT_FALSE(box("txtScaleOn(0)")->isEnabled());
}

TEST_F(ConfigurePage, DoneSendsTheWholeSetUpAndTheControllerKeepsIt)
{
    connectServoX();
    openConfigure();
    // The text is not sent as typed: "1000.0" has to arrive as SFX=1000.
    box("txtScaleOn(0)")->setText("1000.0");
    click("btnDone");
    expectSent(kServoXDownload);
    EXPECT_TRUE(messages.texts().isEmpty());
    settle();
    EXPECT_EQ(frmSetup1::Loaded(), nullptr);
    EXPECT_EQ(sim().variable("SFX"), 1000);
    EXPECT_EQ(sim().variable("UNITx"), 3);
    EXPECT_EQ(sim().variable("MTX"), 1);
    EXPECT_EQ(sim().variable("CEX"), 10);
    EXPECT_EQ(sim().variable("ITX"), 0.75);
    EXPECT_EQ(sim().variable("KPX"), 12);
    EXPECT_EQ(sim().variable("KDX"), 96);
    EXPECT_EQ(sim().variable("KIX"), 1.5);

    // Empties the table, so that the values compared below can only have come back from the
    // controller through the connect sequence.
    AxisSetup() = AxisSetupTable{};
    sim().setVersion("VXL1510 Rev 2.2");
    App().FreshConnect = 99;
    UnseenConnectView view;
    ConnectSequence sequence(view);
    ASSERT_TRUE(sequence.Run());
    const AxisSetupTable& t = AxisSetup();
    EXPECT_EQ(t.SetupScale[0], 1000);
    EXPECT_EQ(t.AxisUnitCode[0], 3);
    EXPECT_EQ(t.AxisMotorType[0], 1);
    EXPECT_EQ(t.AxisKP[0], 12.0);
    EXPECT_EQ(t.AxisKI[0], 1.5);
    EXPECT_EQ(t.AxisKD[0], 96.0f);
    EXPECT_EQ(t.AxisFV[0], 10.0);
    EXPECT_EQ(t.AxisFA[0], 20.0f);
    EXPECT_EQ(t.AxisSmooth[0], 64);
    // The CEX value of 10 is split again into 8 for the auxiliary encoder and 2 for the main one.
    EXPECT_EQ(t.AxisAuxEncoder[0], 8);
    EXPECT_EQ(t.AxisEncoder[0], 2);
}

TEST_F(ConfigurePage, UnsetKiAndFvAreNotSent)
{
    connectServoX();
    // Unset is not the same as 0: an unset KI or FV sends no command at all, while a plain column
    // such as FA is still sent.
    AxisSetup().AxisKI[0].reset();
    AxisSetup().AxisFV[0].reset();
    openConfigure();
    click("btnDone");
    const std::string sent = sentThrough("KDX = 96\r\n");
    EXPECT_EQ(sent.find("KIX"), std::string::npos);
    EXPECT_EQ(sent.find("FVX"), std::string::npos);
    EXPECT_NE(sent.find("FAX = 20\r\n"), std::string::npos);
}

TEST_F(ConfigurePage, ReopeningShowsTheScaleDoneCommitted)
{
    connect(1);
    openConfigure();
    box("txtScaleOn(0)")->setText("2000");
    click("btnDone");
    settle();
    // The argument is the download that DONE sent, with the new scale as SFX=2000. The page must
    // then show the committed value and not the 1000 it first opened with.
    openConfigure("EO 0\r\nSFX=2000\r\nSFV=SFX\r\nUNITx=0\r\nUSTRGx=\"\"\r\nMT 1,0,0,0\r\nCEX = 0\r\nFAX = 0\r\nITX = 1\r\n"
                  "KPX = 0\r\nKDX = 0\r\n");
    EXPECT_EQ(box("txtScaleOn(0)")->text(), "2000");
}

TEST_F(ConfigurePage, ScaleIsSentAsItsNumber)
{
    connect(1);
    openConfigure();
    // Only the leading number counts. The semicolon and the command after it must not reach the
    // controller.
    box("txtScaleOn(0)")->setText("500;XQ");
    click("btnDone");
    EXPECT_NE(sentThrough("KDX = 0\r\n").find("\r\nSFX=500\r\nSFV=SFX\r\n"), std::string::npos);
}

TEST_F(ConfigurePage, RefusedScaleSendsNothingAndStaysOpen)
{
    connect(1);
    // Covers text without a number, zero, an empty box, and values above the largest 32-bit count,
    // beginning one past 2147483647.
    for (const char* text : {"abc", "0", "", "2147483648", "99999999999999999999", "1e30"}) {
        SCOPED_TRACE(text);
        openConfigure();
        messages.clear();
        box("txtScaleOn(0)")->setText(text);
        click("btnDone");
        EXPECT_EQ(messages.texts(), QStringList{"Scale of axis X must be a number greater than 0 !!!"}) << text;
        // Reading the title with value gives an empty entry if no message came, so the round fails
        // on the comparison and does not stop the program as at would.
        EXPECT_EQ(messages.shown().value(0).title, "Setup Message");
        expectSent("");
        EXPECT_NE(frmSetup1::Loaded(), nullptr);
        // The table keeps 1000, so a refused text is not stored even for a moment that a later
        // DONE could pick up.
        EXPECT_EQ(AxisSetup().SetupScale[0], 1000);
    }
}

TEST_F(ConfigurePage, RejectedCommandIsReportedAndThePageStays)
{
    connectServoX();
    openConfigure();
    // KPX is near the end of the download, so the refusal comes after other commands were
    // accepted. The page stays open for the user to correct the value and press DONE again.
    sim().reject("KPX = 12");
    click("btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"Controller rejected setup command KPX = 12 !!!"});
    settle();
    EXPECT_NE(frmSetup1::Loaded(), nullptr);
}

// The download counts the controller's prompts. If the open terminal read even one of them on its
// timer, the count would fall short and DONE would report a controller that does not respond.
TEST_F(ConfigurePage, TerminalTicksTakeNoneOfTheDownloadsPrompts)
{
    connectServoX();
    openTerminal();
    openConfigure("EO 1\r\n");
    click("btnDone");
    EXPECT_TRUE(messages.texts().isEmpty());
    settle();
    EXPECT_EQ(frmSetup1::Loaded(), nullptr);
}

TEST_F(ConfigurePage, EnterPressesDone)
{
    connect(1);
    openConfigure();
    // Return is pressed in a text box and must act as DONE, so the whole download goes out without
    // a click.
    QTest::keyClick(box("txtScaleOn(0)"), Qt::Key_Return);
    EXPECT_NE(sentThrough("KDX = 0\r\n").find("SFX=1000\r\n"), std::string::npos);
}
