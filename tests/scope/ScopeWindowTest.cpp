// The scope window: its opening and the toolbar's Save, the set-up dialog,
// the trigger dialog, PLOT against the simulator and SAVE.
#include "ScopeFixture.h"

#include "core/MDIForm1.h"
#include "core/frmMain.h"
#include "core/state/AppState.h"
#include "scope/ScopeChart.h"
#include "scope/ScopePanel.h"
#include "scope/frmDAQ1.h"
#include "scope/frmScope.h"
#include "support/FindWidget.h"
#include "support/WaitWatch.h"
#include "tools/scope/ScopeSetup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QStringList texts(const ScriptedMessages& messages)
{
    return messages.texts();
}

// A file that cannot be opened reads as empty bytes, so a save that wrote nothing shows up as a
// failed comparison with the expected text.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// With the scope open and nothing collected, the toolbar's Save brings the scope's own refusal,
// which shows that the click reached it. Once the scope is closed the same click must do nothing.
TEST_F(ScopeTest, TheScopeButtonsOpenTheScopeAndSaveRunsItsSaveOnlyWhileItIsOpen)
{
    frmDAQ1* scope = openScope();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->windowTitle(), "Scope");
    EXPECT_EQ(App().ActiveFormName, "frmDAQ1");
    EXPECT_EQ(App().ScopeSelRow, -1);
    frame->MyToolBarButtons(2)->click();
    EXPECT_EQ(texts(messages), QStringList{"Please first collect data !!!"});
    EXPECT_EQ(messages.shown()[0].title, "Data Acquisition Message");
    scope->close();
    settle();
    // The active form's name still reads frmDAQ1 after the close, so the toolbar cannot tell from
    // the name alone whether a scope is there. The message count staying at 1 after the next click
    // proves that it finds out.
    EXPECT_EQ(App().ActiveFormName, "frmDAQ1");
    frame->MyToolBarButtons(2)->click();
    EXPECT_EQ(messages.shown().size(), 1);

    frmMain::Get()->findChild<QPushButton*>("btnScope")->click();
    settle();
    EXPECT_NE(frmDAQ1::Loaded(), nullptr);
}

TEST_F(ScopeTest, TheSetupsFourListsStartAtOneTop)
{
    openScope();
    frmScope* setup = openSetup();
    ASSERT_NE(setup, nullptr);
    // The first list's own position serves as the measure, so the dialog may move the whole row of
    // lists without breaking this test.
    const int top = setup->findChild<QListWidget*>("dataType")->y();
    for (const char* name : {"axisList", "colorList", "sRate"})
        EXPECT_EQ(setup->findChild<QListWidget*>(name)->y(), top) << name;
}

// The limit is shared by the channels: 3800 points in all. One channel of 2000 fits, two would
// need 4000, so adding the second lowers the count to 3800 / 2 = 1900, in the box and as the
// scroll bar's maximum, and the channel is still added.
TEST_F(ScopeTest, AddingPastTheSampleLimitLowersTheSamples)
{
    openScope();
    frmScope* setup = openSetup();
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(frmDAQ1::Loaded()->isEnabled());
    typeSamples(setup, "2000");
    QTest::keyClick(setup->findChild<QLineEdit*>("txtSamples"), Qt::Key_Return);
    addChannel(setup, 1, 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    addChannel(setup, 3, 1);
    EXPECT_EQ(texts(messages),
              QStringList{"Too many samples - 2 set(s) of data x 2000 points each!!!\r\n\r\nMaximum samples are 1900."});
    EXPECT_EQ(messages.shown()[0].title, "Scope Setup Message");
    EXPECT_EQ(setup->findChild<QLineEdit*>("txtSamples")->text(), "1900");
    EXPECT_EQ(setup->findChild<QScrollBar*>("scrlSamples")->maximum(), 1900);
    EXPECT_EQ(setup->findChild<QLabel*>("dataTypeLbl(1)")->text(), "Torque of Axis Y");
    // Two more channels fill the four rows. Messages raised on the way are cleared, so that the
    // one read next belongs to the fifth channel, which is refused and leaves the count at 4.
    for (int fill = 0; fill < 2; ++fill)
        addChannel(setup, 2, 2);
    messages.clear();
    addChannel(setup, 2, 2);
    EXPECT_EQ(texts(messages), QStringList{"Collect maximum 4 data !!!"});
    EXPECT_EQ(App().ScopeSetCount, 4);
}

// Enter corrects the count to the nearest allowed value instead of refusing it: 5000 becomes 3800,
// the limit while no channel is chosen, and 1 becomes 2.
TEST_F(ScopeTest, SampleCountChecksOfEnterAndDone)
{
    openScope();
    frmScope* setup = openSetup();
    struct Case {
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {"5000",
         "Scope 1: \r\nToo many samples - 0 set(s) of data x 5000 points each!!!\r\n\r\nMaximum samples are 3800.",
         "3800"},
        {"1", "Minimum 2 samples for data acquisition !!!", "2"},
    };
    for (const Case& c : cases) {
        messages.clear();
        typeSamples(setup, c.typed);
        QTest::keyClick(setup->findChild<QLineEdit*>("txtSamples"), Qt::Key_Return);
        EXPECT_EQ(texts(messages), QStringList{c.message});
        EXPECT_EQ(setup->findChild<QLineEdit*>("txtSamples")->text(), c.shown);
    }
    // Done without a channel is refused, and the dialog has to stay open so that the user can
    // still choose one.
    messages.clear();
    clickIn(setup, "btnDone");
    EXPECT_EQ(texts(messages), QStringList{"No data are selected.\r\nPlease select data type for acquisition."});
    EXPECT_NE(FindWidget<frmScope>("frmScope"), nullptr);
}

// No Enter follows the typed 300, so Done itself must take over the text of the box. The count is
// then checked twice: in the scope's state and as the array size in the program sent to the
// controller.
TEST_F(ScopeTest, ATypedSampleCountIsRecordedAtDone)
{
    openScope();
    frmScope* setup = openSetup();
    addChannel(setup, 1, 0);
    typeSamples(setup, "300");
    clickIn(setup, "btnDone");
    settle();
    EXPECT_EQ(Scope().ScopeSamples, 300);
    EXPECT_TRUE(frmDAQ1::Loaded()->isEnabled());
    EXPECT_EQ(frmDAQ1::Loaded()->findChild<QLabel*>("dataLabel(0)")->text(), "Position X");
    expectSent("EO 0\r\n");
    collect(2);
    EXPECT_NE(receivedThrough("XQ #REC,3\r\n").find("DM RTPX[300]\r\n"), std::string::npos);
}

// Rows 0 and 1 are added with colour 4 and row 2 with colour 2. Removing row 1 must therefore
// bring both the operand and the colour of row 2 up, and leave row 2 empty.
TEST_F(ScopeTest, RemovingARowMovesTheRowsBelowUp)
{
    openScope();
    frmScope* setup = openSetup();
    setup->findChild<QListWidget*>("colorList")->setCurrentRow(4);
    addChannel(setup, 1, 0);
    addChannel(setup, 2, 1);
    setup->findChild<QListWidget*>("colorList")->setCurrentRow(2);
    addChannel(setup, 3, 2);
    setup->dataTypeLbl_Click(1);
    EXPECT_TRUE(setup->DescriptionGreyed(1));
    clickIn(setup, "DAQcontrol(1)");
    EXPECT_EQ(App().ScopeSetCount, 2);
    // Removing also drops the selection. Without that, the second click on the same button would
    // take away the row that has just moved up, instead of asking for a choice.
    EXPECT_EQ(App().ScopeSelRow, -1);
    EXPECT_EQ(Scope().ScopeChannels[1].Operand, "TTZ");
    EXPECT_EQ(Scope().ScopeChannels[1].ColorIndex, 2);
    EXPECT_EQ(Scope().ScopeChannels[2].Operand, "");
    EXPECT_EQ(setup->findChild<QLabel*>("dataTypeLbl(2)")->text(), "");
    EXPECT_FALSE(setup->DescriptionGreyed(1));
    clickIn(setup, "DAQcontrol(1)");
    EXPECT_EQ(texts(messages), QStringList{"Please first specify datum from data list to remove !!!"});
}

TEST_F(ScopeTest, TheTriggerDialogsTimeRefusesNumbersOutsideTheControllersRange)
{
    openScope();
    frmScope* setup = openSetup();
    addChannel(setup, 1, 0);
    clickIn(setup, "btnDone");
    settle();
    expectSent("EO 0\r\n");
    // 3000000000 lies above the accepted 2000000000, so the dialog stays open and the trigger
    // keeps its earlier value. The same dialog is then used for a second try.
    collect(1, 0, false, "3000000000");
    EXPECT_EQ(texts(messages), QStringList{"Please enter a time from 0 to 2000000000 ms !!!"});
    QWidget* dialog = FindWidget("frmDatCollect");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Scope().ScopeTrigger, TriggerAtOnce);
    // Just the leading whole number counts: "500.9;HX" goes out as WT 500. The fraction and the
    // text behind it must not reach the program, where they would become part of a controller
    // command.
    dialog->findChild<QLineEdit*>("txtTime")->setText("500.9;HX");
    clickIn(dialog, "cmdBtn(0)");
    // The array holds 200 samples because this test types no count of its own. The wait line
    // stands before RC, so the time passes before recording starts.
    expectReceived("DL\r\n#REC\r\nDA *[0]\r\nDM RTPX[200]\r\nRA RTPX[]\r\nRD _TPX\r\nWT 500\r\nRC 8\r\nEN\r\n\x04\x1a\r\n"
                   "XQ #REC,3\r\n");
    EXPECT_EQ(Scope().ScopeTrigger, TriggerAfterTime);
}

// Two ways out of the dialog differ in what they leave behind: the close box records a cancelled
// trigger, the help button leaves the trigger as it was. Both enable the scope window again.
TEST_F(ScopeTest, TheTriggerDialogsCloseBoxCancelsAndHelpClosesItLeavingTheTrigger)
{
    openScope();
    clickIn(frmDAQ1::Loaded(), "DAQcontrol(0)");
    QWidget* dialog = FindWidget("frmDatCollect");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(frmDAQ1::Loaded()->isEnabled());
    dialog->close();
    settle();
    EXPECT_EQ(Scope().ScopeTrigger, TriggerCancelled);
    EXPECT_TRUE(frmDAQ1::Loaded()->isEnabled());
    EXPECT_EQ(FindWidget("frmDatCollect"), nullptr);

    // The close box has just set the trigger to cancelled. A different value is put in first, so
    // that help leaving it alone can be told from help cancelling.
    Scope().ScopeTrigger = TriggerAfterTime;
    clickIn(frmDAQ1::Loaded(), "DAQcontrol(0)");
    // The first dialog is gone by now, so the pointer has to be looked up again before it is used.
    dialog = FindWidget("frmDatCollect");
    ASSERT_NE(dialog, nullptr);
    sim().clearReceived();
    clickIn(dialog, "cmdBtn(2)");
    settle();
    EXPECT_EQ(FindWidget("frmDatCollect"), nullptr);
    EXPECT_EQ(Scope().ScopeTrigger, TriggerAfterTime);
    EXPECT_TRUE(frmDAQ1::Loaded()->isEnabled());
    const QWidget* help = FindWidget<QWidget>("helpViewer");
    // Either no viewer at all or a hidden one will do; what counts is that no help window is on
    // the screen.
    EXPECT_TRUE(!help || !help->isVisible());
    EXPECT_EQ(sim().received(), "");
}

TEST_F(ScopeTest, StartWithoutChannelsSendsNothing)
{
    openScope();
    // The line sent on opening is taken out of the record first, so the empty record at the end
    // speaks for the start button alone.
    expectSent("EO 0\r\n");
    collect(2);
    settle();
    EXPECT_EQ(texts(messages), QStringList{"Please first select data under setup !!!"});
    EXPECT_EQ(sim().received(), "");
}

// Sets the scope up with two channels whose upload values are fixed beforehand, so that each test
// can name the exact points drawn and the exact text saved. The tests then go through collect,
// plot and, in some, save, in that order.
class ScopePlotTest : public ScopeTest {
protected:
    // "Torque" Y and "Commanded Position" Z at "  32 ms", 3 samples.
    void setUpChannels()
    {
        openScope();
        frmScope* setup = openSetup();
        // Row 4 of the rate list is the 32 ms entry. It comes back as RC 5 in the program and as
        // "Rate: 32ms" under the graph.
        setup->findChild<QListWidget*>("sRate")->setCurrentRow(4);
        typeSamples(setup, "3");
        addChannel(setup, 3, 1);
        // A channel takes the colour chosen at the moment it is added, so this choice reaches the
        // second channel and not the first.
        setup->findChild<QListWidget*>("colorList")->setCurrentRow(4);
        addChannel(setup, 4, 2);
        clickIn(setup, "btnDone");
        settle();
        // The simulator finds its answers by array name: R followed by the channel's operand, as
        // in the program's DM line. A name without values makes the upload of that channel fail.
        sim().setUploadValues("RTTY", {1, 2, 3});
        sim().setUploadValues("RSHZ", {-4, 5.5, 6});
    }
    // PLOT does its waiting inside the click, so this returns after the wait has ended. A test
    // that wants to act during the wait must arm a timer or a watcher before calling it.
    void plot()
    {
        clickIn(frmDAQ1::Loaded(), "DAQcontrol(3)");
        settle();
    }
};

// The first PLOT comes while input 2 is low and must stop at the flag question. The second comes
// after the input went high and must go on to wait for the recording and upload both arrays.
TEST_F(ScopePlotTest, PlotWaitsForTheInputThenUploadsAndDrawsEveryChannel)
{
    setUpChannels();
    sim().setInput(2, false);
    // The recording is made long enough for PLOT to ask RC? more than once, which shows that it
    // polls rather than uploading after a single answer.
    sim().setRecordingTime(700ms);
    collect(0, 2, true);
    // The program sets RC_FLG to 0, loops at #LA while the input is below 1, and sets the flag to
    // 1 just before RC. The flag therefore tells PLOT whether the trigger has fired yet.
    expectSent("EO 0\r\nDL\r\n#REC\r\nDA *[0]\r\nDM RTTY[3], RSHZ[3]\r\nRA RTTY[], RSHZ[]\r\nRD _TTY, _SHZ\r\nRC_FLG=0\r\n#LA;JP #LA,@IN[2]<1\r\nRC_FLG=1\r\nRC 5\r\nEN\r\n\x4\x1A\r\nXQ #REC,3\r\n");
    plot();
    ASSERT_NE(FindWidget("frmRecWaitMsg"), nullptr);
    EXPECT_EQ(FindWidget("frmRecWaitMsg")->findChild<QLabel*>("myMsg")->text(),
              "Wait for input #2 going HIGH to collect data !!!");
    // The flag question is the whole traffic: while the trigger is pending, PLOT asks neither for
    // the recording state nor for data.
    EXPECT_EQ(sim().received(), "RC_FLG=?\r\n");
    FindWidget("frmRecWaitMsg")->close();

    sim().setInput(2, true);
    // This takes the first PLOT's question out of the record, so that the text read below starts
    // with the second PLOT.
    expectSent("RC_FLG=?\r\n");
    plot();
    const std::string sent = receivedThrough("QU RSHZ[]\r\n");
    EXPECT_EQ(sent.find("RC_FLG=?\r\nRC?\r\nRC?\r\n"), 0u) << sent;
    // The last RC? stands directly before the first QU, so no array is requested until the
    // recording has ended, and the arrays follow in channel order.
    EXPECT_NE(sent.find("RC?\r\nQU RTTY[]\r\nQU RSHZ[]\r\n"), std::string::npos) << sent;
    EXPECT_TRUE(texts(messages).isEmpty());
    EXPECT_EQ(FindWidget("frmDatRecMsg"), nullptr);

    ScopeChart* chart = frmDAQ1::Loaded()->findChild<ScopeChart*>("DAQgraph");
    EXPECT_EQ(chart->lineCount(), 2);
    // The x values are sample numbers counted from 1, not times; the rate appears in the axis
    // title alone.
    EXPECT_EQ(chart->linePoints(0), (QList<QPointF>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(chart->linePoints(1), (QList<QPointF>{{1, -4}, {2, 5.5}, {3, 6}}));
    EXPECT_EQ(chart->lineColour(1), QColor(192, 0, 0));
    EXPECT_EQ(chart->bottomTitle(), "Number of samples (Rate: 32ms)");
}

TEST_F(ScopePlotTest, AFailedChannelIsReportedNeitherDrawnNorSavedAndTheOthersAre)
{
    setUpChannels();
    // Without values for RTTY the first channel's upload times out, while RSHZ still answers. One
    // failure must not end the PLOT.
    sim().change([](vxlsim::ControllerState& s) { s.uploadValues.erase("RTTY"); });
    collect(2);
    receivedThrough("XQ #REC,3\r\n");
    plot();
    EXPECT_EQ(texts(messages), QStringList{"Scope 1: No data received (timeout)!"});
    ScopeChart* chart = frmDAQ1::Loaded()->findChild<ScopeChart*>("DAQgraph");
    // One line is drawn, yet it is found at index 1: points are looked up by channel row, so a
    // failed channel leaves its index empty and does not shift the others.
    EXPECT_EQ(chart->lineCount(), 1);
    EXPECT_TRUE(chart->linePoints(0).isEmpty());
    EXPECT_EQ(chart->linePoints(1), (QList<QPointF>{{1, -4}, {2, 5.5}, {3, 6}}));

    files.name = folder.filePath("run1");
    clickIn(frmDAQ1::Loaded(), "DAQcontrol(2)");
    // The failed channel gets no column at all. A number that is not negative carries a blank
    // where the minus sign would stand.
    EXPECT_EQ(fileBytes(folder.filePath("run1.DAQ")),
              "@DAQ: Kestrane VXL, data Acquisition - scope1\r\n"
              "Command POS Z\r\n"
              "-4 \r\n"
              " 5.5 \r\n"
              " 6 \r\n");
}

TEST_F(ScopePlotTest, SaveWithoutAnyChannelThatBroughtDataAsksForData)
{
    setUpChannels();
    sim().change([](vxlsim::ControllerState& s) { s.uploadValues.clear(); });
    collect(2);
    receivedThrough("XQ #REC,3\r\n");
    plot();
    // PLOT has reported its timeouts by now; they are cleared so that Save's message can be
    // checked by itself.
    messages.clear();
    files.name = folder.filePath("none");
    clickIn(frmDAQ1::Loaded(), "DAQcontrol(2)");
    EXPECT_EQ(texts(messages), QStringList{"Please first collect data !!!"});
    EXPECT_EQ(messages.shown()[0].title, "Data Acquisition Message");
    // Save must refuse before it asks for a file name, so the user is not led through a dialog
    // that ends in nothing.
    EXPECT_EQ(files.asked, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("none.DAQ")));
    EXPECT_EQ(frmDAQ1::Loaded()->findChild<ScopeChart*>("DAQgraph")->lineCount(), 0);
}

// A wait of PLOT on a line that does not answer: the question it waits on
// goes unanswered, a timer fires meanwhile, and closing the recording message
// ends the wait within a second, with no message and nothing more sent.
TEST_F(ScopePlotTest, ClosingTheRecordingMessageEndsASilentWaitAndKeepsTheGraph)
{
    // Each case gives the question that stays unanswered and the command that would come next if
    // the wait ended wrongly: an upload after the recording question, the second upload after the
    // first.
    struct Case {
        const char* name;
        const char* unanswered;
        const char* notSent;
    } cases[] = {
        {"the record question", "RC?", "QU"},
        {"the first upload", "QU RTTY[]", "QU RSHZ[]"},
    };
    setUpChannels();
    collect(2);
    receivedThrough("XQ #REC,3\r\n");
    plot();
    ScopeChart* chart = frmDAQ1::Loaded()->findChild<ScopeChart*>("DAQgraph");
    // The first plot is a complete one and gives the points that must still be on the graph after
    // each broken wait.
    const QList<QPointF> drawn = chart->linePoints(0);
    ASSERT_EQ(drawn.size(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Data the graph has not seen, should the upload go on.
        sim().setUploadValues("RTTY", {7, 8, 9});
        sim().script(c.unanswered, {});
        sim().clearReceived();
        messages.clear();
        QElapsedTimer sinceClose;
        // The watcher has to exist before PLOT is pressed, since PLOT does not return while it
        // waits. Ten ticks of 20 ms come to about 200 ms between the unanswered question and the
        // Escape key.
        const WaitWatch closer(
            sim(), std::string(c.unanswered) + "\r\n",
            [&] {
                if (QWidget* recording = FindWidget("frmDatRecMsg")) {
                    sinceClose.start();
                    QTest::keyClick(recording, Qt::Key_Escape);
                }
            },
            {}, {.intervalMs = 20, .ticksAfterTrigger = 10});
        plot();
        // The clock is started where the message is found. If the message never appeared, the
        // checks below would say nothing about closing it, so the test stops here.
        ASSERT_TRUE(sinceClose.isValid());
        EXPECT_LT(sinceClose.elapsed(), 1000);
        // The ticks show that timers went on running during the silent wait, so the window was not
        // frozen.
        EXPECT_GE(closer.ticks(), 10);
        EXPECT_TRUE(texts(messages).isEmpty());
        EXPECT_EQ(FindWidget("frmDatRecMsg"), nullptr);
        EXPECT_EQ(sim().received().find(c.notSent), std::string::npos) << sim().received();
        EXPECT_EQ(chart->linePoints(0), drawn);
        EXPECT_TRUE(frmDAQ1::Loaded()->findChild<QPushButton*>("DAQcontrol(3)")->isEnabled());
    }
}

TEST_F(ScopePlotTest, ARecordingThatDoesNotEndIsGivenUpWithoutAnUpload)
{
    setUpChannels();
    sim().setRecordingTime(60s);
    // The recording would last 60 s. Lowering PLOT's bound to 600 ms lets the give-up be reached
    // quickly; it must be set before PLOT starts to wait.
    WaitBounds().recording = 600ms;
    collect(2);
    expectSent("EO 0\r\nDL\r\n#REC\r\nDA *[0]\r\nDM RTTY[3], RSHZ[3]\r\nRA RTTY[], RSHZ[]\r\nRD _TTY, _SHZ\r\nRC 5\r\nEN\r\n\x4\x1A\r\nXQ #REC,3\r\n");
    plot();
    EXPECT_EQ(texts(messages), QStringList{"Scope 1: Recording did not finish (timeout) !!!"});
    // An unfinished recording must not be uploaded, because its arrays are not filled yet.
    EXPECT_EQ(sim().received().find("QU"), std::string::npos);
    EXPECT_TRUE(frmDAQ1::Loaded()->findChild<QPushButton*>("DAQcontrol(3)")->isEnabled());
}

TEST_F(ScopePlotTest, ClosingTheRecordingMessageEndsTheWaitWithoutAnUpload)
{
    setUpChannels();
    sim().setRecordingTime(60s);
    collect(2);
    expectSent("EO 0\r\nDL\r\n#REC\r\nDA *[0]\r\nDM RTTY[3], RSHZ[3]\r\nRA RTTY[], RSHZ[]\r\nRD _TTY, _SHZ\r\nRC 5\r\nEN\r\n\x4\x1A\r\nXQ #REC,3\r\n");
    QTimer closer;
    closer.setInterval(50);
    // The message does not exist until PLOT is waiting, so the timer looks for it every 50 ms. It
    // stops itself before sending the key, so the key is sent once.
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        if (QWidget* recording = FindWidget("frmDatRecMsg")) {
            closer.stop();
            QTest::keyClick(recording, Qt::Key_Escape);
        }
    });
    closer.start();
    plot();
    EXPECT_EQ(FindWidget("frmDatRecMsg"), nullptr);
    // Closing the message is the user's own choice, so unlike the timeout it is not reported.
    EXPECT_TRUE(texts(messages).isEmpty());
    EXPECT_EQ(sim().received().find("QU"), std::string::npos);
    EXPECT_TRUE(frmDAQ1::Loaded()->findChild<QPushButton*>("DAQcontrol(3)")->isEnabled());
}

TEST_F(ScopePlotTest, SaveWritesTheLastPlotAlsoAfterASetupThatWasCancelled)
{
    setUpChannels();
    collect(2);
    receivedThrough("XQ #REC,3\r\n");
    plot();
    frmScope* setup = openSetup();
    clickIn(setup, "btnCancel");
    settle();
    // Cancelling the set-up must leave the channel rows shown and the plotted data in place, since
    // Save below still writes from them.
    EXPECT_FALSE(frmDAQ1::Loaded()->findChild<QWidget*>("dataBox(0)")->isHidden());
    files.name = folder.filePath("run1");
    clickIn(frmDAQ1::Loaded(), "DAQcontrol(2)");
    // The file has one column per channel under its name and one line per sample, in the order of
    // the channels.
    EXPECT_EQ(fileBytes(folder.filePath("run1.DAQ")),
              "@DAQ: Kestrane VXL, data Acquisition - scope1\r\n"
              "Torque Y            Command POS Z\r\n"
              " 1                        -4 \r\n"
              " 2                         5.5 \r\n"
              " 3                         6 \r\n");
}
