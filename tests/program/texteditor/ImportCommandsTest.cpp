// The program window's Import menu and the reopening of import rows, through
// the windows: the editor's layout, DONE into the program list, the codes.
#include "TextEditorFixture.h"

#include "core/state/AppState.h"
#include "program/editor/frmProg.h"
#include "program/files/SourceGeneration.h"
#include "program/model/ProgramState.h"
#include "program/model/RowGrammar.h"
#include "program/texteditor/frmEditor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Works through the real windows: a test queues file names, triggers an entry of the program
// window's menu, acts on the editor that opens and then checks the rows and the generated source.
// The tests first assert that the window is there, since they use it without further checks.
class ImportCommandsTest : public TextEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because it puts the scripted chooser and the axis settings
        // in place before the program window opens.
        TextEditorTest::SetUp();
        window = openProgram();
    }
    void menu(const QString& name)
    {
        // Actions are matched by object name, not by their visible text. A name that is not found
        // fails the test instead of passing without effect.
        for (QAction* action : window->findChildren<QAction*>())
            if (action->objectName() == name) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no menu entry " << name.toStdString();
    }
    // Imports the module file `name` holding `code` with DONE.
    void importModule(const QString& name, const QByteArray& code)
    {
        // The answer is queued before the menu entry runs, because the file dialog asks for it
        // during the trigger.
        chooser.opens << file(name, ModuleFileBytes(path(name), code));
        menu("module");
        click("CmdExit");
    }
    // The menu bar stands whole above the text box, and a click on "&File" opens its menu.
    static void expectMenuBarClear(frmEditor* editor, const char* way)
    {
        SCOPED_TRACE(way);
        ASSERT_TRUE(editor);
        // Pending layout events are handled first, since the sizes and places measured below are
        // settled only after them.
        QApplication::processEvents();
        auto* bar = editor->findChild<QMenuBar*>("menuBar");
        auto* text = editor->findChild<QPlainTextEdit*>("txtContent");
        ASSERT_TRUE(bar && text);
        EXPECT_TRUE(bar->isVisible());
        // A bar squeezed by the layout would still count as visible, so its height is compared
        // with the height it asks for.
        EXPECT_GE(bar->height(), bar->sizeHint().height());
        // Both rectangles are mapped to the editor's coordinates, so they can be compared even if
        // the two widgets have different parents.
        const QRect barPlace(bar->mapTo(editor, QPoint()), bar->size());
        const QRect textPlace(text->mapTo(editor, QPoint()), text->size());
        // The bottom of a QRect is its last row of pixels: a bar at 0 with height 20 has bottom
        // 19, and a text box right below it starts at 20.
        EXPECT_LE(barPlace.bottom(), textPlace.top());
        auto* file = editor->findChild<QMenu*>("mnuFile");
        // The click goes to the middle of the File title as the bar has laid it out, so a widget
        // covering the bar or a wrong layout shows up here. The menu gets up to a second to appear
        // and is closed again, so that it does not catch later input.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 1000));
        file->close();
    }
    bool visible(frmEditor* editor, const char* name) const
    {
        // Tells whether the widget would show with the editor, whatever the state of the editor's
        // own window. The name must belong to an existing child, because the result of the search
        // is used at once.
        return editor->findChild<QWidget*>(name)->isVisibleTo(editor);
    }
    QAction* editorAction(frmEditor* editor, const char* name) const
    {
        for (QAction* action : editor->findChildren<QAction*>())
            if (action->objectName() == name)
                return action;
        return nullptr;
    }
    QString source() const { return GenerateSource(Prog()); }

    frmProg* window = nullptr;
};

TEST_F(ImportCommandsTest, ImportModuleShowsTheCodeAndDoneAddsItsRow)
{
    ASSERT_TRUE(window);
    // The path inside the module file differs from the place where the file lies. The caption has
    // to show the path that was chosen, not the one stored in the file.
    const QString module = file("PART.MOD", ModuleFileBytes("/home/u/PART.MOD", "SP 100\r\nBG X"));
    chooser.opens << module;
    menu("module");
    EXPECT_EQ(chooser.openFilters, QStringList{"Application Files(*.MOD)|*.mod|All files(*.*)|*.*"});
    frmEditor* editor = frmEditor::Loaded();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->caption(), module);
    EXPECT_EQ(editor->text(), QString("SP 100\r\nBG X"));
    EXPECT_FALSE(visible(editor, "CmdDowlod"));
    EXPECT_FALSE(visible(editor, "CmdUplod"));
    EXPECT_TRUE(visible(editor, "Label1"));
    EXPECT_TRUE(visible(editor, "ModName"));
    EXPECT_TRUE(visible(editor, "CmdCancel"));
    EXPECT_FALSE(editor->ModName()->isEnabled());
    EXPECT_FALSE(editorAction(editor, "fileDownload")->isEnabled());
    // The name is shown as "PART.mod" although the file is "PART.MOD": the extension is replaced
    // by the lower-case one. The field is disabled, so this is also the name that ends up in the
    // row.
    EXPECT_EQ(editor->ModName()->text(), QString("PART.mod"));

    click("CmdExit");
    EXPECT_FALSE(frmEditor::Loaded());
    EXPECT_EQ(window->list().rows(), (QStringList{Rows::MainHeader, "#Import module - PART.mod.", Rows::MainEnd}));
    EXPECT_EQ(source(), QString("SP 100\r\nBG X\r\nEN\r\n"));
}

TEST_F(ImportCommandsTest, ImportProgramAddsAProgramRow)
{
    ASSERT_TRUE(window);
    // The file ends with a line end and the source still has no empty line before "EN", because
    // the last line end is dropped on reading and one is added again on output.
    chooser.opens << file("shape.PRG", "PR 5\r\nBG\r\n");
    menu("mnuimpprog");
    EXPECT_EQ(chooser.openFilters, QStringList{"Application Files(*.PRG)|*.prg|(*.DXF)|*.dxf|All files(*.*)|*.*"});
    frmEditor* editor = frmEditor::Loaded();
    ASSERT_TRUE(editor);
    // ImportKind is -1 while a program import is open in the editor and returns to 0 with DONE.
    EXPECT_EQ(Prog().ImportKind, -1);
    EXPECT_EQ(editor->Label1()->text(), QString("PRG File Name:"));
    EXPECT_EQ(editor->ModName()->text(), QString("shape.prg"));
    EXPECT_FALSE(editorAction(editor, "fileDownload")->isEnabled());
    EXPECT_FALSE(editorAction(editor, "fileUpload")->isEnabled());
    EXPECT_EQ(App().ToolbarBusy, 0);

    click("CmdExit");
    EXPECT_EQ(Prog().ImportKind, 0);
    EXPECT_EQ(window->list().rows(), (QStringList{Rows::MainHeader, "#Import prg - shape.prg.", Rows::MainEnd}));
    EXPECT_EQ(source(), QString("PR 5\r\nBG\r\nEN\r\n"));
}

TEST_F(ImportCommandsTest, AFileWhoseNameCannotStandInARowIsNotImported)
{
    ASSERT_TRUE(window);
    // Both answers wait in one queue and each menu entry takes the next, so "A~B" goes to the
    // module import and "C#D" to the program import. The refusal comes before any editor is
    // opened.
    chooser.opens << file("A~B.MOD", ModuleFileBytes("/x", "SP 1")) << file("C#D.PRG", "SP 2\r\n");
    menu("module");
    menu("mnuimpprog");
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The file name \"A~B\""));
    EXPECT_TRUE(messages.shown()[1].text.startsWith("The file name \"C#D\""));
    EXPECT_FALSE(frmEditor::Loaded());
    EXPECT_EQ(App().ToolbarBusy, 0);
}

TEST_F(ImportCommandsTest, CancelAddsNothing)
{
    ASSERT_TRUE(window);
    // Nothing is queued yet, so the dialog counts as cancelled and no editor appears. The second
    // round cancels one step later, in the editor itself.
    menu("module");
    EXPECT_FALSE(frmEditor::Loaded());
    chooser.opens << file("B.MOD", ModuleFileBytes("/x", "SP 1"));
    menu("module");
    click("CmdCancel");
    EXPECT_FALSE(frmEditor::Loaded());
    EXPECT_EQ(Prog().StatementCount, 0);
}

TEST_F(ImportCommandsTest, ADoubleClickReopensTheRowsCodeForAChange)
{
    ASSERT_TRUE(window);
    importModule("A.MOD", "SP 1");
    importModule("B.MOD", "SP 2");
    ASSERT_EQ(window->list().text(2), QString("#Import module - B.mod."));

    // Selection and list index are set together, as a mouse click would leave them, after clearing
    // what the imports left selected. Row 2 is the second import, because row 0 is the main
    // header.
    window->list().clearSelection();
    window->list().setSelected(2, true);
    window->list().setListIndex(2);
    window->mylist_DblClick();
    frmEditor* editor = frmEditor::Loaded();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->caption(), QString("Import Code - Modify"));
    EXPECT_EQ(editor->ModName()->text(), QString("B.mod"));
    EXPECT_EQ(editor->text(), QString("SP 2\r\n"));

    // The text is given in lower case and comes out as "SP 22" in the source, so the change also
    // covers the switch to upper case. The row and its neighbour keep their places.
    editor->setText("sp 22");
    click("CmdExit");
    EXPECT_FALSE(frmEditor::Loaded());
    EXPECT_EQ(window->list().rows(),
              (QStringList{Rows::MainHeader, "#Import module - A.mod.", "#Import module - B.mod.", Rows::MainEnd}));
    EXPECT_EQ(source(), QString("SP 1\r\nSP 22\r\nEN\r\n"));
    EXPECT_EQ(Prog().ModifyMode, 0);
}

TEST_F(ImportCommandsTest, TheMenuBarStandsAboveTheTextInEveryWayOfOpening)
{
    ASSERT_TRUE(window);
    expectMenuBarClear(openFromToolbar(), "toolbar");
    click("CmdCancel");

    chooser.opens << file("A.MOD", ModuleFileBytes(path("A.MOD"), "SP 1"));
    menu("module");
    expectMenuBarClear(frmEditor::Loaded(), "import");
    // This editor is closed with DONE, not cancelled, because the next step reopens the import row
    // at index 1.
    click("CmdExit");

    window->list().clearSelection();
    window->list().setSelected(1, true);
    window->list().setListIndex(1);
    window->mylist_DblClick();
    expectMenuBarClear(frmEditor::Loaded(), "import row");
    click("CmdCancel");

    // The terminal comes last: it needs the connection, while the toolbar button opens the editor
    // offline.
    goOnline();
    expectMenuBarClear(openFromTerminal(), "terminal");
}

TEST_F(ImportCommandsTest, ACutAndPastedImportRowTakesItsCodeAlong)
{
    ASSERT_TRUE(window);
    importModule("A.MOD", "SP 1");
    importModule("B.MOD", "SP 2");
    ProgramList& list = window->list();
    list.clearSelection();
    list.setSelected(1, true);
    list.setListIndex(1);
    window->editing().MenuCut_Click();
    ASSERT_EQ(list.text(1), QString("#Import module - B.mod."));
    list.clearSelection();
    // After the cut the rows are header, B and end, so index 2 is the end row. The paste goes in
    // above it, which puts A behind B.
    list.setSelected(2, true);
    list.setListIndex(2);
    window->editing().MenuPast_Click();
    EXPECT_EQ(list.rows(),
              (QStringList{Rows::MainHeader, "#Import module - B.mod.", "#Import module - A.mod.", Rows::MainEnd}));
    // The rebuild pairs codes with rows by their order, so the source comes out as "SP 2" before
    // "SP 1" only if the cut and the paste moved the code together with the row.
    window->seleEdit();
    EXPECT_EQ(source(), QString("SP 2\r\nSP 1\r\nEN\r\n"));
}

}  // namespace
