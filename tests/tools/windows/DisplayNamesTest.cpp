// Renaming the status display's inputs and outputs, and the names file
// between runs.
#include "ToolWindowFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "support/FindWidget.h"
#include "tools/rules/IONamesFile.h"
#include "tools/frmDisplay.h"
#include "tools/state/ToolsState.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The labels are named like array elements, for example "OUT(2)", with k counting from 0 while the
// captions count from 1.
QLabel* label(const char* array, int k)
{
    return FindWidget<QLabel>(QString("%1(%2)").arg(array).arg(k));
}

// Gives null for a dialog that exists but is hidden as well as for one that was never made, so a
// test can treat both as closed.
QWidget* renameDialog()
{
    QWidget* dialog = FindWidget("frmIOname");
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Splits at line feeds only, so each line keeps its carriage return and the tests can check it.
// The empty piece behind the final line feed is removed. A file that can't be opened gives an
// empty list.
QByteArrayList namesFileLines()
{
    QFile file(IONamesFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// On the button's indicator: the middle of a wide option button lies beside its caption.
void choose(const char* option)
{
    auto* button = FindWidget<QRadioButton>(option);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void writeNamesFile(const QByteArray& bytes)
{
    QFile file(IONamesFilePath());
    // A failed assertion here leaves just this helper. The calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class DisplayNamesTest : public ToolWindowTest {
protected:
    // Opens the rename dialog for a label in "Change I/O Name" mode.
    void startRename(const char* array, int k)
    {
        // The mode has to be chosen first, because a click on a label opens the dialog only in
        // this mode.
        choose("optName");
        QTest::mouseClick(label(array, k), Qt::LeftButton);
    }
    void typeName(const QString& text)
    {
        auto* box = FindWidget<QLineEdit>("ioName");
        box->clear();
        // Real key events go through the box's own limits on characters and length, which setting
        // the text from code could bypass.
        QTest::keyClicks(box, text);
    }
};

TEST_F(DisplayNamesTest, RenamedOutputGoesIntoTheSixthLineAndComesBackNextRun)
{
    frmDisplay* display = openDisplay();
    startRename("OUT", 2);
    ASSERT_TRUE(renameDialog());
    EXPECT_EQ(renameDialog()->windowTitle(), "Change Input/Output Names");
    // The dialog shows the name without the nine leading blanks that the label carries.
    EXPECT_EQ(FindWidget<QLabel>("oldName")->text(), "OUTPUT 3");
    EXPECT_EQ(FindWidget<QLineEdit>("ioName")->text(), "OUTPUT 3");
    // The focus arrives with later events, so the test waits for it instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == FindWidget<QLineEdit>("ioName"); }, 1000));
    // The display's window is disabled while the dialog is open and enabled again once it closes.
    EXPECT_FALSE(display->parentWidget()->isEnabled());

    typeName("Pump");
    QTest::mouseClick(FindWidget<QPushButton>("btnOK"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(renameDialog());
    EXPECT_TRUE(display->parentWidget()->isEnabled());
    // The nine blanks are put back in front of the typed name, both in the label and in the stored
    // name.
    EXPECT_EQ(label("OUT", 2)->text(), "         Pump");
    EXPECT_EQ(Tools().IONames[2][IONameOutput], "         Pump");

    // Closing the display is what writes the names file.
    closeWindow(display);
    const QByteArrayList lines = namesFileLines();
    ASSERT_EQ(lines.size(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(lines[i], i == 5 ? "\"         Pump\"\r" : "\"\"\r") << i;

    // The next run.
    Tools() = ToolsState{};
    // With the stored names emptied and this back at -1, opening the display reads the file again.
    // Afterwards it is 0.
    App().IONamesPending = -1;
    openDisplay();
    EXPECT_EQ(label("OUT", 2)->text(), "         Pump");
    EXPECT_EQ(label("OUT", 1)->text(), "         OUTPUT 2");
    EXPECT_EQ(App().IONamesPending, 0);
}

TEST_F(DisplayNamesTest, RenamingAnInputAndCancelling)
{
    openDisplay();
    startRename("INx", 7);
    EXPECT_EQ(FindWidget<QLabel>("oldName")->text(), "INPUT 8");
    typeName("Door");
    // Cancel drops the typed text, and the label keeps its default caption.
    QTest::mouseClick(FindWidget<QPushButton>("btnCancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(label("INx", 7)->text(), "         INPUT 8");

    startRename("INx", 7);
    typeName("Door");
    QTest::mouseClick(FindWidget<QPushButton>("btnOK"), Qt::LeftButton);
    EXPECT_EQ(label("INx", 7)->text(), "         Door");
    EXPECT_EQ(Tools().IONames[7][IONameInput], "         Door");
    EXPECT_EQ(Tools().IONameIndex, 7);
}

TEST_F(DisplayNamesTest, InIOControlModeAnInputLabelDoesNothing)
{
    // The poll timer is stopped so that its queries can't mix with the traffic checked here.
    openDisplay()->displayTimer->stop();
    expectSent("EO 0\r\nEO 0\r\nOP ?\r\nOP 0\r\n");
    QTest::mouseClick(label("INx", 0), Qt::LeftButton);
    EXPECT_FALSE(renameDialog());
    expectReceived("");
}

TEST_F(DisplayNamesTest, TheEntryRefusesDoubleQuotesAndTakesTwentyCharacters)
{
    openDisplay();
    startRename("OUT", 0);
    typeName("A\"B");
    // The quote is left out and typing goes on behind it. Names stand between double quotes in the
    // file, so one inside a name would end it early.
    EXPECT_EQ(FindWidget<QLineEdit>("ioName")->text(), "AB");
    typeName("abcdefghijklmnopqrstuvwxyz");
    QTest::mouseClick(FindWidget<QPushButton>("btnOK"), Qt::LeftButton);
    EXPECT_EQ(label("OUT", 0)->text(), "         abcdefghijklmnopqrst");
    // The first 20 of the 26 letters, a to t, plus the nine leading blanks give 29.
    EXPECT_EQ(label("OUT", 0)->text().size(), 29);
}

TEST_F(DisplayNamesTest, ChangeModeStopsThePollAndActivationStartsItAgain)
{
    frmDisplay* display = openDisplay();
    choose("optName");
    EXPECT_FALSE(display->displayTimer->isActive());
    choose("Option1");
    EXPECT_TRUE(display->displayTimer->isActive());

    // The poll is stopped again here, so its restart below can only come from the window being
    // activated. The option stays chosen all the while.
    choose("optName");
    activateOther();
    activate(display);
    EXPECT_TRUE(waitFor([display] { return display->displayTimer->isActive(); }));
    EXPECT_TRUE(FindWidget<QRadioButton>("optName")->isChecked());
}

TEST_F(DisplayNamesTest, AShortNamesFileGivesTheNamesItHoldsAndIsReadOncePerRun)
{
    // Three lines are the first input, the first output and the second input. The labels after
    // them keep their defaults, and the short file causes no message.
    writeNamesFile("\"         Start\"\r\n\"         Lamp\"\r\n\"         Stop\"\r\n");
    frmDisplay* display = openDisplay();
    EXPECT_EQ(label("INx", 0)->text(), "         Start");
    EXPECT_EQ(label("OUT", 0)->text(), "         Lamp");
    EXPECT_EQ(label("INx", 1)->text(), "         Stop");
    EXPECT_EQ(label("OUT", 1)->text(), "         OUTPUT 2");
    EXPECT_TRUE(messages.shown().isEmpty());

    closeWindow(display);
    // Written after the close, which writes the file itself and would replace this text. The next
    // opening still shows "Start" because the names were already read in this run.
    writeNamesFile("\"         Other\"\r\n");
    openDisplay();
    EXPECT_EQ(label("INx", 0)->text(), "         Start");
}

TEST_F(DisplayNamesTest, NamesWithControlCharactersShowTheDefaultsAndAreWrittenBackAsSuch)
{
    // The second name has a line break inside its quotes and the third a control character. The
    // broken name still counts as one entry, so the third goes to the second input and not to a
    // later label.
    writeNamesFile("\"         Start\"\r\n\"         La\r\nmp\"\r\n\"         St\x11op\"\r\n");
    frmDisplay* display = openDisplay();
    EXPECT_EQ(label("INx", 0)->text(), "         Start");
    EXPECT_EQ(label("OUT", 0)->text(), "         OUTPUT 1");
    EXPECT_EQ(label("INx", 1)->text(), "         INPUT 2");

    closeWindow(display);
    const QByteArrayList lines = namesFileLines();
    ASSERT_EQ(lines.size(), 16);
    // Just the first name survives. The two refused ones are written as empty strings, like names
    // that were never given.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(lines[i], i == 0 ? "\"         Start\"\r" : "\"\"\r") << i;
}

TEST_F(DisplayNamesTest, ANamesFileThatCannotBeWrittenIsReported)
{
    // A folder is made under the file's own name, so opening it for writing must fail.
    ASSERT_TRUE(QDir().mkpath(IONamesFilePath()));
    frmDisplay* display = openDisplay();
    closeWindow(display);
    // One message in all: reading the names at opening stayed silent, and the failed write at
    // closing is what gets reported.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.texts().front().contains("KESTRVXL.TXT"));
}

TEST_F(DisplayNamesTest, ClosingTheDisplayClosesAnOpenRename)
{
    frmDisplay* display = openDisplay();
    startRename("OUT", 4);
    ASSERT_TRUE(renameDialog());
    // The display is closed while the dialog still belongs to a pending rename. Both must go, and
    // Loaded() must no longer return the closed form.
    closeWindow(display);
    EXPECT_FALSE(renameDialog());
    EXPECT_EQ(frmDisplay::Loaded(), nullptr);
}

// Closing the dialog gives the display back the activation, which starts its
// poll even though "Change I/O Name" stays chosen.
TEST_F(DisplayNamesTest, TheDisplayIsActivatedAgainWhenTheDialogCloses)
{
    frmDisplay* display = openDisplay();
    startRename("INx", 1);
    ASSERT_TRUE(renameDialog());
    // Waits until the dialog is the active form, so that the later return to the display is a real
    // change of activation.
    ASSERT_TRUE(waitFor([] { return App().ActiveFormName == "frmIOname"; }));
    // The poll is off at this point, which makes its restart after OK visible.
    EXPECT_FALSE(display->displayTimer->isActive());
    QTest::mouseClick(FindWidget<QPushButton>("btnOK"), Qt::LeftButton);
    EXPECT_TRUE(waitFor([display] { return display->displayTimer->isActive(); }));
    EXPECT_EQ(App().ActiveFormName, "frmDisplay");
    EXPECT_TRUE(FindWidget<QRadioButton>("optName")->isChecked());
}
