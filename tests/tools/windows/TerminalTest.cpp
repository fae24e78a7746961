// The terminal against the simulator: what typing sends, byte for byte, and
// what the log shows of what the controller sends.
#include "ToolWindowFixture.h"

#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/link/LineBusy.h"
#include "core/link/MainPort.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "support/FindWidget.h"
#include "tools/frmDisplay.h"
#include "program/find/frmProgFind.h"
#include "tools/frmTerminal.h"
#include "tools/state/ToolsState.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QTextCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QLineEdit* commandBox()
{
    return FindWidget<QLineEdit>("txbCommand");
}

// The widget's plain text separates lines with a single line feed, so a CR LF from the controller
// appears as "\n" in the texts compared with this.
QString log()
{
    return FindWidget<QPlainTextEdit>("txtTerm")->toPlainText();
}

} // namespace

class TerminalTest : public ToolWindowTest {
protected:
    // The terminal opened, its own read stopped and the bytes so far forgotten,
    // so that a test reads by calling TermTimer_Timer itself.
    frmTerminal* openQuiet()
    {
        frmTerminal* terminal = openTerminal();
        terminal->TermTimer->stop();
        expectSent("EO 1\r\n");
        // The prompt that answered "EO 1".
        readWhenArrived(terminal);
        // The log has to be emptied after the prompt was read; otherwise that ":" would stand in
        // front of every text a test expects.
        FindWidget<QPlainTextEdit>("txtTerm")->clear();
        return terminal;
    }
    // Typed keys change the box, and every change starts the read: stop it again.
    void type(frmTerminal* terminal, const QString& keys)
    {
        QTest::keyClicks(commandBox(), keys);
        terminal->TermTimer->stop();
    }
    // Enter sends the line: these bytes.
    void enter(frmTerminal* terminal, const std::string& sent)
    {
        // The bytes are compared with everything received since the record was last cleared, so a
        // test that enters several lines clears it in between.
        QTest::keyClick(commandBox(), Qt::Key_Return);
        terminal->TermTimer->stop();
        expectReceived(sent);
    }
    // Waits for what the simulator sends to arrive, then reads once.
    static void readWhenArrived(frmTerminal* terminal)
    {
        EXPECT_TRUE(waitFor([] { return MainPort()->bytesWaiting() > 0; }));
        // The first byte may arrive ahead of the rest. The pause lets the remainder come in, so
        // that one read sees the whole text. The terminal's own timer must be stopped by then, or
        // it could take the bytes during the pause.
        QTest::qWait(30);
        terminal->TermTimer_Timer();
    }
};

TEST_F(TerminalTest, OpeningSwitchesEchoOnAndClosingSwitchesItOff)
{
    frmTerminal* terminal = openTerminal();
    ASSERT_TRUE(terminal);
    expectReceived("EO 1\r\n");
    EXPECT_EQ(terminal->windowTitle(), "Terminal");
    EXPECT_EQ(Tools().TerminalActive, -1);
    EXPECT_EQ(App().ActiveFormName, "frmTerminal");
    // The box starts with one blank, which is not part of the line that is sent.
    EXPECT_EQ(commandBox()->text(), " ");
    EXPECT_EQ(terminal->TermTimer->interval(), 100);

    // expectReceived above left the record as it was; this call also forgets it, so that only the
    // bytes of the closing are compared below.
    expectSent("EO 1\r\n");
    closeWindow(terminal);
    expectReceived("EO 0\r\n");
    EXPECT_EQ(Tools().TerminalActive, 0);
    EXPECT_TRUE(MDIForm1::Get()->MyToolBarButtons(2)->isEnabled());
    EXPECT_TRUE(MDIForm1::Get()->MyToolBarButtons(10)->isEnabled());
}

TEST_F(TerminalTest, TypingTpAndEnterSendsItWithCrAndShowsTheEchoedReply)
{
    sim().setVariable("_TPX", 1200);
    openTerminal();
    expectSent("EO 1\r\n");
    QTest::keyClicks(commandBox(), "tp");
    EXPECT_EQ(commandBox()->text(), " TP");
    QTest::keyClick(commandBox(), Qt::Key_Return);
    // The prompt that answered "EO 1", the echo, the reply.
    EXPECT_TRUE(waitFor([] { return log() == ":TP\n 1200, 0, 0, 0\n:"; })) << log().toStdString();
    // A typed line ends with CR alone, unlike the commands the program itself sends, which end
    // with CR LF.
    EXPECT_EQ(sim().received(), "TP\r");
    EXPECT_EQ(commandBox()->text(), "");
}

TEST_F(TerminalTest, TheLineBufferIsBuiltFromTheKeys)
{
    frmTerminal* terminal = openQuiet();
    // What is sent comes from a buffer kept key by key, not from the text in the box.
    type(terminal, "sp1,2");
    enter(terminal, "SP1, 2\r");
    // The comma key adds a blank after the comma.

    sim().clearReceived();
    QTest::keyClick(commandBox(), Qt::Key_Backspace);
    type(terminal, "a");
    enter(terminal, "\bA\r");
    // Backspace on an empty line is a character of its own.

    sim().clearReceived();
    type(terminal, "ab");
    // With characters in the buffer Backspace removes the last one, so "ab" becomes "A" and no
    // backspace character is sent.
    QTest::keyClick(commandBox(), Qt::Key_Backspace);
    enter(terminal, "A\r");

    sim().clearReceived();
    // Control keys go into the buffer as their control codes: R is the 18th letter and gives 0x12,
    // V the 22nd and gives 0x16.
    QTest::keyClick(commandBox(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(commandBox(), Qt::Key_V, Qt::ControlModifier);
    enter(terminal, "\x12\x16\r");
}

TEST_F(TerminalTest, AUnitTextQueryGetsItsLowerCaseAxisLetter)
{
    frmTerminal* terminal = openQuiet();
    type(terminal, "mg ustrgx {s}");
    // Typed letters become capitals, except the axis letter right after USTRG, which has to go out
    // in lower case.
    enter(terminal, "MG USTRGx {S}\r");
}

TEST_F(TerminalTest, TheEchoButtonsWriteTheEchoCommands)
{
    openQuiet();
    // The index runs against the command: button 1 sends "EO 0" and button 0 sends "EO 1".
    QTest::mouseClick(FindWidget<QPushButton>("btnEcho(1)"), Qt::LeftButton);
    QTest::mouseClick(FindWidget<QPushButton>("btnEcho(0)"), Qt::LeftButton);
    expectReceived("EO 0\r\nEO 1\r\n");
}

TEST_F(TerminalTest, TheReadDropsTheVersionQuerysCharactersAndRenamesTheModel)
{
    // The prefix must be in the profile before the terminal opens.
    ASSERT_TRUE(WriteProfileString("Terminal", "ModelPrefix", "ABCD-"));
    frmTerminal* terminal = openQuiet();
    // The literal is split because A to D are hex digits and would be read as part of the \x16
    // escape. The pair of control characters in front is dropped and the prefix replaced, but the
    // single 0x12 before the prompt stays in the log.
    sim().sendUnasked({{"\x12\x16" "ABCD-1540 Rev 2.2\r\n\x12:", 0ms}});
    readWhenArrived(terminal);
    EXPECT_EQ(log(), "VXL-1540 Rev 2.2\n\x12:");
}

TEST_F(TerminalTest, AProgramsClearScreenMarkerClearsOnceItsLineHasEnded)
{
    frmTerminal* terminal = openQuiet();
    // The marker is cut in two, so it must be recognised across reads. Even when complete it
    // clears nothing until the CR that ends its line arrives. The LF left over from that line
    // comes with the next read and must not show up as an empty first line.
    sim().sendUnasked({{"one\r\nMG CLRS", 0ms}});
    readWhenArrived(terminal);
    sim().sendUnasked({{"CRN", 0ms}});
    readWhenArrived(terminal);
    EXPECT_EQ(log(), "one\nMG CLRSCRN");
    sim().sendUnasked({{"\r", 0ms}});
    readWhenArrived(terminal);
    EXPECT_EQ(log(), "");
    sim().sendUnasked({{"\nafter\r\n", 0ms}});
    readWhenArrived(terminal);
    EXPECT_EQ(log(), "after\n");
}

TEST_F(TerminalTest, TheMarkerInAListingClearsNothing)
{
    frmTerminal* terminal = openQuiet();
    // The same marker line would clear the log if a program sent it. After a typed LS it is only
    // program text being listed and has to stay readable.
    type(terminal, "ls");
    enter(terminal, "LS\r");
    sim().sendUnasked({{"#A\r\nMG CLRSCRN\r\nEN\r\n", 0ms}});
    readWhenArrived(terminal);
    // The echo of "LS" and its prompt, then the listing.
    EXPECT_EQ(log(), "LS\n:#A\nMG CLRSCRN\nEN\n");
}

TEST_F(TerminalTest, ClearEmptiesTheLogAtTheNextReadAlsoWhenTextArrives)
{
    frmTerminal* terminal = openQuiet();
    sim().sendUnasked({{"old\r\n", 0ms}});
    readWhenArrived(terminal);
    ASSERT_EQ(log(), "old\n");
    sim().sendUnasked({{"new\r\n", 0ms}});
    // The new text must be waiting in the port before the click, so that one read meets both the
    // request to clear and the arrived bytes.
    EXPECT_TRUE(waitFor([] { return MainPort()->bytesWaiting() > 0; })) << "the unasked text";
    QTest::mouseClick(FindWidget<QPushButton>("btnClear"), Qt::LeftButton);
    // The button only sets a flag. The next read empties the log, throws away the text it has just
    // fetched and resets the flag.
    EXPECT_EQ(Tools().ClearTerm, -1);
    readWhenArrived(terminal);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(Tools().ClearTerm, 0);
}

TEST_F(TerminalTest, TheReadRunsOnItsOwnButNotWhileTheLineIsBusy)
{
    openTerminal();
    EXPECT_TRUE(waitFor([] { return log() == ":"; }));
    {
        LineBusyGuard busy;
        sim().sendUnasked({{"hello\r\n", 0ms}});
        // 300 ms covers several intervals of the 100 ms timer. The bytes stay in the port
        // meanwhile and appear once the guard is gone, so nothing is lost.
        QTest::qWait(300);
        EXPECT_EQ(log(), ":");
    }
    EXPECT_TRUE(waitFor([] { return log() == ":hello\n"; }));
}

TEST_F(TerminalTest, TheLoadStopsTheDisplaysPoll)
{
    frmDisplay* display = openDisplay();
    ASSERT_TRUE(display->displayTimer->isActive());
    openTerminal();
    EXPECT_FALSE(display->displayTimer->isActive());
    StopTermTimer();
    // The timer is also reachable through the tools' state, which lets other windows stop the read
    // without knowing the terminal.
    EXPECT_FALSE(Tools().TermTimer->isActive());
}

TEST_F(TerminalTest, TheEditorButtonWaitsForTheEditorWindow)
{
    // A name registered with an empty opener counts as a window that cannot be opened yet. It is
    // registered before the terminal opens, which then shows its button disabled.
    RegisterWindow("frmEditor", {});
    openQuiet();
    EXPECT_FALSE(FindWidget<QPushButton>("btnEditor")->isEnabled());
}

TEST_F(TerminalTest, FindSearchesTheLogInTerminalModeOnly)
{
    frmTerminal* terminal = openQuiet();
    auto* log = FindWidget<QPlainTextEdit>("txtTerm");
    log->setPlainText(":TP\n 100\n:TP\n 200");
    QAction* find = terminal->findChild<QAction*>("MnuFind");
    ASSERT_TRUE(find);
    EXPECT_EQ(find->text(), "&Find");
    find->trigger();
    frmProgFind* dialog = frmProgFind::Loaded();
    ASSERT_TRUE(dialog);
    for (int place = 0; place < 4; ++place) {
        auto* option = dialog->findChild<QRadioButton*>(QString("optSearch(%1)").arg(place));
        ASSERT_TRUE(option);
        // Option 3 stands for the terminal; the other places must be neither selectable nor
        // selected while the search starts from here.
        EXPECT_EQ(option->isEnabled(), place == 3) << place;
        EXPECT_EQ(option->isChecked(), place == 3) << place;
    }
    dialog->findChild<QComboBox*>("cmbFdWhat")->setEditText("TP");
    dialog->cmbFindNext_Click();
    dialog->cmbFindNext_Click();
    const QTextCursor cursor = log->textCursor();
    // The first search finds the TP at position 1. The second goes on from there to position 10,
    // since ":TP" and " 100" with their line ends take up 0 to 8 and the next colon is at 9.
    EXPECT_EQ(cursor.selectionStart(), 10);
    EXPECT_EQ(cursor.selectedText(), QString("TP"));
    dialog->btnCancel_Click();
}

TEST_F(TerminalTest, TheEditorButtonOpensTheEditorInTheTerminalsMode)
{
    QString activeWhenOpened;
    RegisterWindow("frmEditor", [&activeWhenOpened]() -> QWidget* {
        // Records the mode at the moment of opening: the editor has to be opened while the
        // terminal is still the active form, and the name changes only afterwards.
        activeWhenOpened = App().ActiveFormName;
        return nullptr;
    });
    frmTerminal* terminal = openTerminal();
    QPushButton* editor = FindWidget<QPushButton>("btnEditor");
    ASSERT_TRUE(editor->isEnabled());
    // Disabled beforehand, so that the check below proves that the click enables it again.
    MDIForm1::Get()->MyToolBarButtons(2)->setEnabled(false);
    QTest::mouseClick(editor, Qt::LeftButton);
    EXPECT_EQ(activeWhenOpened, "frmTerminal");
    EXPECT_EQ(App().ActiveFormName, "frmEditor");
    EXPECT_FALSE(terminal->TermTimer->isActive());
    EXPECT_TRUE(MDIForm1::Get()->MyToolBarButtons(2)->isEnabled());
    EXPECT_EQ(App().ToolbarBusy, 0);
}
