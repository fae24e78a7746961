// The print and clear-screen dialogs on the program window: DONE's row and
// code, the item buffer with UNDO, the box checks, the port checks and
// reopening.
#include "support/window/DialogTest.h"

#include "core/state/AppState.h"
#include "instructions/flow/dialogs/frmProgFlowClrScrn.h"
#include "instructions/flow/dialogs/frmProgFlowMG.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// The tests go through the palette and the dialog's own buttons, then compare the row, its record
// and the shown code. The lookups give null once a dialog has closed, which is how the tests see
// that DONE went through.
class PrintDialog : public DialogTest {
protected:
    frmProgFlowMG* print() const { return FindWidget<frmProgFlowMG>("frmProgFlowMG"); }
    frmProgFlowClrScrn* clear() const { return FindWidget<frmProgFlowClrScrn>("frmProgFlowClrScrn"); }
    void start()
    {
        // Gives every test an empty main section, so the first new row is at index 1 and the next
        // at 2.
        openProgram(4);
        setRows({Row::MainHeader, Row::MainEnd});
    }
    QString listing() const { return control<QPlainTextEdit>(print(), "txtPrint")->toPlainText(); }
};

}  // namespace

TEST_F(PrintDialog, DoneWritesTheRowAndItsCode)
{
    start();
    WindowTest::choosePalette(4, " Print");
    frmProgFlowMG* d = print();
    ASSERT_NE(d, nullptr);
    click(d, "optMsg(1)");
    type(d, "txtName(0)", "pos");
    control<QLineEdit>(d, "txtFormat(0)")->setText("8.2");
    // DONE asks its question while it runs, so the answer has to be set before the click. No adds
    // {N} to the row and the code; Yes leaves it out.
    messages.answer(MsgResult::No);
    // ADD was never clicked: DONE takes the item still standing in the boxes.
    click(d, "btnDone");
    settle();
    EXPECT_EQ(print(), nullptr);
    EXPECT_EQ(rows().value(1), "#PRINT POS{F8.2} {N}.");
    EXPECT_EQ(recordAt(1).CmdText, "%MG POS{F8.2} {N}\r\n");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, "Add carriage return line feed to PRINT statement?");
    EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::None);

    WindowTest::choosePalette(4, " Print");
    d = print();
    type(d, "txtPrompt", "F1 FAULT");
    // ADD moves the text into the item buffer, so a second item of another kind can follow and
    // both end up in one statement.
    click(d, "btnAdd");
    click(d, "optMsg(3)");
    type(d, "asciiCode", "7");
    click(d, "btnAdd");
    messages.answer(MsgResult::Yes);
    click(d, "btnDone");
    settle();
    // The row shows text items in braces, without the quotes the code needs. The rebuild therefore
    // has to tell the text {F1 FAULT} from the character code {^7} by what the braces hold.
    EXPECT_EQ(rows().value(2), "#PRINT {F1 FAULT}, {^7}.");
    EXPECT_EQ(shownCode(), "MG \"F1 FAULT\", {^7}");
    // The rebuild makes the code from the row again and joins the items with a bare comma, where
    // the code shown after DONE has a space behind it.
    window->model().seleEdit();
    EXPECT_EQ(recordAt(2).CmdText, "%MG \"F1 FAULT\",{^7}\r\n");

    const QStringList before = rows();
    reopen(2);
    ASSERT_NE(print(), nullptr);
    EXPECT_EQ(listing(), "PRINT \"F1 FAULT\", {^7}");
    // The port cannot be changed while the buffer holds items, and reopening a row fills the
    // buffer.
    EXPECT_FALSE(control<QGroupBox>(print(), "Frame2")->isEnabled());
    // The question is asked again for a reopened row, and its answer decides the ending anew. To
    // get the same row back the test says Yes for row 2 and No for row 1, which ends in {N}.
    messages.answer(MsgResult::Yes);
    click(print(), "btnDone");
    settle();
    EXPECT_EQ(rows(), before);
    messages.answer(MsgResult::No);
    reopen(1);
    click(print(), "btnDone");
    settle();
    EXPECT_EQ(rows(), before);
}

TEST_F(PrintDialog, ItemBufferAndBoxChecks)
{
    start();
    WindowTest::choosePalette(4, " Print");
    frmProgFlowMG* d = print();
    ASSERT_NE(d, nullptr);
    auto* port = control<QGroupBox>(d, "Frame2");
    // The second text contains a comma and a space, the same characters that separate items in the
    // listing. UNDO has to remove whole items and must not split this one.
    for (const char* text : {"A", "B, C", "D"}) {
        control<QLineEdit>(d, "txtPrompt")->setText(text);
        click(d, "btnAdd");
    }
    EXPECT_EQ(listing(), "PRINT \"A\", \"B, C\", \"D\"");
    EXPECT_FALSE(port->isEnabled());
    click(d, "btnUndo");
    EXPECT_EQ(listing(), "PRINT \"A\", \"B, C\"");
    // Three clicks for the two items left: the last one finds the buffer empty and must do
    // nothing. The port is usable again once no item is left.
    click(d, "btnUndo");
    click(d, "btnUndo");
    click(d, "btnUndo");
    EXPECT_EQ(listing(), "PRINT ");
    EXPECT_TRUE(port->isEnabled());

    struct Typed {
        const char* box;
        const char* keys;
        const char* kept;
        const char* message;
    };
    // The box is compared after typing, together with the first message if there is one. 256
    // empties the whole box, while 12A loses just the A without a word. In n$a[1]x the $ and the x
    // behind the bracket are dropped, leaving NA[1].
    const Typed typed[] = {
        {"asciiCode", "256", "", "Please specify ASCII value 0 - 255 !!!"},
        {"asciiCode", "12A", "12", nullptr},
        {"txtPrompt", "say \"hi", "SAY HI", "Quote sign (\") is reserved for system !!!"},
        {"txtPrompt", "a{b}", "AB", "Brace sign ({ or }) is reserved for system !!!"},
        {"txtPrompt", "a~b\\c", "ABC", nullptr},
        {"txtName(1)", "n$a[1]x", "NA[1]", nullptr},
    };
    click(d, "optMsg(2)");
    for (const Typed& t : typed) {
        messages.clear();
        auto* box = control<QLineEdit>(d, t.box);
        // Enabled by hand because the rows go through boxes of several options while one option
        // stays chosen.
        box->setEnabled(true);
        box->clear();
        type(d, t.box, t.keys);
        EXPECT_EQ(box->text(), t.kept) << t.keys;
        // A row without a message expects an empty string, which is also what value(0) gives for
        // an empty list.
        EXPECT_EQ(messages.texts().value(0), t.message ? QString::fromUtf8(t.message) : QString()) << t.keys;
    }

    struct Refused {
        const char* option;
        const char* empty;
        const char* message;
    };
    const Refused refused[] = {
        {"optMsg(1)", "txtName(0)", "Please specify variable name !!!"},
        {"optMsg(2)", "txtFormat(1)", "Please specify format !!!"},
        {"optMsg(3)", "asciiCode", "Please specify ASCII value 0 - 255 !!!"},
    };
    // The formatted item needs a name as well as a format. With the name filled in, the refusal
    // can come from the missing format alone.
    control<QLineEdit>(d, "txtName(1)")->setText("S");
    for (const Refused& r : refused) {
        messages.clear();
        click(d, r.option);
        control<QLineEdit>(d, r.empty)->clear();
        click(d, "btnAdd");
        EXPECT_EQ(messages.texts(), QStringList({r.message}));
        // A refused ADD puts nothing into the buffer.
        EXPECT_EQ(listing(), "PRINT ");
    }
}

TEST_F(PrintDialog, AuxiliaryPortAsksForItsConfiguration)
{
    start();
    WindowTest::choosePalette(4, " Print");
    // No row of this program configures the port, so choosing it brings the reminder. The choice
    // still stands, as the {P2} in the code below shows.
    click(print(), "comPort(1)");
    EXPECT_EQ(messages.shown().value(0).title, "Print - Message");
    EXPECT_TRUE(messages.texts().value(0).startsWith("Please make sure auxiliary communication port is configured"));
    type(print(), "txtPrompt", "hello");
    messages.answer(MsgResult::No);
    click(print(), "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#PRINT {Aux. Port} {HELLO} {N}.");
    EXPECT_EQ(recordAt(1).CmdText, "%MG {P2} \"HELLO\" {N}\r\n");

    // A row that configures port 2 is enough to silence the reminder; its further text does not
    // matter here.
    setRows({Row::MainHeader, "#Configure Port 2 ...", Row::MainEnd});
    messages.clear();
    WindowTest::choosePalette(4, " Print");
    click(print(), "comPort(1)");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(PrintDialog, ClearScreen)
{
    start();
    WindowTest::choosePalette(4, " Clear Screen");
    frmProgFlowClrScrn* d = clear();
    ASSERT_NE(d, nullptr);
    click(d, "optMsg(1)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Clear Pendra Screen.");
    EXPECT_EQ(recordAt(1).CmdText, "%MG {^27},{^69} {N}\r\n");

    WindowTest::choosePalette(4, " Clear Screen");
    d = clear();
    // The auxiliary port rules out the first screen choice, so that option is locked and the
    // second one is selected.
    click(d, "comPort(1)");
    EXPECT_EQ(messages.shown().value(0).title, "Clear Screen - Message");
    EXPECT_FALSE(control<QRadioButton>(d, "optMsg(0)")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "optMsg(1)")->isChecked());
    click(d, "comPort(0)");
    EXPECT_TRUE(control<QRadioButton>(d, "optMsg(0)")->isEnabled());
    // Going back to the main port unlocks the first option but does not select it again.
    EXPECT_TRUE(control<QRadioButton>(d, "optMsg(1)")->isChecked());
    // Closed without DONE, so the next check starts from the row written earlier.
    d->close();
    settle();

    const QStringList before = rows();
    reopen(1);
    ASSERT_NE(clear(), nullptr);
    EXPECT_TRUE(control<QRadioButton>(clear(), "optMsg(1)")->isChecked());
    click(clear(), "btnDone");
    settle();
    EXPECT_EQ(rows(), before);
    // View Code shows the row's code without leaving the dialog open.
    viewCode(1);
    settle();
    EXPECT_EQ(clear(), nullptr);
    EXPECT_EQ(shownCode(), "MG {^27},{^69} {N}");
}
