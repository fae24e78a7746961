// The two-letter source dialog on the program window: the live check, the
// catalogue display, ADD and DONE in both sections, reopening, View Code and
// the closes.
#include "support/window/DialogTest.h"

#include "catalogue/dialogs/frmProg2Let.h"
#include "core/state/AppState.h"
#include "program/editor/ListEditing.h"
#include "program/editor/PaletteList.h"
#include "program/model/ProgramModel.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the source dialog through the real program window with clicks and keys, then compares the
// program's rows with the records rebuilt from them. A test opens the dialog from the palette, by
// reopening a row or by a view of code, enters lines and adds them, and closes it with DONE or the
// close box. The program state is shared with the window, so some tests set its mode flags by hand
// first. After a close, settle() comes before the dialog, rows or records are looked at.
const QString Title = QStringLiteral("#VXL Source Code.");
const QString IncorrectCode = QStringLiteral("Compile Error! Incorrect Code!");

// Its accessors find each control again at every call, so they stay right when a dialog has closed
// and another opened. Those that reach into the dialog need one to be open.
class SourceDialog : public DialogTest {
protected:
    // Gives null when no dialog is open, which the tests use to see that one has closed or was
    // refused.
    frmProg2Let* dialog() const { return FindWidget<frmProg2Let>("frmProg2Let"); }
    frmProg2Let* openDialog(const QStringList& program = {})
    {
        openProgram(2);
        // Without rows from the caller the program stays as openProgram leaves it. Rows must be in
        // place before the click, as the dialog opens on them.
        if (!program.isEmpty())
            setRows(program);
        auto* groups = window->findChild<PaletteList*>("group");
        // The click goes to the viewport, because an item view takes its mouse events there and
        // visualItemRect() counts in viewport coordinates.
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          groups->visualItemRect(groups->item(0)).center());
        return dialog();
    }
    QLineEdit* codeBox() const { return control<QLineEdit>(dialog(), "txtEQ"); }
    QListWidget* list() const { return control<QListWidget>(dialog(), "Cmdlis"); }
    QString box(const QString& name) const { return control<QPlainTextEdit>(dialog(), name)->toPlainText(); }
    QColor codeColour() const { return codeBox()->palette().color(QPalette::Text); }
    void clickEntry(int row)
    {
        QListWidget* l = list();
        // An entry scrolled out of view has its rectangle outside the viewport, and the click
        // would miss it.
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(row)).center());
    }
    void enterLine(const QString& line)
    {
        // The box keeps its text after ADD, so it is cleared first; otherwise the new line would
        // be typed onto the old one. The line then arrives key by key, and each key is checked.
        codeBox()->clear();
        type(dialog(), "txtEQ", line);
    }
    bool enabled(const QString& name) const { return control<QWidget>(dialog(), name)->isEnabled(); }
    bool visible(const QString& name) const { return control<QWidget>(dialog(), name)->isVisible(); }
};

}  // namespace

TEST_F(SourceDialog, ThePaletteGroupOpensTheDialogWithTheWholeCatalogue)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Shown and given the focus, the list holds a current row, which is no choice.
    settle();
    EXPECT_EQ(d->windowTitle(), "2 - Letter Source Code");
    ASSERT_EQ(list()->count(), 138);
    EXPECT_EQ(list()->item(34)->text(), "DV - Dual Velocity (Dual Loop)");
    // The selection shows a choice, not the current row, which the list may have merely from
    // getting the focus.
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_TRUE(visible("btnAdd"));
    EXPECT_TRUE(visible("btnCancel"));
    EXPECT_FALSE(visible("btnDone"));
    EXPECT_TRUE(control<QRadioButton>(d, "btnLoc(1)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "OptHelp(0)")->isChecked());
    EXPECT_EQ(control<QGroupBox>(d, "Frame1")->title(), "Description");
    EXPECT_EQ(codeBox()->text(), "");
    EXPECT_EQ(box("TexExam"), "");
    EXPECT_EQ(box("TextArgmet"), "");
    // 138 equals the number of entries, one past the last index, and stands for no choice.
    EXPECT_EQ(d->catalogueIndex(), 138);
    EXPECT_EQ(App().ActiveFormName, "frmProg2Let");
    EXPECT_TRUE(messages.shown().isEmpty());

    // A click on the first entry chooses it, current row or not.
    clickEntry(0);
    EXPECT_EQ(codeBox()->text(), "AB");
    EXPECT_EQ(d->catalogueIndex(), 0);
    EXPECT_FALSE(box("TexExam").isEmpty());
}

TEST_F(SourceDialog, AClickShowsTheEntryAndWritesItsCodeWithoutALookup)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Entry 34 is DV; the click sets the code, the list row and the catalogue index together.
    clickEntry(34);
    EXPECT_EQ(codeBox()->text(), "DV");
    EXPECT_EQ(codeColour(), QColor(Qt::black));
    EXPECT_EQ(list()->currentRow(), 34);
    EXPECT_EQ(d->catalogueIndex(), 34);
    // The catalogue ends its lines with CR LF, but the text box gives them back with a plain line
    // feed.
    EXPECT_TRUE(box("TextArgmet").startsWith("ARGUMENTS: DV x,y,z,w\n"));
    const QString description = box("TexExam");
    EXPECT_TRUE(description.startsWith("     The DV command"));
    EXPECT_TRUE(messages.shown().isEmpty());

    // Kept to show that the option changes only the description box, not the arguments or the
    // code.
    const QString arguments = box("TextArgmet");
    click(d, "OptHelp(1)");
    EXPECT_EQ(control<QGroupBox>(d, "Frame1")->title(), "Example");
    EXPECT_TRUE(box("TexExam").startsWith("DV 1,1,1,1"));
    EXPECT_EQ(box("TextArgmet"), arguments);
    EXPECT_EQ(codeBox()->text(), "DV");

    // After Enter the box stays empty for what is typed, but a click's code stays.
    type(d, "txtEQ", "\r");
    EXPECT_EQ(codeBox()->text(), "");
    // The code comes from the click and not from typing, so the state that Enter leaves behind
    // must not swallow it.
    clickEntry(20);
    EXPECT_EQ(codeBox()->text(), "CE");
    EXPECT_EQ(list()->currentRow(), 20);
}

TEST_F(SourceDialog, TypingChecksTheCodeAtEveryChange)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    // The first letter alone has no key, so the lookup happens at the second, after the change to
    // upper case, and moves the list to CE at 20.
    type(d, "txtEQ", "ce");
    EXPECT_EQ(codeBox()->text(), "CE");
    EXPECT_EQ(list()->currentRow(), 20);
    // A code found by typing takes the button text colour of the dialog, whereas a clicked entry
    // is written in black.
    EXPECT_EQ(codeColour(), d->palette().color(QPalette::ButtonText));
    EXPECT_TRUE(messages.shown().isEmpty());

    enterLine("GF");
    // One message for two keys: "G" is too short to be checked, and "GF" has no entry.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, IncorrectCode);
    EXPECT_EQ(messages.shown().at(0).title, "2 Letter Code Message");
    EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Exclamation);
    EXPECT_EQ(codeColour(), QColor(255, 0, 0));
    // A failed lookup leaves the list where it was, on CE.
    EXPECT_EQ(list()->currentRow(), 20);

    messages.clear();
    // These lines start with no known command, but an assignment, a '#' or a ':' is let through at
    // every key.
    enterLine("V=_TPX");
    EXPECT_TRUE(messages.shown().isEmpty());
    enterLine("#LOOP");
    enterLine(":TP");
    EXPECT_TRUE(messages.shown().isEmpty());

    codeBox()->clear();
    // The backslash is refused, as the record's code uses it to start each row.
    type(d, "txtEQ", "\\");
    EXPECT_EQ(codeBox()->text(), "");
}

TEST_F(SourceDialog, PastedTextIsUpperCasedInOneChange)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Pasting brings the whole line in one change instead of one for each key, so upper case and
    // lookup must handle it at once.
    QGuiApplication::clipboard()->setText("jg 500");
    codeBox()->setFocus();
    codeBox()->paste();
    EXPECT_EQ(codeBox()->text(), "JG 500");
    EXPECT_EQ(list()->currentRow(), 63);
    EXPECT_TRUE(messages.shown().isEmpty());
    // One backslash makes the whole paste fail: nothing of "SP 1" is added to the box.
    QGuiApplication::clipboard()->setText("SP 1\\");
    codeBox()->paste();
    EXPECT_EQ(codeBox()->text(), "JG 500");
}

TEST_F(SourceDialog, AddAndDoneInTheMainProgram)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    enterLine("JG 1000");
    click(d, "btnAdd");
    // The first ADD replaces the cancel button with DONE and locks the choice of section, since
    // the rows of one statement must stay together.
    EXPECT_TRUE(visible("btnDone"));
    EXPECT_FALSE(visible("btnCancel"));
    EXPECT_FALSE(enabled("btnLoc(0)"));
    EXPECT_FALSE(enabled("btnLoc(1)"));
    enterLine("X=1.5");
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    const QStringList r = rows();
    const int title = int(r.indexOf(Title));
    // indexOf gives -1 when the title is absent, and the row and record lookups below need a real
    // index.
    ASSERT_GE(title, 0);
    // Everything from the title to the end is compared, which shows that the rows went in just
    // above the closing row.
    EXPECT_EQ(r.mid(title), (QStringList{Title, "   ~JG 1000", "   ~X=1.5", Row::MainEnd}));
    const ProgStatement& record = recordAt(title);
    EXPECT_EQ(record.InstType, 501);
    EXPECT_EQ(record.NumLines, 3);
    EXPECT_EQ(record.Layer, 0);
    EXPECT_EQ(record.CmdText, "%\\JG 1000\r\n\\X=1.5\r\n");
    EXPECT_EQ(Prog().LastMultiLineForm, "");
}

TEST_F(SourceDialog, AddDropsAFinalPointAndCutsTheCodeAtRem)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Four kinds of line: a final point, REM inside a word, REM inside quotes, and a true remark.
    for (const char* line : {"SP 500.", "MG PREMIUM", "MG \"USE REM\"", "JP #A REM AGAIN"}) {
        enterLine(QString::fromLatin1(line));
        click(d, "btnAdd");
    }
    // ADD leaves the line in the box, remark included; only the code in the record is cut at REM.
    EXPECT_EQ(codeBox()->text(), "JP #A REM AGAIN");
    click(d, "btnDone");
    settle();
    const QStringList r = rows();
    const int title = int(r.indexOf(Title));
    ASSERT_GE(title, 0);
    EXPECT_EQ(r.at(title + 1), "   ~SP 500");
    EXPECT_EQ(recordAt(title).CmdText, "%\\SP 500\r\n\\MG PREMIUM\r\n\\MG \"USE REM\"\r\n\\JP #A\r\n");
}

// A line typed after blanks gives a row that reopens: ADD removes the leading
// blanks only, and a line of blanks alone adds nothing.
TEST_F(SourceDialog, AddRemovesTheLeadingBlanksSoThatTheRowReopens)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Counted beforehand, so the test shows that a line of blanks changes nothing whatever the
    // list held at opening.
    const int listed = control<QListWidget>(d, "myList")->count();
    enterLine(QStringLiteral("   "));
    click(d, "btnAdd");
    EXPECT_EQ(control<QListWidget>(d, "myList")->count(), listed);
    enterLine(QStringLiteral(" BG X"));
    click(d, "btnAdd");
    // The two blanks inside the quotes must survive, while the two in front and the final point
    // go.
    enterLine(QStringLiteral("  MG \"A  B\"."));
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    const int title = int(rows().indexOf(Title));
    ASSERT_GE(title, 0);
    EXPECT_EQ(rows().mid(title + 1, 2), (QStringList{"   ~BG X", "   ~MG \"A  B\""}));
    EXPECT_EQ(recordAt(title).CmdText, "%\\BG X\r\n\\MG \"A  B\"\r\n");
    // The row after the title is "   ~BG X", and reopening it must bring back just the typed part.
    reopen(title + 1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(codeBox()->text(), "BG X");
}

TEST_F(SourceDialog, ConfigurationRowsGoAboveTheEmptyRowBeforeTheMainProgram)
{
    // The section already has a statement in row 1 and ends at the empty row 2. The new title
    // takes index 2 and its row 3, which pushes the empty row to 4 and keeps it as the divider.
    const QStringList program{"---------- Configuration ----------", "#/ A.", "", Row::MainHeader, Row::MainEnd};
    frmProg2Let* d = openDialog(program);
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(0)");
    enterLine("SP 500");
    click(d, "btnAdd");
    EXPECT_FALSE(enabled("btnLoc(0)"));
    EXPECT_FALSE(enabled("btnLoc(1)"));
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{"---------- Configuration ----------", "#/ A.", Title,
                                   "   ~SP 500 Configuration.", "", Row::MainHeader, Row::MainEnd}));
    // Index 2 is the new title's row. Its record has layer -1 and a text without the configuration
    // ending.
    const ProgStatement& record = recordAt(2);
    EXPECT_EQ(record.InstType, 501);
    EXPECT_EQ(record.Layer, -1);
    EXPECT_EQ(record.StmtText, "#VXL Source Code.~SP 500");
    EXPECT_EQ(record.CmdText, "%\\SP 500\r\n");
}

TEST_F(SourceDialog, ConfigurationRowsOpenTheSectionOfAProgramWithoutOne)
{
    // There is no configuration section here, so the first ADD must create its header and the
    // empty row that closes it; the second row then joins the same statement.
    frmProg2Let* d = openDialog({Row::MainHeader, Row::MainEnd});
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(0)");
    enterLine("SP 500");
    click(d, "btnAdd");
    enterLine("BG X");
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{"---------- Configuration ----------", Title, "   ~SP 500 Configuration.",
                                   "   ~BG X Configuration.", "", Row::MainHeader, Row::MainEnd}));
}

TEST_F(SourceDialog, ReopenModifyInsertAndViewCodeOfADetailRow)
{
    const QStringList program{Row::MainHeader, Title, "   ~JG 1000", "   ~X=1.5", Row::MainEnd};
    openProgram(2);
    setRows(program);
    // Row 2 is a detail row, so its line and catalogue entry are loaded and the section is fixed
    // from the start.
    reopen(2);
    frmProg2Let* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "2 - Letter Source Code - Modify");
    EXPECT_EQ(codeBox()->text(), "JG 1000");
    EXPECT_EQ(list()->currentRow(), 63);
    EXPECT_FALSE(enabled("btnLoc(0)"));
    EXPECT_FALSE(enabled("btnLoc(1)"));
    // Modifying concerns one existing row, so there is no ADD and DONE alone writes the line.
    EXPECT_FALSE(visible("btnAdd"));
    EXPECT_EQ(text(d, "btnDone"), "DONE");
    enterLine("JG 2000");
    click(d, "btnDone");
    settle();
    // Only the reopened row changes; its neighbour and the number of rows stay the same.
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, Title, "   ~JG 2000", "   ~X=1.5", Row::MainEnd}));
    EXPECT_EQ(Prog().ModifyMode, 0);

    messages.clear();
    // The title row holds no line of its own to edit, so a message comes up instead of the dialog.
    reopen(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"The selected program statement cannot be modified!"});

    messages.clear();
    // The selection, the list index and the selected row in the state are all set to 3, so that
    // they agree when the insert command runs. The new row goes in above "   ~X=1.5".
    window->list().clearSelection();
    window->list().setSelected(3, true);
    window->list().setListIndex(3);
    Prog().SelectedRow = 3;
    window->editing().MenuInsert_Click();
    ASSERT_NE(dialog(), nullptr);
    enterLine("SP 500");
    click(dialog(), "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, Title, "   ~JG 2000", "   ~SP 500", "   ~X=1.5", Row::MainEnd}));

    // Viewing code must not alter the program, so the rows are kept for comparison; only the code
    // of the one detail row is shown.
    const QStringList before = rows();
    viewCode(2);
    settle();
    EXPECT_EQ(shownCode(), "JG 2000");
    EXPECT_EQ(rows(), before);
}

TEST_F(SourceDialog, ViewCodeOfAnotherStatementOpensTheCatalogueAtItsCommand)
{
    openProgram(2);
    // The modes are set by hand as they stand during a view of code, with -1 for on and 0 for off.
    ProgramState& s = Prog();
    s.ViewCodeMode = -1;
    s.ViewLineCodeMode = -1;
    s.ModifyMode = -1;
    // The dialog is to find its entry from the start of this code: DV, at index 34.
    QString code = QStringLiteral("%DV 1,0\r\n");
    qint16 lines = 1;
    window->model().viewOneModCode(code, lines, -1);
    frmProg2Let* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(list()->currentRow(), 34);
    // Here the dialog serves as a catalogue only, so nothing can be added to the program.
    EXPECT_FALSE(enabled("btnAdd"));
    EXPECT_FALSE(enabled("btnDone"));
    // The code to look up is emptied once used, so a later opening does not jump to it again.
    EXPECT_EQ(s.LookupCode, "");
    EXPECT_TRUE(messages.shown().isEmpty());
    s.ViewCodeMode = 0;
    d->close();
    settle();
    // Closing the catalogue leaves the modify mode that was on before it opened.
    EXPECT_EQ(s.ModifyMode, -1);

    // The palette reloads a dialog that stands as a catalogue in its own layout.
    s.ModifyMode = 0;
    s.ViewLineCodeMode = -1;
    s.ViewCodeMode = -1;
    // Both variables are set again, so the second call does not depend on what the first left in
    // them.
    code = QStringLiteral("%DV 1,0\r\n");
    lines = 1;
    window->model().viewOneModCode(code, lines, -1);
    // The view is over but its dialog still stands open, and the palette click must turn it into
    // the normal one, with ADD enabled and no entry chosen.
    s.ViewCodeMode = 0;
    auto* groups = window->findChild<PaletteList*>("group");
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                      groups->visualItemRect(groups->item(0)).center());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(enabled("btnAdd"));
    EXPECT_TRUE(list()->selectedItems().isEmpty());
}

TEST_F(SourceDialog, TheCloseBoxAfterAddsLeavesRecordsThatMatchTheRows)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    enterLine("JG 1000");
    click(d, "btnAdd");
    // Closed without DONE: the row already added stays in the program, and its record must still
    // be rebuilt to match.
    d->close();
    settle();
    const QStringList r = rows();
    const int title = int(r.indexOf(Title));
    ASSERT_GE(title, 0);
    EXPECT_EQ(recordAt(title).InstType, 501);
    EXPECT_EQ(recordAt(title).CmdText, "%\\JG 1000\r\n");
    EXPECT_EQ(Prog().LastMultiLineForm, "");

    // The same rows are loaded again, so the new statement comes beside the old one and the title
    // is found twice.
    frmProg2Let* next = openDialog(r);
    ASSERT_NE(next, nullptr);
    enterLine("BG X");
    click(next, "btnAdd");
    click(next, "btnDone");
    settle();
    EXPECT_EQ(rows().count(Title), 2);
}

TEST_F(SourceDialog, OperandsEntriesWithoutExampleAndAnOptionBeforeAnyChoice)
{
    frmProg2Let* d = openDialog();
    ASSERT_NE(d, nullptr);
    settle();
    // With no entry chosen, switching to the example must leave all boxes empty and the index at
    // 138.
    click(d, "OptHelp(1)");
    EXPECT_EQ(d->catalogueIndex(), 138);
    EXPECT_EQ(box("TexExam"), "");
    EXPECT_EQ(box("TextArgmet"), "");
    EXPECT_EQ(codeBox()->text(), "");

    // The example option is still on and entry 15 has none, so the upper text is empty while the
    // arguments show.
    clickEntry(15);
    EXPECT_EQ(box("TexExam"), "");
    EXPECT_EQ(box("TextArgmet"), "ARGUMENTS: None\n");

    // Entry 113 is TIME, but only two letters go into the box. The list stays at 113, which shows
    // that a click does no lookup, as "TI" would lead to 112.
    clickEntry(113);
    EXPECT_EQ(codeBox()->text(), "TI");
    EXPECT_EQ(list()->currentRow(), 113);

    // The two letters of _LF are no code in the catalogue, yet a click brings up no message.
    clickEntry(72);
    EXPECT_EQ(codeBox()->text(), "_L");
    EXPECT_EQ(box("TexExam"), "MG _LF X     REM Display the status of the X axis forward limit switch\n");
    // The title of the frame changes, but the text stays the example, since this entry has no
    // description.
    click(d, "OptHelp(0)");
    EXPECT_EQ(control<QGroupBox>(d, "Frame1")->title(), "Description");
    EXPECT_EQ(box("TexExam"), "MG _LF X     REM Display the status of the X axis forward limit switch\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SourceDialog, ARefusedRowStaysInTheDialogsListOnly)
{
    const QStringList program{"---------- Configuration ----------", "#/ A.", "", Row::MainHeader, Row::MainEnd};
    frmProg2Let* d = openDialog(program);
    ASSERT_NE(d, nullptr);
    // The insert state is set by hand to row 1, inside the configuration section, while the dialog
    // is still set to the main program; the added row is therefore refused there.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    enterLine("JG 1000");
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList{"This module cannot be inserted to configuration!"});
    EXPECT_EQ(rows(), program);
    // The dialog's own list has taken the line although the program has not, so the two differ
    // after a refusal.
    auto* own = control<QListWidget>(d, "myList");
    ASSERT_EQ(own->count(), 2);
    EXPECT_EQ(own->item(1)->text(), "   ~JG 1000");
    // The buttons change as they do after an accepted ADD.
    EXPECT_TRUE(visible("btnDone"));
    EXPECT_FALSE(enabled("btnLoc(0)"));
}
