// The editor window offline: its files, its edit commands and its keys.
#include "TextEditorFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"
#include "program/find/frmProgFind.h"
#include "program/texteditor/EditorPrinting.h"
#include "program/texteditor/frmEditor.h"
#include "support/FindWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

namespace {

// Opens the editor from the toolbar without a controller. Messages and file dialogs are scripted:
// a test queues answers and paths in advance, and a dialog without a queued path counts as
// cancelled. The number of filters the chooser has recorded tells how often a dialog came up.
class EditorWindowTest : public TextEditorTest {
protected:
    frmEditor* open()
    {
        editor = openFromToolbar();
        return editor;
    }
    // Selects from start to end with the caret at end; equal values just place the caret.
    // Positions are those of the text box, where a line break is one character, although text()
    // returns it as two.
    void select(int start, int end)
    {
        QTextCursor cursor = editor->txtContent()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor->txtContent()->setTextCursor(cursor);
    }
    int caret() const { return editor->txtContent()->textCursor().position(); }

    frmEditor* editor = nullptr;
};

TEST_F(EditorWindowTest, AModuleFileGivesItsCodeAndName)
{
    ASSERT_TRUE(open());
    const QString module = file("A.MOD", ModuleFileBytes("/home/u/A.MOD", "SP 100\r\nBG X"));
    editor->load_mod_2_Edit(module);
    EXPECT_EQ(editor->text(), QString("SP 100\r\nBG X"));
    // The name field takes the file name without its folder and with the ending in small letters,
    // while the caption keeps the full path.
    EXPECT_EQ(editor->ModName()->text(), QString("A.mod"));
    EXPECT_EQ(editor->Label1()->text(), QString("Module File Name:"));
    EXPECT_EQ(editor->caption(), module);
    EXPECT_EQ(editor->EditorSaved(), -1);
    EXPECT_TRUE(messages.shown().isEmpty());

    const QString wrong = file("X.MOD", "\"X\"\r\n\"/home/u/X.MOD\"\r\n\"SP 1\"\r\n");
    editor->load_mod_2_Edit(wrong);
    // The same bad file is loaded twice to show that the message comes each time. Text, name and
    // caption must all stay those of the good module, since a failed load may not leave a mixture
    // of both.
    editor->load_mod_2_Edit(wrong);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].text, QString("Unreadable Teach Mode Program Module !!!"));
    EXPECT_EQ(messages.shown()[1].title, QString());
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Information);
    EXPECT_EQ(editor->text(), QString("SP 100\r\nBG X"));
    EXPECT_EQ(editor->ModName()->text(), QString("A.mod"));
    EXPECT_EQ(editor->caption(), module);

    // An empty file name is met with a request for one, not with the message about an unreadable
    // module.
    editor->load_mod_2_Edit(QString());
    EXPECT_EQ(messages.shown().last().text, QString("Please specify filename first!"));
    EXPECT_EQ(messages.shown().last().title, QString("File Editor Message"));
}

TEST_F(EditorWindowTest, SavingANameWithoutADotWritesAPrgFile)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(editor->caption(), QString("Load Code to program "));
    editor->setText("test\r\nbg x");
    // The caption doesn't name a file yet, so saving has to ask for one. The chosen name has no
    // dot and becomes TEST.PRG.
    chooser.saves << path("TEST");
    trigger("fileSave");
    EXPECT_EQ(chooser.saveFilters, QStringList{"Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf"});
    EXPECT_EQ(bytesOf(path("TEST.PRG")), QByteArray("TEST\r\nBG X\r\n"));
    EXPECT_EQ(editor->caption(), path("TEST.PRG"));
    EXPECT_EQ(editor->text(), QString("TEST\r\nBG X"));
    EXPECT_EQ(editor->EditorSaved(), -1);

    // The caption now holds the path of the saved file. The second save writes there directly, so
    // the count of save dialogs stays at 1.
    editor->setText("sp 2");
    trigger("fileSave");
    EXPECT_EQ(chooser.saveFilters.size(), 1);
    EXPECT_EQ(bytesOf(path("TEST.PRG")), QByteArray("SP 2\r\n"));
}

TEST_F(EditorWindowTest, ACodeFileWithAnOverlongLineIsNotTaken)
{
    ASSERT_TRUE(open());
    editor->setText("KEEP");
    // The middle line is 52,428,800 characters long. The lines around it are valid, and the file
    // must be refused as a whole instead of being taken in part.
    const QString code = file("long.PRG", "SP 1\r\n" + QByteArray(50 * 1024 * 1024, 'x') + "\r\nBG\r\n");
    chooser.opens << code;
    // No gives up the old text, so KEEP can only survive because the new file is read before the
    // text is replaced.
    messages.answer(MsgResult::No);
    trigger("fileOpen");
    EXPECT_EQ(messages.texts(), QStringList({"Save current file ?",
                                             "The file " + code + " cannot be read! The text is left as it was."}));
    EXPECT_EQ(messages.shown().last().title, QString("File Editor Message"));
    EXPECT_EQ(editor->text(), QString("KEEP"));
}

TEST_F(EditorWindowTest, ACodeFileReadsAndSavesLineForLine)
{
    ASSERT_TRUE(open());
    const QString code = file("three.PRG", "SP 1\r\nAC 2\r\nBG\r\n");
    chooser.opens << code;
    trigger("fileOpen");
    EXPECT_EQ(chooser.openFilters, QStringList{"Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf|All files(*.*)|*.*"});
    EXPECT_EQ(editor->text(), QString("SP 1\r\nAC 2\r\nBG"));
    EXPECT_EQ(editor->ModName()->text(), QString("three.prg"));
    EXPECT_EQ(editor->Label1()->text(), QString("PRG File Name:"));
    EXPECT_EQ(editor->caption(), code);
    // The caret goes to the end of the loaded text. The box's own text is used for the length: it
    // has 12 characters here, while text() would give 14 because of its two-character line ends.
    EXPECT_EQ(caret(), editor->txtContent()->toPlainText().size());

    // A text opened from a file is saved back to it without a dialog. The bytes match the
    // original, so the last line end, which the editor doesn't show, is written again exactly
    // once.
    trigger("fileSave");
    EXPECT_TRUE(chooser.saveFilters.isEmpty());
    EXPECT_EQ(bytesOf(code), QByteArray("SP 1\r\nAC 2\r\nBG\r\n"));
}

TEST_F(EditorWindowTest, SaveNeverWritesCodeOverAModuleFile)
{
    ASSERT_TRUE(open());
    const QByteArray moduleBytes = ModuleFileBytes("/home/u/A.MOD", "SP 100");
    const QString module = file("A.MOD", moduleBytes);
    editor->load_mod_2_Edit(module);
    // The caption names the module file, but the editor's text is only the code inside it. Saving
    // therefore asks for another file, and with that dialog cancelled the module keeps its bytes.
    trigger("fileSave");
    EXPECT_EQ(chooser.saveFilters.size(), 1);
    EXPECT_EQ(bytesOf(module), moduleBytes);
}

TEST_F(EditorWindowTest, OpenOnChangedTextSavesFirst)
{
    ASSERT_TRUE(open());
    const QString code = file("B.PRG", "BG\r\n");
    editor->setText("sp 5");

    // Yes without a file: the save dialog is cancelled, nothing is opened.
    messages.answer(MsgResult::Yes);
    trigger("fileOpen");
    EXPECT_EQ(messages.texts(), QStringList{"Save current file ?"});
    EXPECT_EQ(messages.shown()[0].title, QString("File Editor"));
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(chooser.saveFilters.size(), 1);
    EXPECT_TRUE(chooser.openFilters.isEmpty());
    // The cancelled save still leaves its mark: the text was put in capitals before the dialog
    // came up.
    EXPECT_EQ(editor->text(), QString("SP 5"));

    // Yes again: once the file is written the open dialog follows.
    messages.answer(MsgResult::Yes);
    // Both paths are queued up front because the save and open dialogs follow each other within
    // one command.
    chooser.saves << path("FIRST.PRG");
    chooser.opens << code;
    trigger("fileOpen");
    EXPECT_EQ(bytesOf(path("FIRST.PRG")), QByteArray("SP 5\r\n"));
    EXPECT_EQ(chooser.openFilters.size(), 1);
    EXPECT_EQ(editor->text(), QString("BG"));

    // Cancel does nothing; No opens without saving.
    editor->setText("hx");
    messages.answer(MsgResult::Cancel);
    trigger("fileOpen");
    // The count is still 1 from the step before, which proves that Cancel brought up no further
    // open dialog.
    EXPECT_EQ(chooser.openFilters.size(), 1);
    messages.answer(MsgResult::No);
    chooser.opens << code;
    trigger("fileOpen");
    EXPECT_EQ(editor->text(), QString("BG"));
    EXPECT_EQ(bytesOf(code), QByteArray("BG\r\n"));
}

TEST_F(EditorWindowTest, NewKeepsTheTextWhenItsSaveDoesNotHappen)
{
    ASSERT_TRUE(open());
    editor->setText("sp 5");
    // No save path is queued, so Yes ends in a cancelled dialog and the text must not be cleared.
    messages.answer(MsgResult::Yes);
    trigger("fileNew");
    EXPECT_EQ(editor->text(), QString("SP 5"));

    messages.answer(MsgResult::No);
    trigger("fileNew");
    EXPECT_EQ(editor->text(), QString());
    EXPECT_EQ(editor->caption(), QString("Untitled"));
    // The empty new text counts as saved, so a following command has nothing to ask about. Undo
    // can still bring back the text that was dropped.
    EXPECT_EQ(editor->EditorSaved(), -1);
    trigger("editUndo");
    EXPECT_EQ(editor->text(), QString("SP 5"));
}

TEST_F(EditorWindowTest, TheEditCommandsUseTheEditorsOwnClipboard)
{
    ASSERT_TRUE(open());
    // A marker in the system clipboard shows at each check that the editor's commands leave it
    // alone.
    QApplication::clipboard()->setText("system");
    editor->setText("sp 1\r\nbg x");
    select(0, 4);
    trigger("editCopy");
    // Copy puts the whole text in capitals first, so the piece it takes is SP 1 and not sp 1.
    EXPECT_EQ(editor->text(), QString("SP 1\r\nBG X"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString("system"));

    editor->setText("ac 2");
    select(4, 4);
    trigger("editPaste");
    // Paste leaves the text around it as typed: ac 2 stays small beside the copied capitals. The
    // caret lands behind the inserted piece, at 4 + 4 = 8.
    EXPECT_EQ(editor->text(), QString("ac 2SP 1"));
    EXPECT_EQ(caret(), 8);

    select(0, 2);
    // Delete keeps the removed piece in the editor's clipboard, and as it was typed: the paste at
    // position 6, the end of the text, brings back ac in small letters.
    trigger("editDelete");
    EXPECT_EQ(editor->text(), QString(" 2SP 1"));
    EXPECT_EQ(caret(), 0);
    select(6, 6);
    trigger("editPaste");
    EXPECT_EQ(editor->text(), QString(" 2SP 1ac"));

    select(0, 2);
    trigger("editCut");
    // Cut changes the whole text to capitals and then takes out the first two characters. The
    // state for Undo is kept between these two steps, which is why Undo restores the removed piece
    // but not the small letters.
    EXPECT_EQ(editor->text(), QString("SP 1AC"));
    EXPECT_EQ(caret(), 0);
    trigger("editUndo");
    EXPECT_EQ(editor->text(), QString(" 2SP 1AC"));
    EXPECT_EQ(editor->EditorSaved(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("system"));
}

TEST_F(EditorWindowTest, TheTextBoxKeysRunTheEditorsCommands)
{
    ASSERT_TRUE(open());
    QPlainTextEdit* box = editor->txtContent();
    QApplication::clipboard()->setText("system");
    editor->setText("sp 1");
    select(0, 2);
    // Key presses are tested through the real focus, so the window must be active and the text box
    // focused before the first key is sent.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QString("SP 1"));
    // End also drops the selection. Without it, Shift+Insert would replace the copied letters
    // instead of adding them at the end.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(editor->text(), QString("SP 1SP"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString("system"));

    // Enter keeps the text before the line break for Undo.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "bg");
    EXPECT_EQ(editor->text(), QString("SP 1SP\r\nbg"));
    // One Undo takes back the line break together with the letters typed after it, since the last
    // kept state is from before Enter.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QString("SP 1SP"));

    // A menu shortcut reaches the menu while the text box has the focus.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A belongs to a menu entry that brings up the save dialog. Had the text box taken the
    // key, it would have selected all its text and no dialog would have been counted.
    EXPECT_EQ(chooser.saveFilters.size(), 1);
}

TEST_F(EditorWindowTest, DoneHandsOfflineCodeToTheProgram)
{
    // The program window is opened before the editor, so Done has a program to add its code to.
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(open());
    EXPECT_TRUE(editor->ModName()->isEnabled());
    editor->setText("sp 100\r\nbg x");
    editor->ModName()->setText("PART.MOD");
    click("CmdExit");
    EXPECT_FALSE(frmEditor::Loaded());
    const ProgramState& s = Prog();
    ASSERT_EQ(s.StatementCount, 1);
    // The whole text becomes one statement, whatever its number of lines. The row shows the name
    // as entered, and the code goes behind a percent sign with a line end after its last line.
    EXPECT_EQ(s.ProgStatements[0].StmtText, QString("#Import module - PART.MOD."));
    EXPECT_EQ(s.ProgStatements[0].CmdText, QString("%SP 100\r\nBG X\r\n"));
}

TEST_F(EditorWindowTest, DoneKeepsTheEditorWhenTheNameCannotStandInARow)
{
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(open());
    editor->setText("sp 1");
    // A name with a bar is refused before anything is added. The editor stays open with its text,
    // so the name can be corrected and Done used again.
    editor->ModName()->setText("A|B");
    click("CmdExit");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The file name \"A|B\" cannot stand in the program list!"));
    ASSERT_TRUE(frmEditor::Loaded());
    EXPECT_EQ(Prog().StatementCount, 0);
    editor->ModName()->setText("AB");
    click("CmdExit");
    EXPECT_FALSE(frmEditor::Loaded());
    // A name without an ending gets .mod, while PART.MOD in the test above was taken over
    // unchanged.
    EXPECT_EQ(Prog().ProgStatements[0].StmtText, QString("#Import module - AB.mod."));
}

TEST_F(EditorWindowTest, TheToolbarsSaveAndOpenReachTheEditor)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(App().ActiveFormName, QString("frmEditor"));
    editor->setText("sp 1");
    // Toolbar button 2 saves and button 10 opens, with the editor as the active form. No save path
    // is queued, so the text is still unsaved and the open button asks about it, which is what the
    // answer No is for.
    frame->MyToolBarButtons(2)->click();
    EXPECT_EQ(chooser.saveFilters.size(), 1);
    messages.answer(MsgResult::No);
    frame->MyToolBarButtons(10)->click();
    EXPECT_EQ(chooser.openFilters.size(), 1);
}

TEST_F(EditorWindowTest, AHundredLineTextPrintsOnTwoPages)
{
    ASSERT_TRUE(open());
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QString("sp %1").arg(i);
    editor->setText(lines.join("\r\n"));
    int dialogs = 0;
    // The callback stands in for the print dialog. It counts in a local variable of this test, so
    // it is meant to run only until the test ends.
    SetEditorPrintDialog([this, &dialogs](QPrinter& printer) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("code.pdf"));
        return true;
    });
    QString pagesShown;
    // The print command doesn't return until its message window has closed, so the text is read by
    // a timer set beforehand. It fires after one second, inside the command's event loop, and
    // pagesShown stays empty if the window isn't up by then.
    QTimer::singleShot(1000, [&pagesShown] {
        if (auto* message = FindWidget<QDialog>("printMsg"))
            pagesShown = message->findChild<QLabel*>("Label1")->text();
    });
    messages.answer(MsgResult::Yes);
    trigger("btnPrint");
    EXPECT_EQ(messages.texts(), QStringList{"Send code to printer now !!!"});
    EXPECT_EQ(messages.shown()[0].title, QString());
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(QDir(path(".")).entryList({"*.pdf"}), (QStringList{"code-1.pdf", "code-2.pdf"}));
    EXPECT_EQ(pagesShown, QString("2 pages are printed !"));
    // Printing also puts the editor's text in capitals, as saving and copying do.
    EXPECT_TRUE(editor->text().startsWith("SP 1\r\nSP 2"));

    // With No at the question the print dialog isn't reached, so the count stays at 1.
    messages.answer(MsgResult::No);
    trigger("btnPrint");
    EXPECT_EQ(dialogs, 1);
}

TEST_F(EditorWindowTest, FindSearchesTheEditorsText)
{
    ASSERT_TRUE(open());
    editor->setText("sp 1\r\nbg x\r\nbg y");
    trigger("editFind");
    frmProgFind* find = frmProgFind::Loaded();
    ASSERT_TRUE(find);
    // Of the four search places only number 2 can be chosen when Find is opened from the editor,
    // and it is already selected.
    for (int place = 0; place < 4; ++place) {
        auto* option = find->findChild<QRadioButton*>(QString("optSearch(%1)").arg(place));
        ASSERT_TRUE(option);
        EXPECT_EQ(option->isEnabled(), place == 2) << place;
        EXPECT_EQ(option->isChecked(), place == 2) << place;
    }
    find->findChild<QComboBox*>("cmbFdWhat")->setEditText("BG");
    // The first search finds bg at position 5, the second goes on from there to 10, with each line
    // break counted as one character. The search text is in capitals and the found text in small
    // letters, so case makes no difference and the text isn't changed.
    find->cmbFindNext_Click();
    find->cmbFindNext_Click();
    const QTextCursor cursor = editor->txtContent()->textCursor();
    EXPECT_EQ(cursor.selectionStart(), 10);
    EXPECT_EQ(cursor.selectedText(), QString("bg"));
    find->btnCancel_Click();
}

}  // namespace
