// The axis-move updaters inside the editor's rebuild of the whole list: the
// rows each takes, the rows it maps, the comment form and where the walk goes on.
#include "program/model/ProgramModel.h"
#include "support/AxisMoveSample.h"
#include "support/QtPrinting.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <memory>

// The model is built from the state, the list and the kinds, so it has to be declared after them:
// C++ builds members in the order of declaration, whatever the constructor's list says.
class AxisMoveRebuild : public ::testing::Test {
protected:
    AxisMoveRebuild() : state(std::make_unique<ProgramState>()), model(*state, list, kinds)
    {
        // Fills the kinds and the state. The numbers expected below rest on it, such as 1 in/s
        // giving SP 1000.
        PrepareAxisMoveSample(kinds, *state);
    }
    void rebuild(const QStringList& rows)
    {
        list.setRows(rows);
        model.seleEdit();
    }
    const ProgStatement& record(int i) const { return state->ProgStatements.at(std::size_t(i)); }
    qint16 mapped(int row) const { return state->LineToStatement.at(std::size_t(row)); }

    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ScriptedMessages messages;
    ProgramModel model;
};

TEST_F(AxisMoveRebuild, EveryKindTakesItsRowsAndMapsThem)
{
    const QStringList rows = AxisMoveSampleRows();
    rebuild(rows);
    ASSERT_EQ(state->StatementCount, 4);
    // This local array hides the fixture's registry of the same name, which rebuild has used by
    // now. The types stand in row order: home 205, parameters 211, contour 202, single axis 206.
    const qint16 kinds[] = {205, 211, 202, 206};
    const int titles[] = {1, 4, 7, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(record(i).InstType, kinds[i]);
        EXPECT_EQ(record(i).Layer, 0);
        EXPECT_EQ(mapped(titles[i]), i);
        EXPECT_EQ(mapped(titles[i] + 1), i);
    }
    EXPECT_EQ(record(1).NumLines, 3);
    // The text is the title and both rows joined with nothing between them.
    EXPECT_EQ(record(1).StmtText, rows[4] + rows[5] + rows[6]);
    EXPECT_EQ(record(1).CmdText, "%\\SP 5000 ;AC 50000 ;DC 50000\r\n\\VS 10000\r\n");
    EXPECT_EQ(record(2).CmdText, "%CM XY\r\n\\DT 3\r\nCD 1000, -2000; WC\r\nDT0; CD0\r\n");
    EXPECT_EQ(record(3).CmdText, "%\\ITW=1.\r\nJG ,,,3000\r\nBGW\r\n\\JG ,,,4000\r\nBGW\r\n");
}

TEST_F(AxisMoveRebuild, ACommentedOutStatementKeepsItsRowsWithoutCode)
{
    // The slash after "#" and "~" keeps the type, the two lines and the row mapping, and only
    // leaves CmdText empty.
    rebuild({"---------- Main Program ----------", "#/Single Axis Move.",
             "   ~/ jog, Axis X, By speed 3 in/s, smoothness 0.", "#End of Main Program"});
    ASSERT_EQ(state->StatementCount, 1);
    EXPECT_EQ(record(0).InstType, 206);
    EXPECT_EQ(record(0).NumLines, 2);
    EXPECT_EQ(record(0).StmtText, "#/Single Axis Move.   ~/ jog, Axis X, By speed 3 in/s, smoothness 0.");
    EXPECT_EQ(record(0).CmdText, "");
    EXPECT_EQ(mapped(1), 0);
    EXPECT_EQ(mapped(2), 0);
}

TEST_F(AxisMoveRebuild, AStatementEndsBeforeAnEmptyRowOrASectionRow)
{
    // The empty row ends the first statement after two lines. Neither it nor the section rows
    // count as statements, so the total is 2.
    rebuild({"#Motion Parameters.", "   ~ Parameters: Axis X, speed 1 in/s.", "",
             "---------- Main Program ----------", "#Go Home.", "   ~ Find Home, Axis X, speed 1 in/s.",
             "#End of Main Program"});
    ASSERT_EQ(state->StatementCount, 2);
    EXPECT_EQ(record(0).NumLines, 2);
    EXPECT_EQ(record(0).StmtText, "#Motion Parameters.   ~ Parameters: Axis X, speed 1 in/s.");
    EXPECT_EQ(record(0).CmdText, "%\\SP 1000\r\n");
    EXPECT_EQ(record(1).InstType, 205);
    EXPECT_EQ(record(1).NumLines, 2);
}

TEST_F(AxisMoveRebuild, ATitleAtTheEndOfTheListLeavesTheWalkOnIt)
{
    // The updater is called directly, without a rebuild. A title in the last row has no next row
    // to go to, so CurLinNum stays at 0 and inside the list.
    list.setRows({"#Contour Mode X, Increment Displacement With Time Interval 2 ms."});
    UpdateProgMotCM(model, 0);
    EXPECT_EQ(state->CurLinNum, 0);
    EXPECT_EQ(record(0).CmdText, "%CM X\r\nDT0; CD0\r\n");
    list.setRows({"#Go Home.", "   ~ Find Home, Axis X, speed 1 in/s.", "#Single Axis Move."});
    // With another title behind the statement, the walk stops on that title, row 2, where the next
    // updater starts.
    UpdateProgMotHM(model, 0);
    EXPECT_EQ(state->CurLinNum, 2);
    UpdateProgMotJog(model, 2);
    EXPECT_EQ(state->CurLinNum, 2);
}
