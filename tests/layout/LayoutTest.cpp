// Every window the tool registers, and the core's own windows, keep the
// layout rule of support/LayoutCheck.h under the application font.
#include "support/LayoutCheck.h"
#include "support/ScriptedMessages.h"
#include "support/window/CoreWindows.h"

#include "app/Application.h"
#include "core/MDIForm1.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/frmMain.h"
#include "core/frmSerial.h"
#include "core/link/MainPort.h"
#include "core/startup.h"
#include "tools/frmIOname.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/shell/ApplicationLook.h"
#include "core/state/AppState.h"
#include "program/editor/frmProg.h"
#include "program/find/frmProgFind.h"
#include "setup/AxisSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Places the windows choose on purpose.
const QList<LayoutException> Exceptions = {
    {"frmProg", "mylist", "progEdit",
     "the program list lies over the text box that shows the program text and the source"},
    {"frmProg", "HScroll1", "progEdit", "the list's scroll bar lies over the text box with the list"},
    {"frmProgMotCir", "picBall(2)", "LabDeg1(0)",
     "the arrowhead near the start of an arc lies over the degree mark there, drawn without a ground"},
    {"frmProgMotCir", "picBall(2)", "", "the arrowhead near the start of an arc may reach past the drawing's edge"},
    {"frmProgMotTN", "btnHelp", "", "HELP lies below the client area at the load size, reached by its access key"},
    {"frmProgMotCM", "Label1(6)", "", "the motion listing lies below the client area at the load size"},
    {"frmProgMotCM", "myList", "", "the motion listing lies below the client area at the load size"},
    {"frmProgMotCM", "btnRemove", "", "REMOVE lies beside the motion listing, below the client area"},
    {"frmProgMotHom", "Label1(7)", "", "the axis chooser lies below the bottom edge of its frame, never seen"},
    {"frmProgMotHom", "comboListX", "", "the axis chooser lies below the bottom edge of its frame, never seen"},
    {"frmProgMotHom", "Label1(6)", "", "the motion listing lies below the client area at the load size"},
    {"frmProgMotHom", "myList", "", "the motion listing lies below the client area at the load size"},
    {"frmProgMotJog", "Label1(6)", "", "the motion listing lies below the client area at the load size"},
    {"frmProgMotJog", "myList", "", "the motion listing lies below the client area at the load size"},
    {"frmProgMotPara", "Label1(6)", "", "the parameter listing lies below the client area at the load size"},
    {"frmProgMotPara", "myList", "", "the parameter listing lies below the client area at the load size"},
    {"frmProgCfgDP", "Label3", "", "the define-position listing lies below the client area, reached by its access key"},
    {"frmProgCfgDP", "myList", "", "the define-position listing lies below the client area, reached by its access key"},
    {"frmProgCfgDP", "btnRemove", "", "REMOVE lies beside the listing, below the client area, reached by its access key"},
    {"frmProgCfgDv", "Frame2", "", "the drive-enable polarity lies below the client area: the user does not see it"},
    {"frmProgCfgRC", "numlintext", "", "the record number of a reopened row lies below the client area, unseen"},
    {"frmProgCfgRC", "btnHelp", "", "HELP lies below the client area, reached by its access key"},
    {"frmProgCfgENC", "btnHelp", "", "HELP lies below the client area, reached by its access key"},
    {"frmProgCfgOP", "frame(0)", "btnOpt(0)", "the choice's large button covers its frame until it is chosen"},
    {"frmProgCfgOP", "frame(1)", "btnOpt(1)", "the choice's large button covers its frame until it is chosen"},
    {"frmProgCfgENC", "Frame1", "", "the define-position boxes lie below the client area, out of the user's reach"},
    {"frmProgCfgENC", "Label3", "", "the encoder listing lies below the client area, reached by its access key"},
    {"frmProgCfgENC", "myList", "", "the encoder listing lies below the client area, reached by its access key"},
    {"MDIForm1", "MyToolBarButtons(3)", "MyToolBarButtons(2)", "the toolbar's 492-twip buttons stand 480 twips apart"},
    {"MDIForm1", "MyToolBarButtons(2)", "MyToolBarButtons(10)", "the toolbar's 492-twip buttons stand 480 twips apart"},
    {"MDIForm1", "MyToolBarButtons(0)", "MyToolBarButtons(9)", "the toolbar's 492-twip buttons stand 480 twips apart"},
    {"MDIForm1", "MyToolBarButtons(9)", "MyToolBarButtons(5)", "the toolbar's 492-twip buttons stand 480 twips apart"},
};

// Fixture for the layout rule. A test opens windows through the registry or the core openers and
// hands them to problemsOf, which turns the checker's list into one string to compare with "".
// Tests that build their own sample window call LayoutProblems directly and without the
// exceptions, so they show what the checker reports by itself.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartOfflineFrame();
    }

    void TearDown() override
    {
        CloseCoreWindows();
    }

    // The faults, one a line; "" when there are none.
    static std::string problemsOf(QWidget* window)
    {
        // A null window becomes a fault text instead of a crash, so a window that fails to open
        // shows up in the same comparison with "" as a layout fault does.
        if (!window)
            return "no window";
        // The timers a load starts (the arc preview's redraw) have run once.
        QTest::qWait(20);
        // One fault a line keeps the failure output readable, and an empty list joins to "", which
        // is what the callers expect.
        return LayoutProblems(window, Exceptions).join('\n').toStdString();
    }

    // The window must not be null. A child of the frame is held by a QMdiSubWindow, so the close
    // goes to that holder; a top-level dialog is closed itself. The events are then processed so
    // that the effects of the close are done before the next window opens.
    static void closeWindow(QWidget* window)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            sub->close();
        else
            window->close();
        QApplication::processEvents();
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is in
    // place while the frame starts and while the windows close.
    ScriptedMessages messages;
};

} // namespace

// The measured caption widths depend on this font, so a failure here explains faults in the other
// tests. QFontInfo tells which font was really matched, so a missing font shows up as its
// substitute. At 96 dots an inch, 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
TEST_F(LayoutTest, TheApplicationFontIsTheOneTheSetUpInstalls)
{
    const QFontInfo font(QApplication::font());
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSizeF(), 8.0);
    EXPECT_EQ(font.pixelSize(), 11);
}

TEST_F(LayoutTest, EveryRegisteredWindowKeepsTheRule)
{
    // The palette's dialogs open on the program window, as the palette opens them.
    ASSERT_TRUE(OpenWindow("frmProg"));
    const QStringList names = RegisteredWindowNames();
    ASSERT_TRUE(names.contains("frmProg"));
    for (const QString& name : names) {
        // Set before the open, as in the other loops over names, so that code reading it during
        // the load finds the name of the window being opened.
        App().ActiveFormName = name;
        QWidget* window = OpenWindow(name);
        // An expectation and not an assertion: one faulty window must not keep the remaining ones
        // from being checked. That is also why the close below has to test for null.
        EXPECT_EQ(problemsOf(window), "") << name.toStdString();
        // The program window stays open because the dialogs that follow in the list open on it.
        if (window && name != "frmProg")
            closeWindow(window);
    }
}

TEST_F(LayoutTest, EveryWindowOpensWithTheKeyboardFocusOnOneOfItsControls)
{
    ASSERT_TRUE(OpenWindow("frmProg"));
    for (const QString& name : RegisteredWindowNames()) {
        // The frame is active again once a dialog has closed, as a window manager makes it.
        MDIForm1::Get()->activateWindow();
        // Qt reports a focus widget only while one of the application's windows is active, so
        // without this wait a later focus check could fail for a reason that has nothing to do
        // with the window under test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MDIForm1::Get()));
        App().ActiveFormName = name;
        QWidget* window = OpenWindow(name);
        ASSERT_TRUE(window) << name.toStdString();
        // Activation and focus arrive through the event loop, some time after the window is shown.
        // The condition is therefore polled for up to 1000 ms instead of being read once.
        const bool focused = QTest::qWaitFor(
            [window] { return QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()); },
            1000);
        EXPECT_TRUE(focused) << name.toStdString() << " "
                             << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                             : std::string("none"));
        if (name != "frmProg")
            closeWindow(window);
    }
}

TEST_F(LayoutTest, ThePaletteShowsEveryEntryWhole)
{
    // The cast is unchecked: it relies on the registry giving a frmProg under this name. A null
    // result passes through the cast and is caught by the assertion.
    auto* window = static_cast<frmProg*>(OpenWindow("frmProg"));
    ASSERT_TRUE(window);
    auto* group = window->findChild<QListWidget*>("group");
    ASSERT_TRUE(group);
    for (int row = 0; row < group->count(); ++row) {
        group->setCurrentRow(row);
        // Selecting a row from code is not a mouse click, so the click handler is called directly
        // after the row is set.
        window->group_Click();
        // A click may open a dialog, which has to go before the next entry is tried. The program
        // window shares the name prefix but is held in a sub-window of the frame, so it is not
        // among the top-level widgets and stays open.
        for (QWidget* dialog : QApplication::topLevelWidgets())
            if (dialog != MDIForm1::Loaded() && dialog->isVisible() && dialog->objectName().startsWith("frmProg"))
                dialog->close();
        EXPECT_EQ(problemsOf(window), "") << group->item(row)->text().toStdString();
    }
}

// By default a QMdiArea maximises a newly activated sub-window when the active one is maximised.
// This test requires the opposite: the other children open at their own size and the program
// window stays maximised throughout.
TEST_F(LayoutTest, TheMaximisedProgramWindowKeepsTheRuleAndTheOtherChildrenTheirSize)
{
    QWidget* program = OpenWindow("frmProg");
    ASSERT_TRUE(program);
    auto* sub = qobject_cast<QMdiSubWindow*>(program->parentWidget());
    ASSERT_TRUE(sub);
    sub->showMaximized();
    EXPECT_EQ(problemsOf(program), "");
    // Restore and Close of the maximised window stand in the frame's menu bar.
    QWidget* controls = MDIForm1::Get()->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_TRUE(controls);
    EXPECT_TRUE(controls->isVisible());

    for (const char* name : {"frmDisplay", "frmTerminal", "frmEditor"}) {
        App().ActiveFormName = name;
        QWidget* child = OpenWindow(name);
        ASSERT_TRUE(child) << name;
        QApplication::processEvents();
        // The maximised state belongs to the sub-window that holds the child, so it is asked of
        // the parent and not of the child.
        EXPECT_FALSE(child->parentWidget()->isMaximized()) << name;
        EXPECT_EQ(problemsOf(child), "") << name;
        closeWindow(child);
    }
    // Checked after the three children have opened and closed, since both the activation of a
    // child and the return to the program window could have changed the state.
    EXPECT_TRUE(sub->isMaximized());
}

TEST_F(LayoutTest, TheCoreWindowsKeepTheRule)
{
    // The loop closes nothing itself, so the windows it opens stay until TearDown calls
    // CloseCoreWindows.
    for (const auto& [name, open] : CoreWindowOpeners()) {
        QWidget* window = open();
        EXPECT_EQ(problemsOf(window), "") << name;
        // The main form, the start-up and the print message take no input.
        const bool takesInput = QStringList{"frmCommErr", "frmSerial", "frmIOname", "frmProgFind"}.contains(name);
        if (window && takesInput) {
            EXPECT_TRUE(QTest::qWaitFor(
                [window] { return QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()); },
                1000))
                << name << " opens without the keyboard focus on a control";
        }
    }
}

TEST_F(LayoutTest, AClickAtTheRightEdgeOfAWideOptionOrCheckBoxChoosesIt)
{
    // The opener is a function because the windows are not reached the same way: frmSerial has its
    // own Show, while the program dialog comes from the registry.
    struct ClickCase {
        const char* window;
        std::function<QWidget*()> open;
        const char* control;
    };
    // The serial window stands here twice because each pass makes one click and then closes the
    // window. The second pass therefore also reopens it after the data bits have been chosen.
    const ClickCase cases[] = {
        {"frmSerial", [] { return frmSerial::Show(); }, "optDataBits(3)"},
        {"frmSerial", [] { return frmSerial::Show(); }, "optStopBits(2)"},
        {"frmProgMotDisGR", [] { return OpenWindow("frmProgMotDisGR"); }, "axisChk(1)"},
    };
    App().MaxAxisIndex = 3;
    ASSERT_TRUE(OpenWindow("frmProg"));
    for (const ClickCase& c : cases) {
        App().ActiveFormName = c.window;
        QWidget* window = c.open();
        ASSERT_TRUE(window) << c.window;
        auto* button = window->findChild<QAbstractButton*>(c.control);
        ASSERT_TRUE(button) << c.window << " " << c.control;
        ASSERT_TRUE(button->isEnabled()) << c.window << " " << c.control;
        // The control has to start unchosen. A check box already checked would be cleared by the
        // click, and an option already chosen would prove nothing.
        ASSERT_FALSE(button->isChecked()) << c.window << " " << c.control;
        // Far to the right of the caption, inside the control's rectangle.
        const QPoint edge(button->width() - 2, button->height() / 2);
        // Proves that the click really falls beyond the caption. The 20 pixels leave room for the
        // box or circle in front of the text; if the control were hardly wider than its caption,
        // the test would pass without testing the empty part.
        ASSERT_GT(edge.x(), button->fontMetrics().horizontalAdvance(button->text()) + 20) << c.control;
        QTest::mouseClick(button, Qt::LeftButton, {}, edge);
        QApplication::processEvents();
        EXPECT_TRUE(button->isChecked()) << c.window << " " << c.control;
        closeWindow(window);
    }
    // Read after the windows have closed: the choices must have reached the shared settings and
    // must outlast the window. The data bits, chosen in the first pass, must also survive the
    // second opening of the window.
    EXPECT_EQ(App().Serial.SerDataBits, "7");
    EXPECT_EQ(App().Serial.SerStopBits, "2");
}

TEST_F(LayoutTest, ACaptionMadeWiderThanItsControlIsReported)
{
    QWidget window;
    window.setObjectName("frmSample");
    window.resize(200, 100);
    auto* label = new QLabel("Short", &window);
    label->setObjectName("Label1");
    label->setGeometry(10, 10, 60, 16);
    window.show();
    // The short caption must give no fault first, so that the one found below can come only from
    // the longer text.
    ASSERT_EQ(LayoutProblems(&window), QStringList());

    // No layout manages the label, so it keeps its width of 60 pixels while the text grows.
    label->setText("A caption far wider than its label");
    const QStringList problems = LayoutProblems(&window);
    // An assertion, because the lines below read the first element, which does not exist in an
    // empty list.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith("frmSample: Label1 caption \"A caption far wider than its label\" needs "))
        << problems[0].toStdString();
    // The start and the end of the message are compared apart, leaving out the needed width in
    // between, which depends on the font's measures. The 60 is the width given to the label above.
    EXPECT_TRUE(problems[0].endsWith(" px wide, has 60 px")) << problems[0].toStdString();
}

TEST_F(LayoutTest, AWiderCaptionInARegisteredWindowIsReportedByName)
{
    QWidget* program = OpenWindow("frmProg");
    ASSERT_TRUE(program);
    auto* label = program->findChild<QLabel*>("Label2");
    ASSERT_TRUE(label);
    // The access-key mark is part of the text here, and the message is expected to quote the
    // caption with it.
    label->setText("&Instruction of the palette:");
    // Goes through problemsOf, so the exception list applies as it does in the test of the
    // registered windows. This shows that the list does not hide a caption that has become too
    // wide.
    const std::string problems = problemsOf(program);
    // Searched for and not compared whole, so further faults caused by the wider caption do not
    // fail the test.
    EXPECT_NE(problems.find("frmProg: Label2 caption \"&Instruction of the palette:\" needs "), std::string::npos)
        << problems;
    EXPECT_NE(problems.find(" px wide, has 80 px"), std::string::npos) << problems;
}

TEST_F(LayoutTest, ControlsOverEachOtherOrPastTheirWindowAreReported)
{
    QWidget window;
    window.setObjectName("frmSample");
    window.resize(200, 100);
    auto* first = new QWidget(&window);
    first->setObjectName("Text1");
    first->setGeometry(10, 10, 100, 20);
    auto* second = new QWidget(&window);
    second->setObjectName("Text2");
    // Text1 covers x 10 to 109 and y 10 to 29, Text2 covers x 100 to 219 and y 20 to 39. They
    // share a square of 10 by 10 pixels, and Text2 ends 20 pixels past the window's width of 200.
    second->setGeometry(100, 20, 120, 20);
    window.show();
    // The whole list is compared, which also fixes the order of the two faults and requires the
    // overlap to be reported once, not again from the side of Text2.
    EXPECT_EQ(LayoutProblems(&window),
              QStringList({"frmSample: Text1 overlaps Text2",
                           "frmSample: Text2 at 100,20 120x20 extends past the window (200x100)"}));
}

TEST_F(LayoutTest, ACaptionOverAFramesBorderIsReportedAndOneInsideItIsNot)
{
    QWidget window;
    window.setObjectName("frmSample");
    window.resize(200, 100);
    auto* frame = new QGroupBox("Scaling", &window);
    frame->setObjectName("Frame1");
    frame->setGeometry(10, 10, 120, 60);
    auto* label = new QLabel("Pulses/Unit", frame);
    label->setObjectName("lblPulses(0)");
    // The label gets exactly the width its caption asks for, so the caption's last pixel is the
    // label's last pixel and no width fault can arise.
    const int width = label->sizeHint().width();
    // The position is relative to the frame, which is 120 pixels wide. With a caption of 60 pixels
    // the label covers x 56 to 115, clear of the frame's last column, 119.
    label->setGeometry(120 - 4 - width, 20, width, 16);
    window.show();
    ASSERT_EQ(LayoutProblems(&window), QStringList());

    // Wholly inside the frame's rectangle, but its last pixel on the border.
    label->move(120 - width, 20);
    const QStringList problems = LayoutProblems(&window);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith("frmSample: lblPulses(0) caption at ")) << problems[0].toStdString();
    EXPECT_NE(problems[0].indexOf(" crosses the border of Frame1 (inside "), -1) << problems[0].toStdString();
}
