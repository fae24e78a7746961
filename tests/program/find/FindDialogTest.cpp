// The find dialog opened from the program window's Edit menu and from a text
// window.
#include "support/QtPrinting.h"
#include "core/CoreRegistration.h"
#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/help/Help.h"
#include "core/state/AppState.h"
#include "program/editor/ProgRegistration.h"
#include "program/editor/frmProg.h"
#include "program/find/frmProgFind.h"
#include "setup/AxisSetup.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Runs the find dialog inside the real main form and program window, pressing its controls as a
// user would. Setup registers the parts, opens the program window from the toolbar and gives it
// four known rows. A test then opens the dialog from the menu or for a text window, searches with
// findNext(), and reads the selection, the scripted messages or the dialog's state. The dialog
// pointer is only valid until the dialog closes, so it is fetched again after each opening.
class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both flags are set before anything is registered or shown, so they already hold while
        // the main form and the program window are built.
        App().Offline = -1;
        AxisSetup().OffSetupFresh = -1;
        RegisterCore();
        RegisterProgramEditor();
        RegisterProgramFind();
        MDIForm1::Get()->ShowFrame();
        // The click is what loads the program window, so Loaded() on the next line depends on it.
        MDIForm1::Get()->MyToolBarButtons(5)->click();
        window = frmProg::Loaded();
        // The expected selections count from these rows: 0 is the heading, 1 the jump, 2 the wait
        // and 3 the end row.
        window->list().setRows({"---------- Main Program ----------", "#Jump to label [A].", "#Wait 10 ms.",
                                "#End of Main Program"});
    }

    // The forms outlive a test unless they are deleted here, and the next test would then find
    // them loaded. Deleting a null pointer does nothing, so a dialog that was closed or never
    // opened needs no check.
    void TearDown() override
    {
        delete frmProgFind::Loaded();
        // The form sits inside a parent widget, and deleting that parent takes the form with it.
        // The null check is needed because the parent is read through the pointer.
        if (frmProg* loaded = frmProg::Loaded())
            delete loaded->parentWidget();
        delete frmCommErr::Loaded();
        delete MDIForm1::Loaded();
        HelpQuit();
        QApplication::processEvents();
    }

    // Stores whatever dialog is loaded after the menu action, which is null if none opened. Call
    // it before control() or findNext(), as both go through the stored pointer.
    frmProgFind* openFromProgram()
    {
        window->findChild<QAction*>("MenuFind")->trigger();
        dialog = frmProgFind::Loaded();
        return dialog;
    }

    // Looks a child up by type and object name, where the index is part of the name, as in
    // "optSearch(1)". A wrong name or type gives null, which the callers use without a check.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return dialog->findChild<T*>(name);
    }

    // The box is only written when the text differs, so pressing again with the same text
    // continues the search, while a new text starts it over.
    void findNext(const QString& what)
    {
        if (control<QComboBox>("cmbFdWhat")->currentText() != what)
            control<QComboBox>("cmbFdWhat")->setEditText(what);
        control<QPushButton>("cmbFindNext")->click();
    }

    ScriptedMessages messages;
    frmProg* window = nullptr;
    frmProgFind* dialog = nullptr;
};

TEST_F(FindDialogTest, EditFindOpensWithTheProgramPlaces)
{
    ASSERT_NE(openFromProgram(), nullptr);
    EXPECT_EQ(dialog->objectName(), "frmProgFind");
    EXPECT_EQ(dialog->windowTitle(), "Find");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(control<QCheckBox>("chkCase(0)")->isChecked());
    EXPECT_EQ(control<QCheckBox>("chkCase(0)")->text(), "Find Whole  Word ");
    EXPECT_FALSE(control<QCheckBox>("chkCase(1)")->isChecked());
    EXPECT_TRUE(control<QGroupBox>("Frame1")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("optSearch(0)")->isChecked());
    // Only the program list and its source can be searched from the program window. Places 2 and 3
    // stay disabled here.
    const bool enabled[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(control<QRadioButton>(QStringLiteral("optSearch(%1)").arg(i))->isEnabled(), enabled[i]) << i;
    EXPECT_EQ(App().ActiveFormName, "frmProgFind");
}

TEST_F(FindDialogTest, JumpFindsTheJumpRowAndSearchingPastTheEndSaysSo)
{
    openFromProgram();
    findNext("jump");
    EXPECT_EQ(window->list().selectedRows(), QList<int>({1}));
    EXPECT_TRUE(messages.shown().isEmpty());

    // The first search stopped at row 1 and neither row 2 nor row 3 holds "jump". As a match was
    // found before, the message says the region was searched, not that the text is missing.
    findNext("jump");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().text, "The specified region has been searched");
    EXPECT_EQ(messages.shown().first().icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown().first().title, "");

    // A new search text starts again at the first row.
    findNext("wait");
    // A match is added to the selection, so row 1 from the earlier search stays selected beside
    // row 2.
    EXPECT_EQ(window->list().selectedRows(), QList<int>({1, 2}));
    findNext("jump");
    EXPECT_EQ(window->list().selectedRows(), QList<int>({1, 2}));
    // Row 1 was already selected, so the selection alone cannot show that "jump" was found again.
    // The next row being 2 does: the search went back to the top and stopped at row 1.
    EXPECT_EQ(dialog->state().FindNextRow, 2);
}

TEST_F(FindDialogTest, WithTheFirstBoxClearedCaseMustMatch)
{
    openFromProgram();
    control<QCheckBox>("chkCase(0)")->setChecked(false);
    findNext("jump");
    // With box 0 cleared, "jump" no longer matches the capital J in "#Jump to label [A].".
    EXPECT_EQ(messages.texts(), QStringList({"String not found."}));
    EXPECT_TRUE(window->list().selectedRows().isEmpty());
}

TEST_F(FindDialogTest, SourceCodePlaceShowsTheSourceAndSelectsEachMatch)
{
    ProgramState& s = Prog();
    s.ProgStatements[0] = {0, 501, 1, "#Jog X.", "%JG 1000\r\n"};
    s.ProgStatements[1] = {0, 501, 1, "#Jog Y.", "%JG ,500\r\n"};
    s.StatementCount = 2;
    openFromProgram();
    control<QRadioButton>("optSearch(1)")->setChecked(true);
    EXPECT_EQ(window->codeViewShown(), -1);
    // The text widget uses a single \n for a line break, so "JG 1000\n" takes 8 positions and the
    // second JG starts at 8.
    ASSERT_EQ(window->progEdit()->toPlainText(), "JG 1000\nJG ,500\nEN\n");

    findNext("jg");
    EXPECT_EQ(window->progEdit()->textCursor().selectionStart(), 0);
    EXPECT_EQ(window->progEdit()->textCursor().selectedText(), "JG");
    findNext("jg");
    EXPECT_EQ(window->progEdit()->textCursor().selectionStart(), 8);
    findNext("jg");
    EXPECT_EQ(messages.texts(), QStringList({"The specified region has been searched"}));
    // A search that runs past the end leaves the last match selected.
    EXPECT_EQ(window->progEdit()->textCursor().selectionStart(), 8);

    // Back to the program: the program view, and the row search goes on.
    control<QRadioButton>("optSearch(0)")->setChecked(true);
    EXPECT_EQ(window->codeViewShown(), 0);
}

TEST_F(FindDialogTest, TextWindowOpensWithItsOwnPlaceOnly)
{
    QPlainTextEdit terminal;
    terminal.setPlainText(":TP\n 100\n:tp");
    int shown = 0;
    // The callback must run exactly once while the dialog opens, which the counter checks below.
    OpenFindForText(FindTerminal, &terminal, [&shown] { ++shown; });
    dialog = frmProgFind::Loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(control<QRadioButton>("optSearch(3)")->isChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(control<QRadioButton>(QStringLiteral("optSearch(%1)").arg(i))->isEnabled()) << i;
    findNext("TP");
    // In ":TP\n 100\n:tp" the colon is at 0 and TP at 1. The second line begins at 4 and the third
    // at 9, which puts the lower-case tp at 10. It matches because box 0 is still ticked.
    EXPECT_EQ(terminal.textCursor().selectionStart(), 1);
    findNext("TP");
    EXPECT_EQ(terminal.textCursor().selectionStart(), 10);
    findNext("absent");
    EXPECT_EQ(messages.texts(), QStringList({"String not found."}));
}

TEST_F(FindDialogTest, CancelClosesAndTheNextFindLoadsAFreshDialog)
{
    openFromProgram();
    findNext("jump");
    control<QCheckBox>("chkCase(0)")->setChecked(false);
    control<QPushButton>("btnCancel")->click();
    // The dialog must count as unloaded as soon as Cancel returns, before any further events are
    // processed.
    EXPECT_EQ(frmProgFind::Loaded(), nullptr);
    QApplication::processEvents();

    openFromProgram();
    EXPECT_TRUE(control<QCheckBox>("chkCase(0)")->isChecked());
    // The earlier search had moved on to row 2, so 0 shows that the search position is not carried
    // over to the new dialog.
    EXPECT_EQ(dialog->state().FindNextRow, 0);
}

}  // namespace
