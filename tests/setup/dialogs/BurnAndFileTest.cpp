// The burn's failures and the set-up file on the configure page.
#include "SetupWindowFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/dialogs/frmSetup1.h"
#include "support/FileSizeLimit.h"
#include "support/FindWidget.h"
#include "support/WaitWatch.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace std::chrono_literals;

namespace {

const QByteArray kStepperX = "0,0,0,0,0\r\n2000,0,0,0\r\n2,0,0,0\r\n,,,\r\n,,,\r\n0,0,0,0\r\n,,,\r\n0,0,0,0\r\n,,,\r\n"
                             "0,0,0,0\r\n4,,,\r\n0,0,0,0\r\n\"\",\"\",\"\",\"\"\r\n";

// A file that cannot be opened gives an empty array, the same as an empty file, so the tests
// compare with content that is not empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failure ends only this helper, and the calling
// test goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class BurnAndFile : public SetupWindowTest {
protected:
    QTemporaryDir dir;
};

TEST_F(BurnAndFile, SilentBnAsksToExitAndNoSendsNothingMore)
{
    connect(1);
    openConfigure();
    // The late colon belongs to VS 0 and comes while BN is waited for, so the page must still
    // report BN as unanswered.
    sim().script("VS 0", {{":", 500ms}});
    sim().script("BN", {});
    // The answer is queued before the click because the question appears while the click is still
    // running.
    messages.answer(MsgResult::No);
    click("btnSaveBurn");
    EXPECT_EQ(messages.texts(),
              QStringList{"Error: Controller does not respond after writing parameters to EEPROM !!! Exit program ?"});
    EXPECT_EQ(messages.shown().at(0).title, "");
    const std::string sent = sentThrough("EO 1\r\nBN\r\n");
    // The last four bytes must be BN's own line. A BV sent after the answer No would stand there
    // instead.
    EXPECT_EQ(sent.substr(sent.size() - 4), "BN\r\n");
    EXPECT_FALSE(box("txtProgress")->isVisible());
    EXPECT_EQ(programEnds, 0);
}

// The download's and the burn's waits on a line that does not answer: a
// timer of the tool fires meanwhile, and each ends at its bound with its message.
TEST_F(BurnAndFile, WaitsOnALineThatDoesNotAnswerRunTheEventLoopAndEndAtTheirBound)
{
    // The cases run in this order on one open page. The closed line comes last because nothing in
    // the loop opens it again, and by then the silent BN does not matter since the download
    // already fails.
    struct Case {
        const char* name;
        const char* button;
        std::function<void(vxlsim::Simulator&)> fault;
        const char* message;
    } cases[] = {
        {"download of DONE, silent", "btnDone", [](vxlsim::Simulator& s) { s.setSilent(true); },
         "Controller does not respond to setup download !!!"},
        {"burn, BN unanswered", "btnSaveBurn", [](vxlsim::Simulator& s) { s.script("BN", {}); },
         "Error: Controller does not respond after writing parameters to EEPROM !!! Exit program ?"},
        {"burn, line closed", "btnSaveBurn", [](vxlsim::Simulator& s) { s.closeLine(); },
         "Controller does not respond to setup download !!!"},
    };
    connect(1);
    openConfigure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Needed for the case that asks whether to exit. With No the program must go on, which the
        // count of program ends confirms.
        messages.answer(MsgResult::No);
        // Undoes the silence of the first case, so that the second gets through its download and
        // fails only at BN.
        sim().setSilent(false);
        c.fault(sim());
        const WaitWatch watch(sim(), {}, {}, {}, {.intervalMs = 20});
        click(c.button);
        // Five ticks at 20 ms mean that the event loop ran for about 100 ms during the wait. A
        // wait that blocked the thread would count none.
        EXPECT_GE(watch.ticks(), 5);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(programEnds, 0);
    }
}

TEST_F(BurnAndFile, SilentBvIsReportedAndDoneDownloadsAgain)
{
    connect(1);
    frmSetup1* page = openConfigure();
    sim().script("BV", {});
    click("btnSaveBurn");
    EXPECT_EQ(messages.texts(), QStringList{"Error: Controller does not respond after writing variables to EEPROM !!!"});
    // The flag decides what DONE does next. It stays false after a failed burn, so the DONE below
    // sends the download again instead of just closing.
    EXPECT_FALSE(page->SetupBurnt);
    expectSent("EO 0\r\nSFX=1000\r\nSFV=SFX\r\nUNITx=0\r\nUSTRGx=\"\"\r\nMT 1,0,0,0\r\nCEX = 0\r\nFAX = 0\r\nITX = 1\r\nKPX = 0\r\nKDX = 0\r\nAC 0,0,0,0\r\nDC 0,0,0,0\r\nSP 0,0,0,0\r\nVA 0\r\nVD 0\r\nVS 0\r\nEO 1\r\nBN\r\nBV\r\n");
    click("btnDone");
    EXPECT_NE(sentThrough("KDX = 0\r\n").find("SFX=1000\r\n"), std::string::npos);
}

// Runs two rounds. In the first, DONE follows a burn directly and has nothing to send. In the
// second, a unit name typed after the burn makes the burnt set-up out of date, so DONE must
// download again.
TEST_F(BurnAndFile, AfterABurnDoneSendsNothingUntilAUnitNameIsTyped)
{
    connect(1);
    frmSetup1* page = openConfigure();
    click("btnSaveBurn");
    EXPECT_EQ(messages.texts(), QStringList{"Controller parameters have been saved in non-volatile EEPROM !!!"});
    EXPECT_TRUE(page->SetupBurnt);
    expectSent("EO 0\r\nSFX=1000\r\nSFV=SFX\r\nUNITx=0\r\nUSTRGx=\"\"\r\nMT 1,0,0,0\r\nCEX = 0\r\nFAX = 0\r\nITX = 1\r\nKPX = 0\r\nKDX = 0\r\nAC 0,0,0,0\r\nDC 0,0,0,0\r\nSP 0,0,0,0\r\nVA 0\r\nVD 0\r\nVS 0\r\nEO 1\r\nBN\r\nBV\r\n");
    click("btnDone");
    expectSent("");
    settle();

    // DONE closed the first page, so the pointer has to be taken again before it is used.
    page = openConfigure();
    click("btnSaveBurn");
    ASSERT_TRUE(page->SetupBurnt);
    expectSent("EO 0\r\nSFX=1000\r\nSFV=SFX\r\nUNITx=0\r\nUSTRGx=\"\"\r\nMT 1,0,0,0\r\nCEX = 0\r\nFAX = 0\r\nITX = 1\r\nKPX = 0\r\nKDX = 0\r\nAC 0,0,0,0\r\nDC 0,0,0,0\r\nSP 0,0,0,0\r\nVA 0\r\nVD 0\r\nVS 0\r\nEO 1\r\nBN\r\nBV\r\n");
    QTest::keyClicks(box("txtUnitOn(0)"), "mm");
    // Typing alone clears the flag, before DONE is pressed.
    EXPECT_FALSE(page->SetupBurnt);
    click("btnDone");
    EXPECT_NE(sentThrough("KDX = 0\r\n").find("SFX=1000\r\n"), std::string::npos);
}

TEST_F(BurnAndFile, DuringASlowBnTheWindowTakesNothing)
{
    connect(1);
    frmSetup1* page = openConfigure();
    // BN is answered after 600 ms and the timer fires at 300 ms, so the clicks below fall in the
    // middle of the wait.
    sim().script("BN", {{":", 600ms}});
    bool tried = false;
    // The burn's click does not return until the burn is over, and its wait runs the event loop,
    // so this function runs inside that click. The locals it captures by reference are still alive
    // then.
    QTimer::singleShot(300ms, [&] {
        // Takes the traffic up to BN first, so that the empty check at the end covers only what
        // these clicks might cause.
        expectSent("EO 0\r\nSFX=1000\r\nSFV=SFX\r\nUNITx=0\r\nUSTRGx=\"\"\r\nMT 1,0,0,0\r\nCEX = 0\r\nFAX = 0\r\nITX = 1\r\nKPX = 0\r\nKDX = 0\r\nAC 0,0,0,0\r\nDC 0,0,0,0\r\nSP 0,0,0,0\r\nVA 0\r\nVD 0\r\nVS 0\r\nEO 1\r\nBN\r\n");
        click("btnDone");
        click("btnHelp");
        // Tries to close the page from its window frame, which would take the page away beneath
        // the running burn. The check after the burn expects the same page to be loaded still.
        qobject_cast<QMdiSubWindow*>(page->parentWidget())->close();
        for (int toolbar : {10, 9, 6})
            QTest::mouseClick(frame->MyToolBarButtons(toolbar), Qt::LeftButton);
        tried = true;
        expectSent("");
    });
    click("btnSaveBurn");
    // Proves that the attempts were really made during the burn. Without it the test would pass
    // even if the timer had never fired.
    EXPECT_TRUE(tried);
    EXPECT_EQ(frmSetup1::Loaded(), page);
    EXPECT_EQ(messages.texts(), QStringList{"Controller parameters have been saved in non-volatile EEPROM !!!"});
    EXPECT_TRUE(page->SetupBurnt);
}

TEST_F(BurnAndFile, SaveWritesTheTable)
{
    connect(1);
    AxisSetup().AxisMotorType[0] = 2;
    AxisSetup().AxisKS[0] = 4;
    // The table says 1000 and the box below is set to 2000. The file must hold 2000, so saving
    // takes what the page shows.
    AxisSetup().SetupScale = {1000, 0, 0, 0};
    openConfigure();
    box("txtScaleOn(0)")->setText("2000");
    // The name has no extension, and the file is then expected as stepper.cfg.
    files.name = dir.filePath("stepper");
    click("btnSavFile");
    EXPECT_EQ(contents(dir.filePath("stepper.cfg")), kStepperX);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Saves with three axes in use, overwrites the table and the index, and loads the file again.
// Whatever matches afterwards can only have come from the file.
TEST_F(BurnAndFile, ThreeAxisFileReadsBackWholeAndSendsNothing)
{
    connect(4);
    AxisSetupTable& t = AxisSetup();
    t.SetupScale = {1000, 500, 250, 125};
    t.AxisKP[2] = 7;
    App().MaxAxisIndex = 2;
    openConfigure();
    files.name = dir.filePath("three.cfg");
    click("btnSavFile");
    App().MaxAxisIndex = 3;
    t.SetupScale = {1, 1, 1, 1};
    t.CntlrScale = {1, 1, 1, 1};
    t.AxisKP[2] = 0;
    // Saving must not have sent anything, and the same check after the load covers reading.
    expectSent("");
    click("btnLoad");
    settle();
    EXPECT_EQ(App().MaxAxisIndex, 2);
    EXPECT_EQ(t.SetupScale, (PerAxis<float>{1000, 500, 250, 125}));
    // The file restores all four set-up scales, but the controller scales follow only for the axes
    // in use. With index 2 that is 1000, 500 and 250, while the fourth stays at the 1 written
    // above.
    EXPECT_EQ(t.CntlrScale, (PerAxis<float>{1000, 500, 250, 1}));
    EXPECT_EQ(t.AxisKP[2], 7);
    ASSERT_NE(frmSetup1::Loaded(), nullptr);
    EXPECT_TRUE(box("txtScaleOn(2)")->isEnabled());
    EXPECT_FALSE(box("txtScaleOn(3)")->isEnabled());
    expectSent("");
}

TEST_F(BurnAndFile, UnreadableFilesChangeNothing)
{
    connect(1);
    openConfigure();
    // In order: an axis index out of range, 52 items instead of 53, a scale that is no number, an
    // auxiliary encoder of 5, and a name with a line break in it.
    const QList<QPair<QByteArray, QByteArray>> damages = {
        {"0,0,0,0,0", "7,0,0,0,0"}, {",\"\"\r\n", "\r\n"}, {"2000,", "abc,"},
        {"\r\n0,0,0,0\r\n4,,,", "\r\n5,0,0,0\r\n4,,,"}, {"\"\",\"\",\"\",\"\"", "\"m\r\nBN\",\"\",\"\",\"\""}};
    for (const auto& [from, to] : damages) {
        QByteArray bytes = kStepperX;
        bytes.replace(bytes.indexOf(from), from.size(), to);
        write(dir.filePath("bad.cfg"), bytes);
        files.name = dir.filePath("bad.cfg");
        messages.clear();
        click("btnLoad");
        EXPECT_EQ(messages.texts(), QStringList{"Unreadable setup file !!!"}) << to.toStdString();
        // Scale and motor type come early in the file, ahead of some of the damage. They must keep
        // the page's values, so nothing may be applied until the whole file has been read.
        EXPECT_EQ(AxisSetup().SetupScale[0], 1000);
        EXPECT_EQ(AxisSetup().AxisMotorType[0], 1);
    }
}

TEST_F(BurnAndFile, FileForMoreAxesThanTheControllerHasIsRefused)
{
    connect(2);
    openConfigure();
    QByteArray bytes = kStepperX;
    // The first character is the highest axis index, so 3 makes this a file for four axes.
    bytes.replace(0, 1, "3");
    // The added axes need scales other than 0. Otherwise the file would be refused as unreadable
    // and the comparison with the controller's two axes would not be reached.
    bytes.replace("2000,0,0,0", "2000,1,1,1");
    write(dir.filePath("four.cfg"), bytes);
    files.name = dir.filePath("four.cfg");
    click("btnLoad");
    EXPECT_EQ(messages.texts(), QStringList{"Setup file is for 4-axis system. Controller has 2 axes !!!"});
    EXPECT_EQ(App().MaxAxisIndex, 1);
}

TEST_F(BurnAndFile, UnwritablePathIsReportedAndTheOldFileStays)
{
    connect(1);
    openConfigure();
    // The folder does not exist, so the file cannot even be created. The second half covers a file
    // that exists but cannot be replaced in full.
    const QString path = dir.filePath("missing/axes.cfg");
    files.name = path;
    click("btnSavFile");
    EXPECT_EQ(messages.texts(), QStringList{"Cannot write file " + path + " !!!"});

    // A file that cannot be written in full, as on a full disk, keeps what it held.
    const QString old = dir.filePath("axes.cfg");
    write(old, "old\r\n");
    messages.clear();
    files.name = old;
    {
        // The table's text is longer than 16 bytes, whereas the old content of 5 bytes was written
        // before the limit applied.
        const FileSizeLimit full(16);
        click("btnSavFile");
    }
    EXPECT_EQ(messages.texts(), QStringList{"Cannot write file " + old + " !!!"});
    EXPECT_EQ(contents(old), "old\r\n");
}
