// The variable and array dialog: its own placement, the name checks, the
// registries, reopening and View Code.
#include "ConfigDialogFixture.h"

#include "instructions/config/dialogs/frmProgCfgVF.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Types names into the declaration dialog and compares three results: the list rows, the generated
// code and the DeclaredVars and DeclaredArrays registries in Prog(). A registry is one string with
// a comma before each name, such as ",A,B,C". DONE checks the names before it places or registers
// anything, so a refusal leaves rows and registries alone and the dialog open. The insert and
// modify modes, also kept in Prog(), decide whether DONE appends, replaces or refuses, so tests
// set them before DONE.
class VariableDialog : public ConfigDialogTest {
protected:
    // Starts with an empty list, so the first DONE also has to create the section rows.
    QWidget* openDialog()
    {
        openProgram(1);
        return openEntry(" Variable and Array", "frmProgCfgVF");
    }
};

}  // namespace

TEST_F(VariableDialog, ProgramVariablesGoBeforeTheEndOfTheMainProgram)
{
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(1)");
    // The box turns letters to capitals while typing but keeps the spaces; they are dropped only
    // when DONE writes the row.
    type(d, "txtVname", "a, b ,c");
    EXPECT_EQ(text(d, "txtVname"), "A, B ,C");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgVF"), nullptr);
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Variable and Array.", "~ Declare variable(s) - A,B,C.   ",
                                   Row::MainEnd}));
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%\\A=0\r\nB=0\r\nC=0\r\n");
    EXPECT_EQ(Prog().DeclaredVars, ",A,B,C");

    d = openEntry(" Variable and Array", "frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    auto* list = control<QComboBox>(d, "varList");
    ASSERT_NE(list, nullptr);
    // The list is filled from the registry, so it offers the three names just declared.
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "C");
    click(d, "btnLoc(1)");
    // D is new but B is taken. The whole entry is refused, and D must not reach the registry
    // either.
    type(d, "txtVname", "D, B");
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"B exists already. Please specify a different name !!!"});
    EXPECT_EQ(messages.shown().last().title, "Variable and Array - Message");
    EXPECT_EQ(Prog().DeclaredVars, ",A,B,C");
    EXPECT_EQ(rows().size(), 4);
    ASSERT_EQ(loaded("frmProgCfgVF"), d);

    messages.clear();
    control<QLineEdit>(d, "txtVname")->clear();
    type(d, "txtVname", "a;xq");
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"A;XQ cannot be a variable name. Please specify a different name !!!"});
}

TEST_F(VariableDialog, NamesThatAreNotCanonicalAreRefused)
{
    // A lone comma leaves an empty first name, which is why that message begins with a space. In
    // the last case X[10] alone would be legal, but the text after the bracket makes the name
    // illegal.
    const QList<std::tuple<QString, QString, QString>> cases = {
        {"txtVname", "ABCDEFGHI", "ABCDEFGHI cannot be a variable name. Please specify a different name !!!"},
        {"txtVname", ",", " cannot be a variable name. Please specify a different name !!!"},
        {"txtAname", "X[0]", "X[0] is not a legal name. Please specify a different name !!!"},
        {"txtAname", "X[8001]", "X[8001] is not a legal name. Please specify a different name !!!"},
        {"txtAname", "X[10];DA*", "X[10];DA* is not a legal name. Please specify a different name !!!"},
    };
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    for (const auto& [box, typed, refusal] : cases) {
        messages.clear();
        // The dialog stays open through all the cases, so a name left in either box would be
        // judged again in the next one.
        control<QLineEdit>(d, "txtVname")->clear();
        control<QLineEdit>(d, "txtAname")->clear();
        type(d, box, typed);
        click(d, "btnDone");
        EXPECT_EQ(messages.texts(), QStringList{refusal}) << typed.toStdString();
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(Prog().DeclaredVars, "");
}

TEST_F(VariableDialog, ArraysAreDeclaredAndDeallocated)
{
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    // A trailing comma after a legal name is tolerated, unlike a comma standing alone.
    type(d, "txtAname", "X[10],");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Variable and Array, Format 10.4.",
                                   "~ Declare array(s) - X[10].   ", QString(), Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(Prog().ProgStatements.at(0).CmdText, "%VF 10.4\r\n\\DM X[10]\r\n");
    EXPECT_EQ(Prog().ProgStatements.at(0).Layer, -1);

    // Y[5] is added by hand, so that deallocating X can be seen to remove one entry and keep the
    // other.
    Prog().DeclaredArrays = ",X[10],Y[5]";
    d = openEntry(" Variable and Array", "frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    click(d, "arrOpt(1)");
    choose(d, "arrList", "X[10]");
    // The list shows the array with its size, but deallocating takes the bare name.
    EXPECT_EQ(text(d, "txtAname"), "X");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(Prog().DeclaredArrays, ",Y[5]");
    // "Declare" stays chosen for the variables: the title carries the format.
    EXPECT_EQ(rows().value(3), "#Configure Variable and Array, Format 10.4.");
    EXPECT_EQ(rows().value(4), "~ Deallocate array(s)- X.   ");
    // The deallocation is written with the index 0, whatever size the array was declared with.
    EXPECT_EQ(Prog().ProgStatements.at(1).CmdText, "%VF 10.4\r\n\\DA X[0]\r\n");
}

TEST_F(VariableDialog, AFailingNameLeavesTheRegistriesAsTheyWere)
{
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    Prog().DeclaredVars = ",A";
    click(d, "varOpt(1)");
    // A exists and Q does not. If names were removed one by one as they were checked, A would be
    // gone before Q failed.
    type(d, "txtVname", "A, Q");
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"Q does not exist !!!"});
    EXPECT_EQ(Prog().DeclaredVars, ",A");

    messages.clear();
    Prog().DeclaredArrays = ",X[10]";
    // With this box empty, only the array names are judged.
    control<QLineEdit>(d, "txtVname")->clear();
    click(d, "arrOpt(1)");
    type(d, "txtAname", "Q, X, R");
    click(d, "btnDone");
    // Checking stops at the first unknown name: R is not reported, and X, which exists, stays
    // registered.
    EXPECT_EQ(messages.texts(), QStringList{"Array Q does not exist !!!"});
    EXPECT_EQ(Prog().DeclaredArrays, ",X[10]");
}

TEST_F(VariableDialog, ReopenedOnItsVariableRowTheStatementKeepsItsArrayRow)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Configure Variable and Array, Format 10.4.", "   ~ Declare variable(s) - A.",
             "   ~ Declare array(s) - X[10].", QString(), Row::MainHeader, Row::MainEnd});
    reopen(2);
    QWidget* d = loaded("frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    auto* arrays = control<QLineEdit>(d, "txtAname");
    EXPECT_EQ(arrays->text(), "");
    // The statement was opened on its variable row, so its array row cannot be edited from here.
    EXPECT_FALSE(arrays->isEnabled());
    EXPECT_EQ(text(d, "txtVname"), "A");
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(1)")->isEnabled());
    // Typing adds to the text already there, so the loaded A has to go first.
    control<QLineEdit>(d, "txtVname")->clear();
    type(d, "txtVname", "A,B");
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // Only the edited row takes the dialog's own layout; the array row keeps its indent from the
    // file.
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Variable and Array, Format 10.4.",
                                   "~ Declare variable(s) - A,B.   ", "   ~ Declare array(s) - X[10].", QString(),
                                   Row::MainHeader, Row::MainEnd}));
    // The code is made again for the whole statement, so the untouched array row still contributes
    // its DM line.
    EXPECT_EQ(recordAt(1).CmdText, "%VF 10.4\r\n\\A=0\r\nB=0\r\n\\DM X[10]\r\n");
    EXPECT_EQ(Prog().ModifyMode, 0);
}

TEST_F(VariableDialog, AfterViewCodeTheNextStatementIsAppended)
{
    openProgram(1);
    setRows({Row::MainHeader, "#Variable and Array.", "   ~ Declare variable(s) - A.", Row::MainEnd});
    viewCode(2);
    settle();
    EXPECT_EQ(loaded("frmProgCfgVF"), nullptr);
    // The code is shown without the leading marks and line ends that the record holds.
    EXPECT_EQ(shownCode(), "A=0");
    QWidget* d = openEntry(" Variable and Array", "frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(1)");
    type(d, "txtVname", "B");
    click(d, "btnDone");
    settle();
    // A modification left over from viewing row 2 would have replaced the first statement; the new
    // one must follow it as a statement of its own.
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Variable and Array.", "   ~ Declare variable(s) - A.",
                                   "#Variable and Array.", "~ Declare variable(s) - B.   ", Row::MainEnd}));
}

TEST_F(VariableDialog, AFileStatementRebuildsAndRegistersItsNames)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Configure Variable and Array, Format 10.0.", "   ~ Declare variable(s) - N.",
             QString(), Row::MainHeader, Row::MainEnd});
    const ProgStatement& record = recordAt(1);
    EXPECT_EQ(record.Layer, -1);
    EXPECT_EQ(record.NumLines, 2);
    // A format of 10.0 is written as 10, without the zero fraction.
    EXPECT_EQ(record.CmdText, "%VF 10\r\n\\N=0\r\n");
    // The rebuild registers names by itself, without the dialog being opened.
    EXPECT_EQ(Prog().DeclaredVars, ",N");
}

TEST_F(VariableDialog, TheFormatIsCheckedBeforeItIsWritten)
{
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    // An emptied fraction box followed by a 5 is refused at once and left empty.
    control<QLineEdit>(d, "txtINT(1)")->clear();
    type(d, "txtINT(1)", "5");
    EXPECT_EQ(messages.texts(), QStringList{"Number of digits of fraction out of range [0-4] !!!"});
    EXPECT_EQ(text(d, "txtINT(1)"), "");
    messages.clear();
    type(d, "txtVname", "A");
    click(d, "btnDone");
    // The empty box is refused again at DONE, so checking while typing is not enough to let the
    // variable through.
    EXPECT_EQ(messages.texts(), QStringList{"Number of digits of fraction out of range [0-4] !!!"});
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(VariableDialog, ViewCodeShowsRegisteredDeclarationsAndChangesNoRegistry)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Configure Variable and Array, Format 10.4.", "   ~ Declare array(s) - X[10],Y[5].",
             QString(), Row::MainHeader, Row::MainEnd});
    // The rebuild has already registered both names. Viewing must neither report them as existing
    // nor add them a second time.
    EXPECT_EQ(Prog().DeclaredArrays, ",X[10],Y[5]");
    viewCode(2);
    settle();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(shownCode(), "VF 10.4\nDM X[10],Y[5]");
    EXPECT_EQ(Prog().DeclaredArrays, ",X[10],Y[5]");
    EXPECT_EQ(rows().value(2), "   ~ Declare array(s) - X[10],Y[5].");
}

TEST_F(VariableDialog, AConfigurationStatementIsNotInsertedIntoTheProgram)
{
    openProgram(1);
    setRows({Row::MainHeader, "#Write Program.", Row::MainEnd});
    // An insertion point is already picked at row 1 of the main program, while the dialog still
    // has the configuration section chosen.
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    QWidget* d = openEntry(" Variable and Array", "frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    type(d, "txtVname", "A");
    click(d, "btnDone");
    EXPECT_EQ(messages.texts(), QStringList{"This module cannot be inserted to main and subroutine program!"});
    // The refusal drops the picked point, so a row has to be picked again before anything is
    // inserted.
    EXPECT_EQ(Prog().InsertPointSet, 0);
    EXPECT_EQ(Prog().DeclaredVars, "");
    ASSERT_EQ(loaded("frmProgCfgVF"), d);
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Write Program.", Row::MainEnd}));
}

TEST_F(VariableDialog, OpenedForTheDataRecordingItAppendsAndKeepsTheModes)
{
    openProgram(1);
    setRows({Row::MainHeader, "#Write Program.", Row::MainEnd});
    // Acts as if the statement at row 1 were being modified. The declaration must neither replace
    // that row nor end the modification.
    Prog().ModifyMode = -1;
    Prog().SelectedRow = 1;
    auto* d = frmProgCfgVF::Get(window->model());
    // The dialog is taken directly and told its purpose before it is shown, instead of being
    // opened from the palette.
    d->openForRecordData();
    ShowInstructionDialog(d);
    type(d, "txtAname", "R[100]");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgVF"), nullptr);
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Variable and Array, Format 10.4.",
                                   "~ Declare array(s) - R[100].   ", QString(), Row::MainHeader, "#Write Program.",
                                   Row::MainEnd}));
    EXPECT_EQ(Prog().DeclaredArrays, ",R[100]");
    EXPECT_EQ(Prog().ModifyMode, -1);
}

TEST_F(VariableDialog, AStatementChangedWhileItIsEditedIsNotReplaced)
{
    openProgram(1);
    setRows({Row::MainHeader, "#Variable and Array.", "~ Declare variable(s) - A.   ", Row::MainEnd});
    reopen(2);
    QWidget* d = loaded("frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    // Changes the row behind the open dialog. DONE must notice that it no longer holds what was
    // loaded and leave the newer text in place.
    window->list().replace(2, "~ Declare variable(s) - Q.   ");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(),
              QStringList{"The statement being modified has been changed in the program list meanwhile! The change "
                          "is not applied."});
    EXPECT_EQ(rows().value(2), "~ Declare variable(s) - Q.   ");
    EXPECT_EQ(loaded("frmProgCfgVF"), d);
}

TEST_F(VariableDialog, BeforeTheInsertionRowIsPickedNothingIsPlacedOrRegistered)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Reset Controller.", QString(), Row::MainHeader, Row::MainEnd});
    Prog().InsertMode = -1;
    // Insertion is switched on but no row is picked yet, so the InsertRow below must not be used.
    Prog().InsertPointSet = 0;
    Prog().InsertRow = 1;
    QWidget* d = openEntry(" Variable and Array", "frmProgCfgVF");
    ASSERT_NE(d, nullptr);
    type(d, "txtVname", "A");
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Reset Controller.", QString(), Row::MainHeader, Row::MainEnd}));
    EXPECT_EQ(Prog().DeclaredVars, "");
    // DONE ends the insert mode even though nothing was placed.
    EXPECT_EQ(Prog().InsertMode, 0);
}
