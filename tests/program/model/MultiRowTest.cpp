// Rows of multi-row dialogs placed one at a time, and one statement's code shown.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"

namespace {
// Places multi-row statements through ProgramModel::AddMultLinToLis, one continuation per call,
// and then checks how viewOneModCode shows code. program() sets the list and rebuilds the records,
// after which a test sets mode flags and calls add() for each row. The first add() of a statement
// brings the title along and the following ones add their row below it. LastMultiLineForm carries
// this from call to call, so tests that start another statement clear it first.
const QString ParamsTitle = QStringLiteral("#Motion Parameters.");
const QString Row1 = QStringLiteral("   ~ Parameters: X 1.");
const QString Row2 = QStringLiteral("   ~ Parameters: Y 2.");
const QString ParamsForm = QStringLiteral("frmProgMotPara");
const QString Sub = QStringLiteral("#Subroutine [S].");
const QString End = QStringLiteral("#End of Subroutine.");
}  // namespace

class MultiRowTest : public ModelTest {
protected:
    // Mode flags must be set after this call, so that the rebuild does not run under them.
    void program(const QStringList& rows)
    {
        list.setRows(rows);
        model.seleEdit();
    }
    // The title goes with every call, even when it is already in the list. The model decides
    // whether to write it.
    void add(const QString& row) { model.AddMultLinToLis(ParamsTitle, row, ParamsForm); }
};

TEST_F(MultiRowTest, AppendedRowsFollowTheirTitleInTheirSection)
{
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
        // The section the rows ended up in: 1 for the open subroutine, 0 otherwise.
        qint16 curLayer;
    };
    // The end row makes the difference: below a subroutine still open the rows go to the end of
    // the list, while after a closed one they go back up, in front of the main program's end. An
    // empty list gets no section header.
    const Case cases[] = {
        {"empty program", {}, {ParamsTitle, Row1, Row2}, 0},
        {"main program", {MH, EOM}, {MH, ParamsTitle, Row1, Row2, EOM}, 0},
        {"open subroutine", {MH, EOM, QString(), SH, QString(), Sub}, {MH, EOM, QString(), SH, QString(), Sub, ParamsTitle, Row1, Row2}, 1},
        {"after a closed subroutine", {MH, EOM, QString(), SH, QString(), Sub, End, QString()},
         {MH, ParamsTitle, Row1, Row2, EOM, QString(), SH, QString(), Sub, End, QString()}, 0},
    };
    for (const Case& c : cases) {
        program(c.before);
        // Set again so that the rows start from exactly this list, whatever the rebuild did to it.
        list.setRows(c.before);
        state->LastMultiLineForm.clear();
        add(Row1);
        add(Row2);
        EXPECT_EQ(rows(), c.after) << c.name;
        EXPECT_EQ(state->CurLayer, c.curLayer) << c.name;
        EXPECT_EQ(state->LastMultiLineForm, ParamsForm) << c.name;
    }
}

TEST_F(MultiRowTest, InsertedRowsGoBeforeTheInsertRowWhichMovesOn)
{
    const QString A = QStringLiteral("#Wait 1 ms.");
    const QString B = QStringLiteral("#Wait 2 ms.");
    program({MH, A, B, EOM});
    state->InsertMode = -1;
    state->InsertPointSet = -1;
    // Row 2 is B. The title and Row1 take rows 2 and 3, Row2 takes row 4 and B ends at 5, so
    // InsertRow finishes on the row placed last and a further one would follow it.
    state->InsertRow = 2;
    add(Row1);
    add(Row2);
    EXPECT_EQ(rows(), (QStringList{MH, A, ParamsTitle, Row1, Row2, B, EOM}));
    EXPECT_EQ(state->InsertRow, 4);
}

TEST_F(MultiRowTest, InsertRefusalsAddNoRow)
{
    const QString C = QStringLiteral("#Set Error Limit (1) Configuration.");
    const QStringList base{QString(Rows::ConfigHeader), C, QString(), MH, EOM, QString(), SH, QString(), Sub, End, QString()};
    struct Case {
        qint16 row;
        const char* message;
        qint16 insertPointAfter;
    };
    // Row 1 is the configuration statement and row 7 the blank below the subroutine header. The
    // wrong section drops the insert point, while the unsuitable row keeps it at -1.
    const Case cases[] = {{1, "This module cannot be inserted to configuration!", 0},
                          {7, "This module cannot be inserted to this line!", -1}};
    for (const Case& c : cases) {
        program(base);
        messages.clear();
        state->LastMultiLineForm.clear();
        state->InsertMode = -1;
        state->InsertPointSet = -1;
        state->InsertRow = c.row;
        add(Row1);
        EXPECT_EQ(rows(), base) << c.message;
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(state->InsertPointSet, c.insertPointAfter) << c.message;
        // A refused row must not count as the start of a statement, or the next row accepted could
        // go in without its title.
        EXPECT_TRUE(state->LastMultiLineForm.isEmpty()) << c.message;
    }
}

TEST_F(MultiRowTest, ModifyReplacesTheSelectedRow)
{
    program({MH, ParamsTitle, Row1, Row2, EOM});
    state->ModifyMode = -1;
    // Row 3 is Row2. Just this row changes: the title that add() hands over is not written again,
    // and Row1 stays.
    state->SelectedRow = 3;
    const QString changed = QStringLiteral("   ~ Parameters: Y 5.");
    add(changed);
    EXPECT_EQ(rows(), (QStringList{MH, ParamsTitle, Row1, changed, EOM}));
}

TEST_F(MultiRowTest, RawCodeGoesInAsOneRowPerLine)
{
    program({MH, EOM});
    // Each line becomes a row with its outer blanks removed, so "  BG X  " gives "BG X". The final
    // line break adds no empty row.
    model.AddMultLinToLis(QStringLiteral("#Import module - Part.mod."), QStringLiteral("SP 1000\r\n  BG X  \r\n"),
                          QStringLiteral("frmEditor"));
    EXPECT_EQ(rows(), (QStringList{MH, QStringLiteral("#Import module - Part.mod."), QStringLiteral("SP 1000"),
                                   QStringLiteral("BG X"), EOM}));
    list.clear();
    // Text without a line break, put into an empty list at row 0, still gives one trimmed row.
    model.addImportMod(QStringLiteral("  JP #A  "), 0);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("JP #A")});
}

TEST_F(MultiRowTest, YesToTheRepeatQuestionEndsTheStatementWithARebuild)
{
    const QString head = QStringLiteral("#Repeat(1) 2 times.");
    const QString end = QStringLiteral("#End Repeat(1).");
    program({MH, head, end, EOM});
    state->RepeatOpen = -1;
    // The question names the repeat before the next number: 2 here, so repeat (1). The answer has
    // to be queued before the row is added.
    state->NextRepeatNo = 2;
    messages.answer(MsgResult::Yes);
    add(Row1);
    EXPECT_EQ(rows(), (QStringList{MH, head, ParamsTitle, Row1, end, EOM}));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Do you want to add this program statement in to the loop of repeat (1)?")});
    // The DONE of a dialog that counts its statement instead of rebuilding.
    state->LastMultiLineForm.clear();
    model.countMultiLineStatement();
    // The head, the motion statement and the end make 3. The row inside the loop is part of its
    // statement and not counted by itself.
    EXPECT_EQ(state->StatementCount, 3);
}

TEST_F(MultiRowTest, CountingAStatementAddedWithoutTheLoopQuestion)
{
    program({MH, EOM});
    add(Row1);
    // fill() writes the cell at StatementCount but leaves the count at 0. The call below must
    // raise it to 1.
    fill(211, 0, ParamsTitle + Row1, QString(), 2);
    model.countMultiLineStatement();
    EXPECT_EQ(state->StatementCount, 1);
}

TEST_F(ModelTest, StatementCodeIsShownWithoutItsMarkers)
{
    QString code;
    QObject::connect(&model, &ProgramModel::catalogueLookup, [&code](const QString& c) { code = c; });

    state->ViewLineCodeMode = -1;
    // Text and line count are variables because the call changes both: a single line shown leaves
    // them empty and 0, and ends the mode.
    QString wait = QStringLiteral("%WT 100\r\n");
    qint16 lines = 1;
    model.viewOneModCode(wait, lines, 0);
    EXPECT_EQ(model.progEdit1Text(), QStringLiteral("WT 100\r\n"));
    EXPECT_EQ(code, QStringLiteral("WT"));
    EXPECT_EQ(state->ViewLineCodeMode, 0);
    EXPECT_TRUE(wait.isEmpty());
    EXPECT_EQ(lines, 0);

    // The signal is still connected to this variable, so it is emptied to show that no lookup
    // follows.
    code.clear();
    state->ViewLineCodeMode = -1;
    // With three lines both markers, "%" and "\", disappear and the blank after XY stays. No
    // command is looked up and the mode remains on.
    QString linear = QStringLiteral("%LM XY \r\n\\LI 100,200\r\n\\LE\r\n");
    lines = 3;
    model.viewOneModCode(linear, lines, 0);
    EXPECT_EQ(model.progEdit1Text(), QStringLiteral("LM XY \r\nLI 100,200\r\nLE\r\n"));
    EXPECT_TRUE(code.isEmpty());
    EXPECT_EQ(state->ViewLineCodeMode, -1);
}
