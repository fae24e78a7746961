// The transfer commands through the program window: its buttons, its Option
// menu and its load, against the simulator.
#include "core/CoreRegistration.h"
#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/help/Help.h"
#include "core/link/LineBusy.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "program/editor/ProgRegistration.h"
#include "program/editor/frmProg.h"
#include "program/files/ProgramFilesState.h"
#include "program/files/SourceGeneration.h"
#include "program/transfer/TransferLink.h"
#include "TransferMessages.h"
#include "setup/AxisSetup.h"
#include "support/ScriptedMessages.h"
#include "support/WaitWatch.h"
#include "tools/state/ToolsState.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Works on the real frame and program window, which live in globals, so TearDown has to remove
// whatever a test left open.
class TransferLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Offline = 0;
        Timing().DownloadEndPause = 50ms;
        // The registrations come before the frame is shown and before any toolbar button is
        // pressed.
        RegisterCore();
        RegisterProgramEditor();
        RegisterProgramTransfer();
        MDIForm1::Get()->ShowFrame();
    }

    void TearDown() override
    {
        // Deleting the parent takes the program window, its child, along. A test may have closed
        // the window already, hence the check.
        if (frmProg* loaded = frmProg::Loaded())
            delete loaded->parentWidget();
        // Deleting a null pointer does nothing, so this needs no check.
        delete frmCommErr::Loaded();
        delete MDIForm1::Loaded();
        HelpQuit();
        QApplication::processEvents();
        Timing() = TimingState{};
    }

    // Opens the program window on a program of three statements, then
    // forgets what its load sent.
    frmProg* open()
    {
        // The records are written straight into the global program before the toolbar button opens
        // the window on them.
        ProgramState& s = Prog();
        s.ProgStatements[0] = {0, 501, 1, "#Set speed.", "%SP 1000\r\n"};
        s.ProgStatements[1] = {0, 501, 1, "#Begin all motion.", "%BG \r\n"};
        s.ProgStatements[2] = {0, 501, 1, "#Wait for motion.", "%AM\r\n"};
        s.StatementCount = 3;
        MDIForm1::Get()->MyToolBarButtons(5)->click();
        window = frmProg::Loaded();
        // Thread 3 is the last one the load asks about, so its query marks the end of the check.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(sim().waitForReceived("LINE=_XQ3\r\nLINE=\r\n", 2s));
        QTest::qWait(50);
        // From here received() holds only what the test itself causes, which lets tests compare
        // the whole stream.
        sim().clearReceived();
        return window;
    }

    template <class T = QWidget>
    T* control(const char* name) const
    {
        // Null when no child has both this name and type T; the default QWidget is enough to ask
        // about visibility.
        return window->findChild<T*>(QLatin1String(name));
    }
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }

    vxlsim::Simulator& sim() { return port.sim(); }

    SimulatorPort port{EchoOffController()};
    ScriptedMessages messages;
    frmProg* window = nullptr;
};

TEST_F(TransferLinkTest, OnlineLoadCaptionsTheThreadItems)
{
    // Set before the window opens, because the load itself sends the queries.
    sim().setThreadLine(1, 5);
    MDIForm1::Get()->MyToolBarButtons(5)->click();
    window = frmProg::Loaded();
    ASSERT_TRUE(sim().waitForReceived("LINE=_XQ3\r\nLINE=\r\n", 2s));
    const std::string bytes = sim().received();
    // Drops what was sent ahead of the first thread query, then compares everything after it.
    EXPECT_EQ(bytes.substr(bytes.find("LINE=")),
              "LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    EXPECT_EQ(action("progStatus(0)")->text(), "Thread 0 - Not Running");
    EXPECT_EQ(action("progStatus(1)")->text(), "Thread 1 - Running");
    EXPECT_EQ(action("progStatus(3)")->text(), "Thread 3 - Not Running");
}

TEST_F(TransferLinkTest, ProgramStatusMenuAsksAgainWhenItOpens)
{
    open();
    sim().setThreadLine(0, 2);
    sim().setThreadLine(2, 8);
    // Emits the signal directly, so the captions are refreshed without a popup menu that would
    // have to be closed again.
    emit control<QMenu>("btnStatus")->aboutToShow();
    EXPECT_EQ(action("progStatus(0)")->text(), "Thread 0 - Running");
    EXPECT_EQ(action("progStatus(1)")->text(), "Thread 1 - Not Running");
    EXPECT_EQ(action("progStatus(2)")->text(), "Thread 2 - Running");
    EXPECT_EQ(action("progStatus(3)")->text(), "Thread 3 - Not Running");
}

TEST_F(TransferLinkTest, DownloadTakesNoInputAndKeepsTimersOffTheLineDuringTheTransfer)
{
    open();
    // Samples the window while the lines go out, and tries HALT meanwhile.
    QList<bool> enabled;
    QList<bool> lineBusy;
    QTimer sampler;
    sampler.setInterval(5);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const std::string bytes = sim().received();
        // Counts a sample only between the DL command and the two bytes that end the text; outside
        // that span the window may rightly be enabled.
        if (bytes.find("DL\r\n") == std::string::npos || bytes.find("\x04\x1a") != std::string::npos)
            return;
        enabled << window->isEnabled();
        lineBusy << LineBusy();
        QTest::mouseClick(control<QPushButton>("btnHalt"), Qt::LeftButton);
    });
    sampler.start();
    // The click returns when the download is over; the sampler fires from events handled during
    // it.
    control<QPushButton>("btnDownload")->click();
    sampler.stop();

    const std::string code = GenerateSource(Prog()).toStdString();
    ASSERT_EQ(code, "SP 1000\r\nBG \r\nAM\r\nEN\r\n");
    EXPECT_NE(sim().received().find("UL\r\nDL\r\n" + code + "\x04\x1a\r\n"), std::string::npos);
    // None of the HALT presses got through, or its HX and ST would be in the stream.
    EXPECT_EQ(sim().received().find("HX\r\nST\r\n"), std::string::npos);
    // Without samples the two checks below would pass without having tested anything.
    ASSERT_FALSE(enabled.isEmpty());
    EXPECT_FALSE(enabled.contains(true));
    EXPECT_FALSE(lineBusy.contains(false));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(ProgFiles().ProgDownloaded);
    EXPECT_FALSE(control("ProgressBar1")->isVisible());
    EXPECT_FALSE(control("txtProgress")->isVisible());
    EXPECT_TRUE(control("mylist")->isVisible());
}

TEST_F(TransferLinkTest, EditsClearDownloadedButViewsOfTheSameProgramDoNot)
{
    open();
    control<QPushButton>("btnDownload")->click();
    ASSERT_TRUE(ProgFiles().ProgDownloaded);

    window->btnVwCode_Click();
    window->btnVwProgram_Click();
    EXPECT_TRUE(ProgFiles().ProgDownloaded);

    // A change of the application name counts as an edit, though no statement changes.
    window->appName()->setText("Another name");
    EXPECT_FALSE(ProgFiles().ProgDownloaded);

    // Downloads again so that the flag is set before the second kind of edit, a removed row.
    control<QPushButton>("btnDownload")->click();
    ASSERT_TRUE(ProgFiles().ProgDownloaded);
    QStringList rows = window->list().rows();
    rows.removeAt(rows.indexOf("#Wait for motion."));
    window->list().setRows(rows);
    EXPECT_FALSE(ProgFiles().ProgDownloaded);
}

TEST_F(TransferLinkTest, ExecuteTracesTheRunningLineInTheTraceList)
{
    open();
    sim().setThreadTrace(0, {1, 2, 3, -1});
    auto* trace = control<QListWidget>("progCode");
    QList<int> rows;
    // The signal fires only when the current row changes, so a line reported twice running would
    // be listed once.
    QObject::connect(trace, &QListWidget::currentRowChanged, [&rows](int row) { rows << row; });
    control<QPushButton>("btnExe")->click();

    EXPECT_EQ(rows, QList<int>({0, 1, 2}));
    EXPECT_TRUE(trace->selectedItems().isEmpty());
    EXPECT_TRUE(trace->isVisible());
    // Three statements and the closing EN make four rows.
    ASSERT_EQ(trace->count(), 4);
    EXPECT_EQ(trace->item(3)->text(), "EN");
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::ExecuteQuestion}));
    EXPECT_TRUE(control<QPushButton>("btnExe")->isEnabled());
    // The six characters are an empty line and XQ, which come ahead of the trace's queries.
    EXPECT_EQ(sim().received().substr(0, 6), "\r\nXQ\r\n");
}

TEST_F(TransferLinkTest, TheCodeTextIsHiddenWhileTheTraceListLiesOverIt)
{
    open();
    sim().setThreadTrace(0, {1, -1});
    auto* trace = control<QListWidget>("progCode");
    auto* text = control<QPlainTextEdit>("progEdit");
    control<QPushButton>("btnExe")->click();
    ASSERT_TRUE(trace->isVisible());
    EXPECT_FALSE(text->isVisible());

    window->btnVwProgram_Click();
    EXPECT_FALSE(trace->isVisible());
    EXPECT_TRUE(text->isVisible());
}

TEST_F(TransferLinkTest, TraceMenuFollowsTheTickedThread)
{
    open();
    action("btnXQ(1)")->trigger();
    // Waits for the last command of the trace, so the exact comparison below sees the complete
    // stream.
    ASSERT_TRUE(sim().waitForReceived("TC 1\r\n", 1s));
    EXPECT_EQ(sim().received(), "LINE=_XQ1\r\nLINE=\r\nTC 1\r\n");
    EXPECT_TRUE(action("btnXQ(1)")->isChecked());
}

TEST_F(TransferLinkTest, HaltAndBurnButtons)
{
    open();
    control<QPushButton>("btnHalt")->click();
    ASSERT_TRUE(sim().waitForReceived("HX\r\nST\r\n", 1s));

    control<QPushButton>("btnBurn")->click();
    EXPECT_EQ(sim().burnedProgram(), GenerateSource(Prog()).toStdString());
    EXPECT_EQ(messages.texts().last(), TransferMessages::Burned);
}

TEST_F(TransferLinkTest, ClosingTheWindowDuringATraceEndsIt)
{
    open();
    // The list has no -1, so the close has to end this trace.
    sim().setThreadTrace(0, {1, 2});
    // The timer fires while the click below is still inside the trace.
    QTimer::singleShot(150, [this] { window->parentWidget()->close(); });
    control<QPushButton>("btnExe")->click();
    EXPECT_EQ(frmProg::Loaded(), nullptr);
    // The close destroyed the window, so the pointer must not be used again.
    window = nullptr;
}

// Records the mouse presses that reach the object.
class PressWatch : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        // False lets the event go on to the object; the watch only counts.
        return false;
    }
};

TEST_F(TransferLinkTest, ATraceOnASilentLineTakesInputOnlyAtTheProgramWindowWhoseCloseEndsIt)
{
    open();
    // Shortens the wait for a reply, on which the silent line depends.
    Timing().ReplyPollInterval = 20ms;
    sim().setSilent(true);
    QWidget* frameWindow = window->parentWidget();
    PressWatch atFrame;
    PressWatch atToolbar;
    frameWindow->installEventFilter(&atFrame);
    QPushButton* display = MDIForm1::Get()->MyToolBarButtons(6);
    display->installEventFilter(&atToolbar);
    QElapsedTimer sinceClose;
    {
        // Runs once the simulator has received the first line query, while the trace is waiting
        // for an answer that will not come.
        const WaitWatch watch(sim(), "LINE=\r\n", [&] {
            QTest::mousePress(display, Qt::LeftButton);
            // Aims at the middle of the window's top edge, 5 pixels down, to hit the frame of the
            // program window and not a control inside it.
            QTest::mousePress(frameWindow, Qt::LeftButton, {}, QPoint(frameWindow->width() / 2, 5));
            sinceClose.start();
            frameWindow->close();
        });
        action("btnXQ(0)")->trigger();
        // Puts the default timing back before the ASSERT, which can leave the test early.
        Timing() = TimingState{};
        ASSERT_TRUE(watch.triggered());
    }
    EXPECT_LT(sinceClose.elapsed(), 1000);
    // The toolbar press was held back during the wait, while the press on the program window's
    // frame arrived.
    EXPECT_EQ(atToolbar.presses, 0);
    EXPECT_EQ(atFrame.presses, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
    // The query was not repeated and no TC 1 followed, so the close ended the trace at its first
    // wait.
    EXPECT_EQ(sim().received(), "LINE=_XQ0\r\nLINE=\r\n");
    EXPECT_EQ(frmProg::Loaded(), nullptr);
    window = nullptr;
}

}  // namespace
