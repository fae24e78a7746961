// The instruction palette: its groups and entries, the hand-over before each
// choice, the refusals and the open-routine question of " Subroutine".
#include "EditorFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "program/editor/Palette.h"
#include "program/editor/PaletteList.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Works the palette through real mouse clicks on its two lists: a click in the group list fills
// the instruction list, and a click there makes the choice. A test therefore has to choose the
// right group before it can choose an entry by its text.
class PaletteTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        open();
        group = window->findChild<PaletteList*>("group");
        inst = window->findChild<PaletteList*>("Inst");
    }

    // A click on an entry of a palette list, as a person does it.
    static void clickEntry(PaletteList* list, int row)
    {
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the list widget itself.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    void chooseGroup(int index) { clickEntry(group, index); }
    void chooseEntry(const QString& text)
    {
        // The match is exact, so the leading blank belongs to the text that is passed in. No match
        // or two matches fail here, before a wrong entry could be clicked.
        const QList<QListWidgetItem*> found = inst->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        clickEntry(inst, inst->row(found.first()));
    }
    // Joins the text of each entry to the code stored in its user data, for example " Output=0",
    // so that one comparison covers texts, codes and order.
    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < inst->count(); ++i)
            texts << inst->item(i)->text() + "=" + inst->item(i)->data(Qt::UserRole).toString();
        return texts;
    }

    PaletteList* group = nullptr;
    PaletteList* inst = nullptr;
};

TEST_F(PaletteTest, GroupsFillTheInstructionListWithTheirCodes)
{
    chooseGroup(2);
    EXPECT_EQ(entries(), QStringList({" Output=0", " Dedicated Inputs=1"}));
    chooseGroup(5);
    // The codes do not follow the row order: PID Gains is the last row but has code 3, and Offset
    // above it has 5. An entry must be identified by its code, not by its position.
    EXPECT_EQ(entries(), QStringList({" Dual Loop=1", " Feedforward=2", " Loop Rate=4", " Offset=5", " PID Gains=3"}));
    chooseGroup(4);
    EXPECT_EQ(inst->count(), 15);
    EXPECT_EQ(entries().first(), " Auto Execution=11");
    EXPECT_EQ(entries().last(), " Zero Subroutine Stack=13");
    // A freshly filled list has no selected entry, so filling it does not count as a choice.
    EXPECT_TRUE(inst->selectedItems().isEmpty());
    chooseGroup(1);
    EXPECT_EQ(inst->count(), 14);
    chooseGroup(3);
    EXPECT_EQ(inst->count(), 14);
    chooseGroup(6);
    EXPECT_EQ(entries(), QStringList({" Following Error=0", " Integrator=1", " Motor Disable Upon Error=2",
                                      " Position=3", " Torque=4"}));
}

TEST_F(PaletteTest, AChoiceOpensTheRegisteredDialogAndDisablesTheToolbar)
{
    registerFake("frmProgFlowWT");
    chooseGroup(4);
    // The toolbar is already disabled by the choice of a group, before any entry is clicked.
    EXPECT_FALSE(frame->MyToolBarButtons(0)->isEnabled());
    EXPECT_FALSE(frame->MyToolBarButtons(12)->isEnabled());
    chooseEntry(" Wait");
    EXPECT_EQ(opened, QStringList({"frmProgFlowWT"}));
    // An entry whose family is not built yet is listed and opens nothing.
    chooseEntry(" Label");
    EXPECT_EQ(opened, QStringList({"frmProgFlowWT"}));
    // A dialog's unload gives the window and Save and Open back.
    window->InstructionDialogUnloaded();
    EXPECT_EQ(App().ActiveFormName, "frmProg");
    EXPECT_TRUE(frame->MyToolBarButtons(2)->isEnabled());
    EXPECT_TRUE(frame->MyToolBarButtons(10)->isEnabled());
    // The unload gives back just part of the toolbar; button 0 remains disabled.
    EXPECT_FALSE(frame->MyToolBarButtons(0)->isEnabled());
}

TEST_F(PaletteTest, TheNextChoiceHidesTheDialogNamedActive)
{
    QWidget* wait = registerFake("frmProgFlowWT");
    QWidget* jump = registerFake("frmProgFlowJPBasic");
    chooseGroup(4);
    chooseEntry(" Wait");
    // Opening the fake has also written its name to ActiveFormName, which is how the next choice
    // knows what to hide. Choosing another group is enough for that.
    ASSERT_TRUE(wait->isVisible());
    chooseGroup(3);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(App().ActiveFormName, "frmProg");
    // The jump dialog is in neither hand-over table: it stays on screen.
    chooseGroup(4);
    chooseEntry(" Jump");
    chooseEntry(" End");
    // Opening the jump dialog made its name the active one, but the hand-over on the next choice
    // looks it up without finding it and so does not hide it.
    EXPECT_TRUE(jump->isVisible());
}

TEST_F(PaletteTest, VectorMovesNeedEnoughAxes)
{
    for (const char* form : {"frmProgMotCir", "frmProgMotCAM", "frmProgMotLI", "frmProgMotTN", "frmProgMotAB"})
        registerFake(form);
    chooseGroup(3);
    // MaxAxisIndex counts from zero, so 0 is a system with one axis. The four coordinated moves
    // are refused in the order they are clicked, and Abort Motion, which has no such condition,
    // opens.
    App().MaxAxisIndex = 0;
    for (const char* entry : {" 2D Circular Motion", " Electronic CAM", " Linear Interpolation", " Tangent Motion",
                              " Abort Motion"})
        chooseEntry(entry);
    EXPECT_EQ(opened, QStringList({"frmProgMotAB"}));
    EXPECT_EQ(messages.texts(), QStringList({"Require at least 2-axis system to run coordinated motion",
                                             "Require at least 2-axis system to run electronic CAM",
                                             "Require at least 2-axis system to run linear interpolation",
                                             "Require at least 3-axis system to run tangent motion"}));
    EXPECT_EQ(messages.shown().first().title, "Program Message");
    // An index of 1 means two axes: enough for the circular and linear moves, one short of the
    // three that tangent motion asks for.
    App().MaxAxisIndex = 1;
    messages.clear();
    opened.clear();
    for (const char* entry : {" 2D Circular Motion", " Linear Interpolation", " Tangent Motion"})
        chooseEntry(entry);
    EXPECT_EQ(opened, QStringList({"frmProgMotCir", "frmProgMotLI"}));
    EXPECT_EQ(messages.texts(), QStringList({"Require at least 3-axis system to run tangent motion"}));
}

TEST_F(PaletteTest, UserSetupSettingsNeedsTheControllerAndAYes)
{
    registerAction("Usersetupset");
    chooseGroup(1);
    chooseEntry(" User Setup Settings");
    // The fixture starts offline, so the entry is refused before its question is asked and no
    // answer has to be queued.
    EXPECT_EQ(messages.texts(), QStringList({"Controller Offline !!!"}));
    EXPECT_TRUE(ran.isEmpty());
    // With Offline at 0 the question appears. No runs nothing, and the Yes that follows runs the
    // procedure once.
    App().Offline = 0;
    messages.answer(MsgResult::No);
    chooseEntry(" User Setup Settings");
    EXPECT_TRUE(ran.isEmpty());
    messages.answer(MsgResult::Yes);
    chooseEntry(" User Setup Settings");
    EXPECT_EQ(messages.texts().last(), "Are you sure to include setup setting in your program configuration ?");
    EXPECT_EQ(ran, QStringList({"Usersetupset"}));
}

TEST_F(PaletteTest, SubroutineClosesTheOpenInterruptRoutineOnYes)
{
    registerFake("frmProgFlowSub");
    setRows({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd, "", Row::SubHeader, "#Input interrupt routine.",
             "   #Wait 10 ms."});
    ProgramState& s = Prog();
    // The open interrupt routine is set up by hand once the rows are in place: "2" on the stack
    // and a current layer of 2.
    s.SubStack = "2";
    s.CurLayer = 2;
    const int before = s.StatementCount;
    chooseGroup(4);
    messages.answer(MsgResult::Yes);
    chooseEntry(" Subroutine");
    EXPECT_EQ(messages.texts(),
              QStringList({"Currently in a interrupt subroutine. End the subroutine before creating a new one?"}));
    EXPECT_EQ(messages.shown().first().buttons, MsgButtons::YesNo);
    // The count taken before the choice is also the index of the first statement added after it.
    const ProgStatement& end = s.ProgStatements[std::size_t(before)];
    EXPECT_EQ(end.StmtText, "#End of ININT.");
    EXPECT_EQ(end.CmdText, "%RI\r\n");
    EXPECT_EQ(end.InstType, 300);
    // The end statement keeps the layer of the routine it closes. CurLayer drops from 2 to 1 for
    // what follows, and the stack is emptied.
    EXPECT_EQ(end.Layer, 2);
    EXPECT_EQ(s.StatementCount, before + 1);
    EXPECT_EQ(s.CurLayer, 1);
    EXPECT_EQ(s.SubStack, "");
    // Two rows are added but StatementCount grows by one, because the blank row behind the end is
    // not a statement.
    EXPECT_EQ(rows().mid(rows().size() - 2), QStringList({"#End of ININT.", ""}));
    EXPECT_EQ(opened, QStringList({"frmProgFlowSub"}));
}

TEST_F(PaletteTest, SubroutineKeepsTheRoutineOpenWhenItsEndRowFindsNoRoom)
{
    registerFake("frmProgFlowSub");
    setRows({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd, "", Row::SubHeader, "#Input interrupt routine."});
    QStringList full = rows();
    while (full.size() < 10000)
        full << "   #Wait 10 ms.";
    // Goes to the list directly and not through the setRows helper, so the 10000 rows fill the
    // list without a rebuild of the statement table.
    window->list().setRows(full);
    Prog().SubStack = "2";
    chooseGroup(4);
    messages.answer(MsgResult::Yes);
    chooseEntry(" Subroutine");
    EXPECT_EQ(rows(), full);
    // The stack may be popped only if the end row got into the list. Popping it here would mark
    // the routine as closed although the program has no end for it.
    EXPECT_EQ(Prog().SubStack, "2");
}

TEST_F(PaletteTest, SubroutineAnsweredNoOnlyOpensTheDialog)
{
    registerFake("frmProgFlowSub");
    setRows({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd, "", Row::SubHeader, "#Subroutine [S1].",
             "   #Wait 10 ms."});
    Prog().SubStack = "12";
    const QStringList before = rows();
    chooseGroup(4);
    // No means that the routine stays open: rows and stack are unchanged, with "12" still in full,
    // and the dialog opens all the same.
    messages.answer(MsgResult::No);
    chooseEntry(" Subroutine");
    EXPECT_EQ(messages.texts(),
              QStringList({"Currently in a interrupt subroutine. End the subroutine before creating a new one?"}));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(Prog().SubStack, "12");
    EXPECT_EQ(opened, QStringList({"frmProgFlowSub"}));
}

TEST_F(PaletteTest, SubroutineWantsAMainProgramFirstAndAsksNothingAfterAnEnd)
{
    registerFake("frmProgFlowSub");
    chooseGroup(4);
    // The program is still empty here, so the choice stops at a message and the dialog is not
    // opened.
    chooseEntry(" Subroutine");
    EXPECT_EQ(messages.texts(), QStringList({"Please add a main program first!"}));
    EXPECT_EQ(messages.shown().first().icon, MsgIcon::None);
    EXPECT_TRUE(opened.isEmpty());
    setRows({Row::MainHeader, "#Wait 10 ms.", Row::MainEnd});
    Prog().SubStack = "1";
    chooseEntry(" Subroutine");
    // The count stays at the one message from the first attempt: with a main program present and
    // "1" on the stack, the dialog opens without a question.
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(opened, QStringList({"frmProgFlowSub"}));
}

TEST_F(PaletteTest, AutoExecutionShowsTheMarkerAndBuildsThroughItsFamily)
{
    registerAction("InstAuto");
    chooseGroup(4);
    chooseEntry(" Auto Execution");
    // The marker goes to the second edit field, which has to be visible too. The statement itself
    // is left to the registered InstAuto procedure.
    EXPECT_EQ(window->progEdit1()->toPlainText(), "#AUTO");
    EXPECT_TRUE(window->progEdit1()->isVisible());
    EXPECT_EQ(ran, QStringList({"InstAuto"}));
}

TEST_F(PaletteTest, ArrowKeysMoveWithoutOpeningAndEnterOpens)
{
    registerFake("frmProgFlowClrScrn");
    registerFake("frmProgFlowEN");
    chooseGroup(4);
    inst->setFocus();
    QTest::keyClick(inst, Qt::Key_Down);
    // The first Down goes to row 0, as the filled list has no selection, and the second to row 1.
    // Moving through the list must not open each dialog it passes.
    QTest::keyClick(inst, Qt::Key_Down);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(inst->selectedRow(), 1);
    QTest::keyClick(inst, Qt::Key_Return);
    EXPECT_EQ(opened, QStringList({"frmProgFlowClrScrn"}));
    // A mouse click must still open an entry after the keyboard has been used.
    chooseEntry(" End");
    EXPECT_EQ(opened, QStringList({"frmProgFlowClrScrn", "frmProgFlowEN"}));
}

TEST_F(PaletteTest, TheTwoDirectGroupsOpenTheirDialogAtOnce)
{
    registerFake("frmProg2Let");
    registerFake("frmProgMath");
    // Groups 0 and 7 have no entries of their own: the click on the group opens the dialog, and
    // the instruction list stays empty.
    chooseGroup(0);
    chooseGroup(7);
    EXPECT_EQ(opened, QStringList({"frmProg2Let", "frmProgMath"}));
    EXPECT_EQ(Prog().MathCaller, 4);
    EXPECT_EQ(inst->count(), 0);
}

}  // namespace
