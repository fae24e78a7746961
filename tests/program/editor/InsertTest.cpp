// Edit > Insert: the choice of an insertion point and its refusals, and the
// dispatch of Modify.
#include "EditorFixture.h"

#include "program/editor/PaletteList.h"

namespace {


class InsertTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        open();
        // The tests below select by index in this program: the configuration is rows 0 to 3, the
        // main header is 4, the wait 5, the repeat 6, its end 7 and the end of the main program 8.
        setRows({Row::ConfigHeader, "#Configure Variable and Array.", "   ~ Declare variable(s): V1.", "",
                 Row::MainHeader, Wait, "#Repeat(0) 2 times.", "#End Repeat(0).", Row::MainEnd});
    }

    // The background of the instruction list is the visible sign of insert mode, so the tests
    // compare it as well as the flags.
    QColor instColour() const
    {
        return window->findChild<PaletteList*>("Inst")->palette().color(QPalette::Base);
    }
};

TEST_F(InsertTest, RowsThatTakeNoStatementAreRefused)
{
    // These are a section header, a continuation row, a blank row and the main header. Each
    // refusal adds one message, which makes the four expected below.
    for (int row : {0, 2, 3, 4}) {
        select({row});
        trigger("MenuInsert");
        EXPECT_EQ(Prog().InsertMode, 0) << row;
        EXPECT_EQ(Prog().InsertPointSet, 0) << row;
    }
    EXPECT_EQ(messages.texts(), QStringList(4, "You cannot insert any program statement to this line!!!"));
    EXPECT_EQ(messages.shown().first().icon, MsgIcon::Exclamation);
}

TEST_F(InsertTest, ATitleRowBecomesTheInsertionPointAfterOk)
{
    select({6});
    messages.answer(MsgResult::Ok);
    trigger("MenuInsert");
    EXPECT_EQ(messages.texts(), QStringList({"Please insert an instruction or import MOD, PRG file!!!"}));
    EXPECT_EQ(messages.shown().first().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(Prog().InsertMode, -1);
    EXPECT_EQ(Prog().InsertPointSet, -1);
    EXPECT_EQ(Prog().InsertRow, 6);
    // Set because the chosen row 6 holds the repeat. The flags here use -1 for on and 0 for off.
    EXPECT_EQ(Prog().InsertAtRepeat, -1);
    EXPECT_EQ(Prog().ImportFromInsert, -1);
    EXPECT_EQ(instColour(), QColor(255, 255, 192));

    // The next statement goes before that row.
    ProgStatement& cell = Prog().ProgStatements[Prog().StatementCount];
    // The new statement is written to the slot just behind the last one in use, without raising
    // StatementCount. Addtolist picks it up from there.
    cell = ProgStatement{0, 209, 1, "#Stop motion.", "%ST\r\n"};
    window->Addtolist();
    EXPECT_EQ(rows().at(6), "#Stop motion.");
    // Insert mode lasts for one statement: the stop is now row 6, the repeat has moved down to row
    // 7, and the mode is off again.
    EXPECT_EQ(Prog().InsertMode, 0);
}

TEST_F(InsertTest, CancelLeavesInsertModeOff)
{
    select({5});
    messages.answer(MsgResult::Cancel);
    trigger("MenuInsert");
    EXPECT_EQ(Prog().InsertMode, 0);
    EXPECT_EQ(Prog().InsertPointSet, 0);
    EXPECT_NE(instColour(), QColor(255, 255, 192));
}

TEST_F(InsertTest, AProgramImportRowAsksNothing)
{
    setRows({Row::MainHeader, "#Import prg - a.prg.", Row::MainEnd});
    select({1});
    trigger("MenuInsert");
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(Prog().InsertPointSet, -1);
    EXPECT_EQ(Prog().ImportKind, 0);
}

TEST_F(InsertTest, ARowNoDialogReopensIsRefusedByTheDispatch)
{
    // select also sets NameBoxActive to 0, without which the double-click would do nothing and the
    // refusal would not appear.
    select({5});
    window->mylist_DblClick();
    EXPECT_EQ(messages.texts(), QStringList({"The selected program statement cannot be modified!"}));
    // While the name box had the last click a double-click does nothing.
    Prog().NameBoxActive = -1;
    window->mylist_DblClick();
    // Still the one message from the first double-click.
    EXPECT_EQ(messages.shown().size(), 1);
}

}  // namespace
