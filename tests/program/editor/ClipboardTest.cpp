// Copy, Cut and Paste of program rows through the system clipboard.
#include "EditorFixture.h"

#include "core/MDIForm1.h"
#include "program/editor/ClipboardRows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

const QString Begin = QStringLiteral("#Begin all motion.");

// Fixture for the clipboard commands in an open program window. Tests set the list's rows, select
// by row number counted from the header as 0, trigger a menu action, and then compare the rows,
// the clipboard's text, the editor's own clip record and the statement table.
class ClipboardTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        open();
        // The system clipboard outlives a single test, so text left by an earlier one has to go
        // before the next begins.
        QGuiApplication::clipboard()->clear();
    }

    QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
    const ClipState& clip() { return window->editing().clip(); }
};

TEST(ClipboardRowText, EachRowIsABlankAndItsText)
{
    struct Case {
        const char* row;
        qint16 kind;
        const char* written;
    };
    // The kind decides the ending. "   ~ SP 1000" gains a full stop under kind 501 but not under
    // 310, and a row that already has one gets no second. A comment of kind 1001 ends in a bar
    // instead. An empty row gives an empty text, without even the leading blank.
    const Case cases[] = {
        {"#Wait 10 ms.", 310, " #Wait 10 ms."},
        {"   ~_V1=V2", 500, "    ~_V1=V2."},
        {"   ~ SP 1000", 501, "    ~ SP 1000."},
        {"   ~ SP 1000.", 501, "    ~ SP 1000."},
        {"   ~ SP 1000", 310, "    ~ SP 1000"},
        {"##//note", 1001, " ##//note|"},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardRow(c.row, c.kind), QString(c.written)) << c.row;
}

// Rows are joined without line breaks, so the split has to find their boundaries again from the
// text and the number of rows.
TEST(ClipboardSplit, TheSystemsOwnRowsComeBackAsTheyWere)
{
    // These cases strain the split: a full stop followed by a blank inside the braces of a PRINT
    // row is no row end, and the subroutine ends in an empty row. That row adds nothing to the
    // text, so only the row count passed to the split can bring it back.
    const QStringList statements[] = {
        {Params, ParamX, ParamY},
        {Wait},
        {"#PRINT {Hello. World}.", "   ~ Axis X."},
        {"#Subroutine [S1].", Wait, "#End of Subroutine.", ""},
        {"#Mathematical Equation.", "   ~_V1=V2+3"},
    };
    for (const QStringList& rows : statements) {
        QString text;
        for (const QString& row : rows)
            text += ClipboardRow(row, rows.first().startsWith("#Math") ? 500 : 0);
        const QList<SplitRow> split = SplitAsSequence(text, int(rows.size()), ExamineClipText(text));
        QStringList back;
        for (const SplitRow& row : split)
            back << row.text;
        QStringList expected = rows;
        // The full stop that kind 500 adds when the row is written is not taken off again: "
        // ~_V1=V2+3" comes back as "   ~_V1=V2+3.".
        if (rows.first().startsWith("#Math"))
            expected[1] += ".";
        EXPECT_EQ(back, expected) << text.toStdString();
    }
}

TEST_F(ClipboardTest, CopyAndPasteOfAThreeRowStatementRestoresItsRows)
{
    setRows({Row::MainHeader, Params, ParamX, ParamY, Wait, Begin, Row::MainEnd});
    // Only the title row is selected; the copy must take its two continuation rows along.
    select({1});
    trigger("MenuCopy");
    EXPECT_EQ(clipboardText(), " #Motion Parameters.    ~ Parameters: X 1.    ~ Parameters: Y 2.");
    EXPECT_EQ(clip().ClipRowCount, 3);
    EXPECT_EQ(clip().ClipKind, "211");
    EXPECT_EQ(clip().ClipLayer, 0);
    EXPECT_EQ(rows().size(), 7);

    // A paste goes in above the selected row, so the copied rows land between Wait and Begin.
    select({5});
    trigger("MenuPast");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Params, ParamX, ParamY, Wait, Params, ParamX, ParamY, Begin,
                                   Row::MainEnd}));
    // Counts statements and not rows: Params, Wait, the pasted Params and Begin. The header, the
    // end row and the continuation rows do not count.
    EXPECT_EQ(Prog().StatementCount, 4);
    EXPECT_EQ(Prog().PasteMode, 0);
    expectTableMatchesRows();
}

// Covers three refusals: a configuration statement pasted into the main program, a main statement
// pasted into the configuration, and a paste on the main header, which has a message of its own.
TEST_F(ClipboardTest, APasteTheSectionForbidsIsRefusedAndChangesNothing)
{
    const QStringList program = {Row::ConfigHeader, "#Configure Position Format.", "", Row::MainHeader, Wait, Begin,
                                 Row::MainEnd};
    setRows(program);
    select({1});
    trigger("MenuCopy");
    select({5});
    trigger("MenuPast");
    EXPECT_EQ(messages.texts(), QStringList({"The copied modules cannot be pasted to Main program!"}));
    EXPECT_EQ(messages.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(rows(), program);

    select({4});
    trigger("MenuCopy");
    select({1});
    trigger("MenuPast");
    EXPECT_EQ(messages.texts().last(), "The copied modules cannot be pasted to Configuration!");
    // The clip still holds the Wait row, which may stand in the main program, so this refusal
    // comes from the selected line and not from what was copied.
    select({3});
    trigger("MenuPast");
    EXPECT_EQ(messages.texts().last(), "You cannot paste any program statement to this line!!!");
    EXPECT_EQ(rows(), program);
}

TEST_F(ClipboardTest, ARefusedCutTakesNoRowAtAll)
{
    const QStringList program = {Row::ConfigHeader, "#Configure Motor Type: X Servo.", "   ~ Motor OFF - X.", "",
                                 Row::MainHeader, Wait, Row::MainEnd};
    setRows(program);
    // A known text on the clipboard shows that a refused cut has not written there either.
    QGuiApplication::clipboard()->setText("before");
    select({1});
    trigger("MenuCut");
    EXPECT_EQ(messages.texts(), QStringList({"You cannot cut any program statement from this module!!!"}));
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(clipboardText(), "before");
}

TEST_F(ClipboardTest, CuttingTheVariableTitleTakesItsDeclareRows)
{
    const QString title = "#Configure Variable and Array.";
    const QString declare = "   ~ Declare variable(s): V1.";
    setRows({Row::ConfigHeader, title, declare, "#Configure Position Format.", "", Row::MainHeader, Wait,
             Row::MainEnd});
    // A declare row cannot be cut by itself. The refusal has to leave the rows alone, because the
    // cut of the title just after expects both of them.
    select({2});
    trigger("MenuCut");
    EXPECT_EQ(messages.texts().value(0), "You cannot cut any program statement from this module!!!");
    select({1});
    trigger("MenuCut");
    // Still the one message of the first attempt: cutting the title raised no second one.
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(rows(), QStringList({Row::ConfigHeader, "#Configure Position Format.", "", Row::MainHeader, Wait,
                                   Row::MainEnd}));
    EXPECT_EQ(clipboardText(), " #Configure Variable and Array.    ~ Declare variable(s): V1.");
    EXPECT_EQ(clip().ClipRowCount, 2);
    expectTableMatchesRows();
}

TEST_F(ClipboardTest, CuttingTheOnlyContinuationTakesItsTitleAndPastesBack)
{
    setRows({Row::MainHeader, Wait, Params, ParamX, Begin, Row::MainEnd});
    // ParamX is the title's only continuation, so cutting it takes the title as well and the clip
    // holds two rows.
    select({3});
    trigger("MenuCut");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Wait, Begin, Row::MainEnd}));
    EXPECT_EQ(clip().ClipRowCount, 2);
    select({1});
    trigger("MenuPast");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Params, ParamX, Wait, Begin, Row::MainEnd}));
    expectTableMatchesRows();
}

TEST_F(ClipboardTest, ImportCodeTravelsWithItsRow)
{
    ProgramState& s = Prog();
    s.ModCodeTable[0].CmdText = "%SP 100\r\n";
    s.ModCodeTable[1].CmdText = "%AC 200\r\n";
    setRows({Row::MainHeader, "#Import module - a.mod.", Wait, "#Import module - b.mod.", Begin, Row::MainEnd});
    // Row 3 is b.mod with the code "%AC 200". Pasted above row 1 it becomes the first statement,
    // and a.mod with "%SP 100" moves to second place; the code has to move with the rows.
    select({3});
    trigger("MenuCut");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Import module - a.mod.", Wait, Begin, Row::MainEnd}));
    select({1});
    trigger("MenuPast");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#Import module - b.mod.", "#Import module - a.mod.", Wait, Begin,
                                   Row::MainEnd}));
    EXPECT_EQ(s.ProgStatements[0].CmdText, "%AC 200\r\n");
    EXPECT_EQ(s.ProgStatements[1].CmdText, "%SP 100\r\n");

    // Now a.mod is copied and pasted above Wait. The copy becomes the third import, so its code
    // must stand in entry 2 of both tables.
    select({2});
    trigger("MenuCopy");
    select({3});
    trigger("MenuPast");
    EXPECT_EQ(s.ModCodeTable[2].CmdText, "%SP 100\r\n");
    EXPECT_EQ(s.ProgStatements[2].CmdText, "%SP 100\r\n");
}

TEST_F(ClipboardTest, PasteInTheNameBoxInsertsNothingButRebuilds)
{
    setRows({Row::MainHeader, Wait, Begin, Row::MainEnd});
    select({1});
    trigger("MenuCopy");
    // Set to a wrong value on purpose: when the count is 2 again after the paste, the statements
    // must have been counted anew, although no row was added.
    Prog().StatementCount = 0;
    Prog().NameBoxActive = -1;
    trigger("MenuPast");
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(Prog().StatementCount, 2);
}

}  // namespace

namespace {

TEST_F(ClipboardTest, TheShortcutsInTheListRunTheEditCommands)
{
    setRows({Row::MainHeader, Params, ParamX, ParamY, Wait, Row::MainEnd});
    auto* list = window->findChild<QWidget*>("mylist");
    frame->activateWindow();
    // Key presses reach a shortcut only in an active window with the focus in the right place, so
    // the test waits for the frame and then focuses the list.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    select({1});
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip().ClipRowCount, 3);
    select({4});
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    // Six rows and the three that were copied, proving that both shortcuts ran.
    EXPECT_EQ(rows().size(), 9);
}

}  // namespace
