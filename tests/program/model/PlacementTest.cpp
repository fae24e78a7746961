// Where Addtolist and addtocfg put a statement, their refusals, the repeat
// question and the table limits.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"

namespace {
// Places single statements in the main program or the configuration and checks the resulting rows,
// messages and counts. addMain() and addConfig() write the new record into the cell at
// StatementCount and then call Addtolist or addtocfg, which take it from there. program() has to
// run before them when a test starts from existing rows, as its rebuild sets the count and so the
// cell to be filled. Mode flags and scripted answers go between the two steps.
const QString ErrorLimit = QStringLiteral("#Set Error Limit (100) Configuration.");
const QString MotorTitle = QStringLiteral("#Configure Motor Type (1,2).");
const QString MotorOff = QStringLiteral("   ~ Motor OFF - X, Y.");
}  // namespace

class PlacementTest : public ModelTest {
protected:
    // The list as it stands and the records the rebuild makes of it.
    void program(const QStringList& rows)
    {
        // The rebuild reads the list, so the rows come first.
        list.setRows(rows);
        model.seleEdit();
    }
    void addMain(const QString& text, qint16 kind = 310)
    {
        // The cell must be filled before the call, since Addtolist() takes no arguments. fill()
        // does not raise the count.
        fill(kind, 0, text);
        model.Addtolist();
    }
    void addConfig(const QString& text, qint16 kind = 100)
    {
        // Layer -1 marks the record as configuration.
        fill(kind, -1, text);
        model.addtocfg();
    }
};

TEST_F(PlacementTest, FirstStatementOfAnEmptyProgramLandsUnderTheMainHeader)
{
    // No program() here: list and count are both empty, and the first statement has to bring the
    // header and the end row with it. The second goes between them, above the end row.
    addMain(Wait1);
    EXPECT_EQ(rows(), (QStringList{MH, Wait1, EOM}));
    EXPECT_EQ(state->StatementCount, 1);
    addMain(Wait2);
    EXPECT_EQ(rows(), (QStringList{MH, Wait1, Wait2, EOM}));
    EXPECT_EQ(state->StatementCount, 2);
}

TEST_F(PlacementTest, FirstConfigurationStatementCreatesTheConfigurationBlock)
{
    addConfig(ErrorLimit);
    EXPECT_EQ(rows(), (QStringList{CH, ErrorLimit, QString(), MH, EOM}));
    EXPECT_EQ(state->StatementCount, 1);
    EXPECT_EQ(state->ConfigHeaderCount, 0);
}

TEST_F(PlacementTest, FirstConfigurationStatementOfAMainOnlyProgram)
{
    program({MH, Wait1, EOM});
    // The new block takes three rows, header, statement and blank, so the main header moves from
    // row 0 to row 3.
    addConfig(ErrorLimit);
    EXPECT_EQ(rows(), (QStringList{CH, ErrorLimit, QString(), MH, Wait1, EOM}));
}

TEST_F(PlacementTest, TwoRowMotorStatementKeepsItsTitleAboveItsContinuation)
{
    // The record holds title and continuation as one string, which has to be cut in front of "
    // ~" and placed in the same order.
    addConfig(MotorTitle + MotorOff, 5);
    EXPECT_EQ(rows(), (QStringList{CH, MotorTitle, MotorOff, QString(), MH, EOM}));
}

TEST_F(PlacementTest, ModifyingTheMotorStatementFromEitherRowReplacesBothRows)
{
    const QString oneRow = QStringLiteral("#Configure motor type  (1,1).");
    // Row 1 is the title and row 2 its continuation. The list is built anew for each, since the
    // first pass has already replaced both rows.
    for (qint16 row : {1, 2}) {
        program({CH, MotorTitle, MotorOff, QString(), MH, EOM});
        state->ModifyMode = -1;
        state->SelectedRow = row;
        // One row takes the place of two, so the blank row moves up from 3 to 2. A continuation
        // left behind would fail the comparison.
        addConfig(oneRow, 5);
        EXPECT_EQ(rows(), (QStringList{CH, oneRow, QString(), MH, EOM})) << "row " << row;
        EXPECT_EQ(state->ModifyMode, 0);
    }
    const QString newTitle = QStringLiteral("#Configure Motor Type (2,2).");
    const QString newOff = QStringLiteral("   ~ Motor OFF - Y.");
    program({CH, MotorTitle, MotorOff, QString(), MH, EOM});
    state->ModifyMode = -1;
    state->SelectedRow = 1;
    // Two rows for two: the old continuation must go too, although the title was the one selected.
    addConfig(newTitle + newOff, 5);
    EXPECT_EQ(rows(), (QStringList{CH, newTitle, newOff, QString(), MH, EOM}));
}

TEST_F(PlacementTest, InsertGoesBeforeTheChosenRowInEverySection)
{
    const QString X = QStringLiteral("#Wait 9 ms.");
    const QString Sub = QStringLiteral("#Subroutine [S].");
    const QString End = QStringLiteral("#End of Subroutine.");
    // Holds six statements, as headers, blank rows and the main program's end are not counted: one
    // in the configuration, two waits, and a subroutine of three.
    const QStringList base{CH, ErrorLimit, QString(), MH, Wait1, Wait2, EOM, QString(), SH, QString(), Sub, Wait2, End, QString()};

    struct Case {
        const char* section;
        qint16 row;
        bool configuration;
        // Index of the new row, the same as the chosen row since inserting happens in front of it.
        int landsAt;
    };
    const Case cases[] = {{"configuration", 1, true, 1}, {"main", 5, false, 5}, {"subroutine", 11, false, 11}};
    // The subroutine entry also goes through addMain(), which fills layer 0, so the chosen row
    // decides the section and not the layer.
    for (const Case& c : cases) {
        program(base);
        state->InsertMode = -1;
        state->InsertPointSet = -1;
        state->InsertRow = c.row;
        if (c.configuration)
            addConfig(QStringLiteral("#Set Error Limit (5) Configuration."));
        else
            addMain(X);
        ASSERT_EQ(list.count(), base.size() + 1) << c.section;
        // The row that stood at the insert point must now be one further down, for example Wait2
        // from 5 to 6.
        EXPECT_EQ(list.text(c.landsAt + 1), base.at(c.landsAt)) << c.section;
        EXPECT_EQ(state->InsertMode, 0) << c.section;
        EXPECT_EQ(state->StatementCount, 7) << c.section;
    }
}

TEST_F(PlacementTest, RefusalsOfTheInsertPoint)
{
    const QStringList base{CH, ErrorLimit, QString(), MH, Wait1, EOM, QString(), SH, QString(),
                           QStringLiteral("#Subroutine [S]."), QStringLiteral("#End of Subroutine."), QString()};
    struct Case {
        qint16 row;
        bool configuration;
        qint16 kind;
        const char* message;
        // Choosing a row in the wrong section drops the insert point. A row that merely cannot
        // take this kind of statement leaves it set.
        bool clearsInsertPoint;
    };
    // Row 1 is in the configuration, row 4 is a main statement and row 8 is the blank below the
    // subroutine header.
    const Case cases[] = {
        {1, false, 310, "This module cannot be inserted to Configuration!", true},
        {4, true, 100, "This module cannot be inserted to main and subroutine program!", true},
        {8, false, 310, "This module cannot be inserted to this line!", false},
    };
    for (const Case& c : cases) {
        program(base);
        // Messages of the entry before would spoil both the count and the index 0 below.
        messages.clear();
        state->InsertMode = -1;
        state->InsertPointSet = -1;
        state->InsertRow = c.row;
        if (c.configuration)
            addConfig(ErrorLimit, c.kind);
        else
            addMain(Wait2, c.kind);
        EXPECT_EQ(rows(), base) << c.message;
        // Stops the test if no message came, because the following lines read the first one.
        ASSERT_EQ(messages.shown().size(), 1) << c.message;
        EXPECT_EQ(messages.shown().at(0).text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.shown().at(0).title, QStringLiteral("Program - Message"));
        EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Information);
        EXPECT_EQ(state->InsertPointSet, c.clearsInsertPoint ? 0 : -1) << c.message;
    }
    // A subroutine or an end may go directly below the subroutine header.
    program(base);
    state->InsertMode = -1;
    state->InsertPointSet = -1;
    state->InsertRow = 8;
    addMain(QStringLiteral("#Subroutine [T]."), 307);
    // The same row refused a wait above. Kind 307 is accepted and takes row 8 itself.
    EXPECT_EQ(list.text(8), QStringLiteral("#Subroutine [T]."));
}

TEST_F(PlacementTest, RepeatQuestionPutsTheStatementIntoOrAfterTheLoop)
{
    const QString head = QStringLiteral("#Repeat(3) 5 times.");
    const QString end = QStringLiteral("#End Repeat(3).");
    // Both answers start from the same list, with the loop closed in the rows but still marked
    // open in RepeatOpen.
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        program({MH, head, end, EOM});
        messages.clear();
        state->RepeatOpen = -1;
        // One more than the repeat just written, so the question has to name repeat (3).
        state->NextRepeatNo = 4;
        messages.answer(answer);
        addMain(Wait1);
        // Head, wait and end give 3 for either answer. The place differs, the count does not.
        EXPECT_EQ(state->StatementCount, 3);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().at(0).text,
                  QStringLiteral("Do you want to add this program statement in to the loop of repeat (3)?"));
        EXPECT_EQ(messages.shown().at(0).buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Question);
        if (answer == MsgResult::Yes) {
            EXPECT_EQ(rows(), (QStringList{MH, head, Wait1, end, EOM}));
            // After a Yes the loop stays open for further statements.
            EXPECT_EQ(state->RepeatOpen, -1);
        } else {
            EXPECT_EQ(rows(), (QStringList{MH, head, end, Wait1, EOM}));
            // A No closes the question for good: the next statement goes in without asking, and
            // the number of messages stays at 1.
            EXPECT_EQ(state->RepeatOpen, 0);
            addMain(Wait2);
            EXPECT_EQ(messages.shown().size(), 1);
        }
    }
}

TEST_F(PlacementTest, AfterAClosedSubroutineStatementsGoIntoTheMainProgram)
{
    const QString sub = QStringLiteral("#Subroutine [S].");
    const QString end = QStringLiteral("#End of Subroutine.");
    const QStringList base{MH, Wait1, EOM, QString(), SH, QString(), sub, end, QString()};
    program(base);
    // The end row closes the subroutine, so the wait goes above the main program's end although
    // the subroutine is the last thing in the list.
    addMain(Wait2);
    EXPECT_EQ(rows(), (QStringList{MH, Wait1, Wait2, EOM, QString(), SH, QString(), sub, end, QString()}));

    program(base);
    const QString next = QStringLiteral("#Subroutine [T].");
    // A new subroutine is different: it goes to the very end, below the blank row that follows the
    // closed one.
    addMain(next, 307);
    EXPECT_EQ(list.text(list.count() - 1), next);
}

TEST_F(PlacementTest, ViewCodeModeRebuildsInsteadOfPlacing)
{
    program({MH, Wait1, EOM});
    state->ViewCodeMode = -1;
    // The cell is filled but the count stays at 1. Placing must ignore it, and the rebuild counts
    // just the wait found in the list.
    fill(310, 0, Wait2);
    model.PlaceNewStatement();
    EXPECT_EQ(rows(), (QStringList{MH, Wait1, EOM}));
    EXPECT_EQ(state->StatementCount, 1);
}

TEST_F(PlacementTest, FullStatementTableRefusesANewStatementButNotAModify)
{
    // Raising the count is enough, no cells need filling for this check.
    state->StatementCount = kStatementLimit;
    EXPECT_FALSE(model.StatementRoomLeft());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0),
              QStringLiteral("The program cannot hold more than 1001 statements! The statement is not added."));
    // A modify reuses the cell of its statement and needs no free one, so it passes even at the
    // limit.
    state->ModifyMode = -1;
    EXPECT_TRUE(model.StatementRoomLeft());
    // One below the limit there is still a cell for one more statement.
    state->StatementCount = kStatementLimit - 1;
    state->ModifyMode = 0;
    EXPECT_TRUE(model.StatementRoomLeft());
}

TEST_F(PlacementTest, FullListTakesNoFurtherRow)
{
    QStringList full{MH};
    // Stops one short, so that the end row brings the list to exactly kRowLimit rows.
    while (full.size() < kRowLimit - 1)
        full << Wait1;
    full << EOM;
    // The records are not rebuilt, so the count stays 0 and the refusal can come from the row
    // limit alone. The count must still be 0 afterwards.
    list.setRows(full);
    addMain(Wait2);
    EXPECT_EQ(rows(), full);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0),
              QStringLiteral("The program list cannot hold more than 10001 rows! The rows are not added."));
    EXPECT_EQ(state->StatementCount, 0);
}

TEST_F(PlacementTest, ModifyReplacesTheRowItWasOpenedOnOnlyWhileItIsUnchanged)
{
    // An empty loader stands in for the dialog, so SelectLoad() can open the statement without any
    // window.
    kinds.registerLoader(LoaderId::LoadProgFlowWT, [](ProgramModel&, const QString&, qint16) {});
    program({MH, Wait1, Wait2, EOM});
    state->SelectedRow = 1;
    model.SelectLoad(Wait1);
    ASSERT_EQ(state->ModifyMode, -1);
    // The modify belongs to the row it was opened on. Moving the selection to row 2 must not send
    // the change there: row 1 is replaced and Wait2 stays.
    state->SelectedRow = 2;  // the list was used meanwhile
    const QString changed = QStringLiteral("#Wait 5 ms.");
    addMain(changed);
    EXPECT_EQ(rows(), (QStringList{MH, changed, Wait2, EOM}));

    state->SelectedRow = 1;
    model.SelectLoad(changed);
    // Changes the row after SelectLoad() has remembered its text. The DONE below finds another
    // text there and must leave the row alone.
    list.replace(1, QStringLiteral("#Wait 7 ms."));
    messages.clear();
    addMain(Wait1);
    EXPECT_EQ(list.text(1), QStringLiteral("#Wait 7 ms."));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0), QStringLiteral("The statement being modified has been changed in the program "
                                                     "list meanwhile! The change is not applied."));
}

TEST_F(PlacementTest, AnOpenSubroutineCreatesTheSubroutineSection)
{
    program({MH, Wait1, EOM});
    // Marks a subroutine as open, which makes the model create the blank row and the header that
    // the list does not have yet.
    state->SubStack = QStringLiteral("1");
    const QString sub = QStringLiteral("#Subroutine [S].");
    addMain(sub, 307);
    EXPECT_EQ(rows(), (QStringList{MH, Wait1, EOM, QString(), SH, sub}));
    EXPECT_EQ(state->StatementCount, 2);
    // addMain() filled layer 0. The 1 must come from the section the row landed in.
    EXPECT_EQ(state->ProgStatements[1].Layer, 1);
}

TEST_F(ModelTest, AnOpenedStatementsRowsAreReplacedOnlyWhileEachStillHoldsItsText)
{
            const QString Title = QStringLiteral("#Find index.");
    const QString A = QStringLiteral("   ~ Find edge X.");
    const QString B = QStringLiteral("   ~ Find edge Y.");
    const QString C = QStringLiteral("   ~ Find edge Z.");
    const QString Stale = QStringLiteral(
        "The statement being modified has been changed in the program list meanwhile! The change is not applied.");
    kinds.registerLoader(LoaderId::LoadProgMotHM, [](ProgramModel&, const QString&, qint16) {});
    // The list starts as header, title, A, B and end. Opening on row 1 or row 3 must find the same
    // three rows, and their replacement may be longer or shorter: four rows push the end from 4 to
    // 5, two pull it to 3. In the last entry row 3 changes while the statement was opened on row
    // 2, so comparing just the opened row would miss it.
    const struct {
        const char* name;
        qint16 openedRow;
        int changedRow;  // a row changed after the open, -1 for none
        QStringList rows;
        QStringList after;
        bool replaced;
    } cases[] = {
        {"from the title, more rows", 1, -1, {Title, A, B, C}, {MH, Title, A, B, C, EOM}, true},
        {"from a detail row, fewer rows", 3, -1, {Title, C}, {MH, Title, C, EOM}, true},
        {"a row changed meanwhile", 2, 3, {Title, C}, {MH, Title, A, QStringLiteral("   ~ Find edge W."), EOM}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        list.setRows({MH, Title, A, B, EOM});
        model.seleEdit();
        state->SelectedRow = c.openedRow;
        // Remembers the rows as they are now. A change made before this call would go unnoticed,
        // so the replacement of a row has to follow it.
        model.SelectLoad(list.text(c.openedRow));
        ASSERT_EQ(state->ModifyMode, -1);
        if (c.changedRow >= 0)
            list.replace(c.changedRow, QStringLiteral("   ~ Find edge W."));
        // The result tells the caller whether the rows went in. On false the list must be as the
        // other change left it.
        EXPECT_EQ(model.ReplaceStatementRows(c.rows), c.replaced);
        EXPECT_EQ(rows(), c.after);
        EXPECT_EQ(messages.texts(), c.replaced ? QStringList() : QStringList{Stale});
        // The model is shared by all entries, so the modify is ended by hand before the next one
        // sets its list and rebuilds.
        state->ModifyMode = 0;
    }
}
