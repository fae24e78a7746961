// The rebuild of every record from the list rows.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"
#include "program/model/UpdaterSupport.h"

#include <list>

namespace {

// One record of the table reduced to the fields these tests compare. The kind stands before the
// layer here, while ProgStatement takes the layer first, so {310, 0, 1, ...} in an expectation
// matches ProgStatement{0, 310, 1, ...}.
struct Record {
    qint16 kind;
    qint16 layer;
    qint16 lines;
    // Borrowed pointer: a string literal in expected values, the buffer of a string kept in the
    // fixture's texts for actual ones. The latter must not outlive the fixture.
    const char* text;
};
}  // namespace

class TableRebuild : public ModelTest {
protected:
    // Replaces the list's rows and runs the walk over them. The results stay in state and in the
    // list itself, so a test may call this several times and check after each call.
    void rebuild(const QStringList& rows)
    {
        list.setRows(rows);
        model.seleEdit();
    }
    // Copies the first StatementCount entries of the table; whatever lies beyond that count is not
    // looked at.
    std::vector<Record> records() const
    {
        std::vector<Record> result;
        for (int i = 0; i < state->StatementCount; ++i) {
            const ProgStatement& s = state->ProgStatements[i];
            // The string has to be stored before its c_str() is taken, since a pointer into the
            // temporary from toStdString() would dangle once the statement ends.
            texts.push_back(s.StmtText.toStdString());
            result.push_back({s.InstType, s.Layer, s.NumLines, texts.back().c_str()});
        }
        return result;
    }
    void expectRecords(const std::vector<Record>& expected) const
    {
        const std::vector<Record> actual = records();
        // A difference in size leaves this helper at once, so the loop below cannot index past the
        // shorter vector. ASSERT returns from the helper alone; the calling test goes on with its
        // next line.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].kind, expected[i].kind) << "record " << i;
            EXPECT_EQ(actual[i].layer, expected[i].layer) << "record " << i;
            EXPECT_EQ(actual[i].lines, expected[i].lines) << "record " << i;
            EXPECT_STREQ(actual[i].text, expected[i].text) << "record " << i;
        }
    }
    // An updater that notes that it was called, builds a one-row record and
    // leaves CurLinNum on its own row.
    void record(UpdaterId id, std::vector<UpdaterId>* called)
    {
        // The lambda copies the id and the pointer, not the vector. The caller's vector must
        // therefore live until its last rebuild is over.
        kinds.registerUpdater(id, [id, called](ProgramModel& m, qint16 LinNum) {
            called->push_back(id);
            // Layer 0, kind 1 and one line, with the row's text and no code. LinNum is passed for
            // both row arguments because the record covers a single row.
            StoreStatement(m.state(), ProgStatement{0, 1, 1, m.list().text(LinNum), {}}, LinNum, LinNum);
            m.state().CurLinNum = LinNum;
        });
    }

    // A list, because its nodes do not move when more strings are added; in a vector, growth would
    // move short strings and break the pointers already given out by records(). It is mutable so
    // that the const records() can append to it.
    mutable std::list<std::string> texts;
};

TEST_F(TableRebuild, EmptyListGivesNoRecord)
{
    rebuild({});
    EXPECT_EQ(state->StatementCount, 0);
    // The rebuild also repairs the list: from no rows at all it leaves the main header and the end
    // row, though neither counts as a statement.
    EXPECT_EQ(rows(), (QStringList{MH, EOM}));
}

TEST_F(TableRebuild, SectionsGiveTheirLayersAndTheWalkLeavesCurLayer)
{
    rebuild({MH, Wait1, QStringLiteral("#Motion Parameters."), QStringLiteral("   ~ Parameters: X 1."),
             QStringLiteral("   ~ Parameters: Y 2."), EOM});
    // The two parameter rows are joined to the row above them, with their leading blanks kept, and
    // the record counts three lines.
    expectRecords({{310, 0, 1, "#Wait 1 ms."},
                   {211, 0, 3, "#Motion Parameters.   ~ Parameters: X 1.   ~ Parameters: Y 2."}});
    EXPECT_EQ(state->LineToStatement[1], 0);
    // Continuation rows point to the record of their first row, so rows 2, 3 and 4 all give 1.
    for (int row : {2, 3, 4})
        EXPECT_EQ(state->LineToStatement[row], 1) << row;
    EXPECT_EQ(state->CurLayer, 0);
    EXPECT_TRUE(state->ProgStatements[1].CmdText.isEmpty());

    // One program with the three sections: rows under CH get layer -1, under MH layer 0 and under
    // SH layer 1. Headers and empty rows give no record.
    rebuild({CH, QStringLiteral("#Set Error Limit (1) Configuration."), QString(), MH, Wait1, EOM, QString(), SH,
             QString(), QStringLiteral("#Subroutine [S]."), Wait2, QStringLiteral("#End of Subroutine.")});
    expectRecords({{100, -1, 1, "#Set Error Limit (1) Configuration."},
                   {310, 0, 1, "#Wait 1 ms."},
                   {307, 1, 1, "#Subroutine [S]."},
                   {310, 1, 1, "#Wait 2 ms."},
                   {300, 1, 1, "#End of Subroutine."}});
    // The closing row of the subroutine is itself recorded with layer 1, yet the walk ends with
    // CurLayer back at 0.
    EXPECT_EQ(state->CurLayer, 0);

    // The same kind of program without the row that ends the subroutine: nothing brings the layer
    // back, so it stays 1 after the walk.
    rebuild({MH, Wait1, EOM, QString(), SH, QString(), QStringLiteral("#Subroutine [S]."), Wait2});
    EXPECT_EQ(state->CurLayer, 1);
}

TEST_F(TableRebuild, UsersTextMakesNoSecondRecord)
{
    // The code of an imported module comes from this table and not from the row, so it has to be
    // there before the rebuild. The record made for the import row must then carry it unchanged.
    state->ModCodeTable[0].CmdText = QStringLiteral("%SP 100\r\n");
    rebuild({MH, QStringLiteral("#Import module - Drive.mod."), QStringLiteral("#PRINT {Drive on}."),
             QStringLiteral("#Label #DRIVE."), EOM});
    // The names and texts inside these rows hold the word Drive in several spellings. Three
    // statement rows must still give three records, with no extra one from a match on the user's
    // words.
    expectRecords({{0, 0, 1, "#Import module - Drive.mod."}, {306, 0, 1, "#PRINT {Drive on}."},
                   {305, 0, 1, "#Label #DRIVE."}});
    EXPECT_EQ(state->ProgStatements[0].CmdText, QStringLiteral("%SP 100\r\n"));
    EXPECT_EQ(state->LineToStatement[1], 0);
    EXPECT_EQ(state->ModCodeCount, 1);
}

TEST_F(TableRebuild, AnUpdaterThatStaysOnItsRowDoesNotStopTheWalk)
{
    // The updater leaves CurLinNum on row 1, where it was called. The walk must move on by itself:
    // one call shows that the row is not visited again, and the count of 2 shows that the wait row
    // after it was reached.
    std::vector<UpdaterId> called;
    record(UpdaterId::UpdateProgMotCAM1, &called);
    rebuild({MH, QStringLiteral("#Define Electronic Gear X."), Wait1, EOM});
    EXPECT_EQ(called, std::vector<UpdaterId>{UpdaterId::UpdateProgMotCAM1});
    EXPECT_EQ(state->StatementCount, 2);
}

TEST_F(TableRebuild, RulesThatChooseBetweenTwoUpdaters)
{
    std::vector<UpdaterId> called;
    for (UpdaterId id : {UpdaterId::NewUpdateProgCfgRC, UpdaterId::UpdateProgCfgRC, UpdaterId::UpdateProgFlowJPBasic,
                         UpdaterId::UpdateProgFlowJP, UpdaterId::UpdateProgFlowEn})
        record(id, &called);
    // The rows come in pairs that differ little. Wording that stops at "stor" selects
    // NewUpdateProgCfgRC, and one letter more selects UpdateProgCfgRC. A jump on an input goes to
    // the basic updater, a call with a condition to the other.
    rebuild({MH, QStringLiteral("#Record Data (2 ms). {1. stor"), QStringLiteral("#Record Data (2 ms). {1. store"),
             QStringLiteral("#Jump to label #A, when input #1 goes HIGH."),
             QStringLiteral("#Call Subroutine #B, if @IN[1]=1 is true."), QStringLiteral("#End of ININT."), EOM});
    // Comparing the whole vector checks the order too, and fails if a row reaches a second one of
    // the five updaters.
    EXPECT_EQ(called, (std::vector<UpdaterId>{UpdaterId::NewUpdateProgCfgRC, UpdaterId::UpdateProgCfgRC,
                                              UpdaterId::UpdateProgFlowJPBasic, UpdaterId::UpdateProgFlowJP,
                                              UpdaterId::UpdateProgFlowEn}));
}

TEST_F(TableRebuild, CommentedOutAndCommentRows)
{
    // The blank after "#/" decides: "#/ Main starts." is a comment of kind 1001, while "#/Wait 100
    // ms." is a statement switched off and keeps kind 310. Both take the layer of their section.
    rebuild({CH, QStringLiteral("#/ About the set-up."), QStringLiteral("#Set Error Limit (1) Configuration."),
             QString(), MH, QStringLiteral("#/ Main starts."), QStringLiteral("#/Wait 100 ms."), EOM, QString(), SH,
             QString(), QStringLiteral("#Subroutine [S]."), QStringLiteral("#/ Inside."),
             QStringLiteral("#End of Subroutine."), QString()});
    expectRecords({{1001, -1, 1, "#/ About the set-up."},
                   {100, -1, 1, "#Set Error Limit (1) Configuration."},
                   {1001, 0, 1, "#/ Main starts."},
                   {310, 0, 1, "#/Wait 100 ms."},
                   {307, 1, 1, "#Subroutine [S]."},
                   {1001, 1, 1, "#/ Inside."},
                   {300, 1, 1, "#End of Subroutine."}});
}

TEST_F(TableRebuild, RowsThatAreNoStatement)
{
    // Row 1 has unknown wording and row 2 lacks the leading "#". Both are passed over without
    // using up a record, so the wait in row 3 gets record 0.
    rebuild({MH, QStringLiteral("#Nothing of this wording."), QStringLiteral("SP 1000"), Wait1, EOM});
    expectRecords({{310, 0, 1, "#Wait 1 ms."}});
    EXPECT_EQ(state->LineToStatement[3], 0);
}

TEST_F(TableRebuild, InsertPointPutsTheCurrentRowAboveIt)
{
    // The flag is on at -1. With InsertRow at 3, the current row after the walk is 3 - 1 = 2.
    state->InsertPointSet = -1;
    state->InsertRow = 3;
    rebuild({MH, Wait1, Wait2, Wait1, EOM});
    EXPECT_EQ(list.listIndex(), 2);
}

TEST_F(TableRebuild, StatementsPastTheTableGetNoRecordAndAMessage)
{
    QStringList rows{MH};
    // Two rows more than the table holds. The count must stop at the limit, and the message must
    // come once, not once for each surplus row.
    for (int i = 0; i < kStatementLimit + 2; ++i)
        rows << Wait1;
    rows << EOM;
    rebuild(rows);
    EXPECT_EQ(state->StatementCount, kStatementLimit);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "The program holds more than 1001 statements! The statements after the 1001st "
                                    "get no code.")});
}
