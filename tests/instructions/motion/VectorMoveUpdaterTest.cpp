// The three updaters inside the editor's rebuild of the whole list.
#include "MotionFixture.h"
#include "core/state/AppState.h"
#include "instructions/motion/LinearInterp.h"
#include "instructions/motion/VectorMoveState.h"
#include "instructions/motion/VectorMoveUpdaters.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString MH = QString(Rows::MainHeader);
const QString EOM = QString(Rows::MainEnd);
const QString LITitle = QStringLiteral("#XY Linear Interpolation, Incremental Displacement.");
const QString LIRow = QStringLiteral(
    "   ~ Linear, Vector Position, Axis X 10 in, Axis Y 20 in, speed 5 in/s, accel 100 in/s^2, decel 100 in/s^2, "
    "smoothness 0.");
const QString CirTitle = QStringLiteral("#XY Circular Move.");
const QString CirRow = QStringLiteral(
    "   ~ Radius 2 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, accel 10 in/s^2, decel 10 in/s^2, "
    "smoothness 0, Axis XY. Dir +X, -Y, CCW.");
const QString TNTitle = QStringLiteral("#Tangent Motion.");
const QString TNRow = QStringLiteral(
    "   ~ Radius 20 mm, start at 0 deg, sweep angle -90 deg, speed 10 mm/s, accel 100 mm/s^2, decel 100 mm/s^2, "
    "smoothness 0, TNScale 36000, TNOffset 0.");
const QString Comment = QStringLiteral("#/ note.");

}  // namespace

// Runs the updaters through a real ProgramModel on a list in memory. The axis set-up and
// application state are global, so each test works on its own values and the destructor puts the
// earlier ones back. The members are built in the order they are declared, so state, list and
// kinds exist before the model that is constructed from them.
class VectorMoveRebuild : public ::testing::Test {
protected:
    VectorMoveRebuild() : state(std::make_unique<ProgramState>()), model(*state, list, kinds)
    {
        // The model finds an updater by its id in the registry, so the three under test are
        // registered before any rebuild.
        kinds.registerUpdater(UpdaterId::UpdateProgMotLI, &UpdateProgMotLI);
        kinds.registerUpdater(UpdaterId::UpdateProgMotCir, &UpdateProgMotCir);
        kinds.registerUpdater(UpdaterId::UpdateProgMotTN, &UpdateProgMotTN);
        // A scale of 1000 on X, Y and Z makes the expected counts easy to check: 10 in becomes
        // 10000.
        AxisSetup() = Scales({1000, 1000, 1000});
        App().MaxAxisIndex = 1;
    }
    ~VectorMoveRebuild() override
    {
        AxisSetup() = savedSetup;
        App() = savedApp;
    }

    // Loads the rows and lets the model rebuild its records from them; the tests then look at both
    // the records and the list, since an updater may rewrite a row.
    void rebuild(const QStringList& rows)
    {
        list.setRows(rows);
        model.seleEdit();
    }
    const ProgStatement& record(int i) const { return state->ProgStatements.at(i); }

    // Both copies are taken by member initializers, which run before the constructor body
    // overwrites the globals.
    AxisSetupTable savedSetup = AxisSetup();
    AppState savedApp = App();
    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ScriptedMessages messages;
    ProgramModel model;
};

TEST_F(VectorMoveRebuild, LinearStatementBetweenOthers)
{
    // A rebuild leaves what an open dialog is editing alone.
    VectorMoves().InterpAxisIndex = 3;
    // 3 and 7 differ from anything this rebuild would work out, so an overwrite shows. The
    // expected VS 5000 is 5 * 1000, which also proves that the 7 is not used as the scale.
    VectorMoves().VectorScale = 7;
    rebuild({MH, LITitle, LIRow, LIRow, CirTitle, CirRow, TNTitle, TNRow, EOM});
    ASSERT_EQ(state->StatementCount, 3);
    EXPECT_EQ(record(0).InstType, 207);
    EXPECT_EQ(record(0).Layer, 0);
    // The title and both detail rows form one statement.
    EXPECT_EQ(record(0).NumLines, 3);
    EXPECT_EQ(record(0).StmtText, LITitle + LIRow + LIRow);
    // The set-up and speed lines appear once for the whole statement, while each of the two detail
    // rows adds its own VP and "VE;BGS;AMS".
    EXPECT_EQ(record(0).CmdText,
              Code({"%VM XY", "ES 1000,1000", "\\VS 5000", "VA 100000", "VD 100000", "VT 1.", "VP 10000,20000",
                    "VE;BGS;AMS", "\\VP 10000,20000", "VE;BGS;AMS"}));
    EXPECT_EQ(record(1).InstType, 200);
    EXPECT_EQ(record(1).NumLines, 2);
    // The index counts list rows from the main header at 0, so the first statement owns rows 1 to
    // 3 and the circular move rows 4 and 5.
    for (int row : {1, 2, 3})
        EXPECT_EQ(state->LineToStatement[row], 0) << row;
    for (int row : {4, 5})
        EXPECT_EQ(state->LineToStatement[row], 1) << row;
    EXPECT_EQ(VectorMoves().InterpAxisIndex, 3);
    EXPECT_EQ(VectorMoves().VectorScale, 7);
}

TEST_F(VectorMoveRebuild, LinearTitleIsRegeneratedUnlessAClipboardCommandWaits)
{
    const QString stale = QStringLiteral("#YX Linear Interpolation, Incremental Displacement.");
    // While PasteMode is -1 the row in the list must keep its old title, but the record already
    // holds the regenerated one.
    state->PasteMode = -1;
    rebuild({MH, stale, LIRow, EOM});
    EXPECT_EQ(list.text(1), stale);
    EXPECT_EQ(record(0).StmtText, LITitle + LIRow);

    // With PasteMode at 0 the same rebuild also writes the new title into the list.
    state->PasteMode = 0;
    rebuild({MH, stale, LIRow, EOM});
    EXPECT_EQ(list.text(1), LITitle);
}

TEST_F(VectorMoveRebuild, CircularTitleFollowedByAnotherStatement)
{
    // The circular move has no detail row, so it must end at its title and leave the linear title
    // to start the next record. Its code is then just the two opening lines.
    rebuild({MH, CirTitle, LITitle, LIRow, EOM});
    ASSERT_EQ(state->StatementCount, 2);
    EXPECT_EQ(record(0).NumLines, 1);
    EXPECT_EQ(record(0).CmdText, Code({"%VM XY", "ES 1000,1000"}));
    EXPECT_EQ(record(1).InstType, 207);
}

TEST_F(VectorMoveRebuild, CommentedOutStatementsKeepTheirRowsWithoutCode)
{
    const QString tnTitle = QStringLiteral("#/Tangent Motion.");
    // The detail row needs its own mark after the "~", just as the title has one after the "#".
    const QString tnRow = QString(TNRow).replace("~ ", "~/ ");
    const QString cirTitle = QStringLiteral("#/XY Circular Move.");
    const QString cirRow = QString(CirRow).replace("~ ", "~/ ");
    rebuild({MH, tnTitle, tnRow, cirTitle, cirRow, EOM});
    ASSERT_EQ(state->StatementCount, 2);
    EXPECT_EQ(record(0).InstType, 208);
    EXPECT_EQ(record(0).NumLines, 2);
    EXPECT_EQ(record(0).StmtText, tnTitle + tnRow);
    EXPECT_TRUE(record(0).CmdText.isEmpty());
    EXPECT_EQ(record(1).StmtText, cirTitle + cirRow);
    EXPECT_TRUE(record(1).CmdText.isEmpty());
    // The rebuild must not rewrite the titles of commented-out statements or drop their marks.
    EXPECT_EQ(list.rows(), (QStringList{MH, tnTitle, tnRow, cirTitle, cirRow, EOM}));
}

TEST_F(VectorMoveRebuild, TangentStatementAndTitleWithoutDetailRow)
{
    // Covers a title with its detail row, a title followed by a comment, and a title directly
    // before the end row. Only the first may take a second row, so four records result.
    rebuild({MH, TNTitle, TNRow, TNTitle, Comment, TNTitle, EOM});
    ASSERT_EQ(state->StatementCount, 4);
    EXPECT_EQ(record(0).InstType, 208);
    EXPECT_EQ(record(0).NumLines, 2);
    EXPECT_EQ(record(0).StmtText, TNTitle + TNRow);
    EXPECT_EQ(record(0).CmdText, Code({"%\\VM XYZ", "ES 1,1", "VS 10000", "VA 100000", "VD 100000", "VT 1.",
                                       "TN 100.,0", "CR 20000,0,-90", "VE", "BGS"}));
    // A title followed by a comment row is a record of its own; the comment stays a comment.
    EXPECT_EQ(record(1).InstType, 208);
    EXPECT_EQ(record(1).NumLines, 1);
    EXPECT_EQ(record(1).StmtText, TNTitle);
    // Unlike the circular move, a tangent title on its own gives no code at all.
    EXPECT_TRUE(record(1).CmdText.isEmpty());
    EXPECT_EQ(record(2).InstType, 1001);
    EXPECT_EQ(record(2).StmtText, Comment);
    EXPECT_EQ(record(3).StmtText, TNTitle);
    EXPECT_EQ(state->LineToStatement[1], 0);
    EXPECT_EQ(state->LineToStatement[2], 0);
    EXPECT_EQ(state->LineToStatement[3], 1);
    EXPECT_EQ(state->LineToStatement[4], 2);
    EXPECT_EQ(state->LineToStatement[5], 3);
}

TEST_F(VectorMoveRebuild, RebuildingTwiceGivesTheSameRecords)
{
    const QStringList rows{MH, LITitle, LIRow, TNTitle, TNRow, CirTitle, CirRow, CirRow, EOM};
    rebuild(rows);
    // The records are copied because the second rebuild writes to the same state; comparing with
    // references would compare the new records with themselves.
    std::vector<ProgStatement> first(state->ProgStatements.begin(), state->ProgStatements.begin() + 3);
    // The second pass starts from the rows the first one left, so any rewriting by an updater must
    // already be stable.
    rebuild(list.rows());
    EXPECT_EQ(list.rows(), rows);
    ASSERT_EQ(state->StatementCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record(i).StmtText, first[i].StmtText) << i;
        EXPECT_EQ(record(i).CmdText, first[i].CmdText) << i;
    }
}

TEST_F(VectorMoveRebuild, AStatementTakesOnlyItsOwnRows)
{
    const QString SH = QString(Rows::SubHeader);
    const QString Sub = QStringLiteral("#Subroutine [S].");
    // Linear and circular moves accept several detail rows, so both must know where their rows
    // end: here at the blank row.
    for (const QString& title : {LITitle, CirTitle}) {
        const QString row = title == LITitle ? LIRow : CirRow;
        // Marks every row as unowned first, so an index left from the previous title cannot pass
        // for a result of this rebuild.
        std::fill(state->LineToStatement.begin(), state->LineToStatement.end(), qint16(-1));
        rebuild({MH, title, row, QString(), SH, QString(), Sub, EOM});
        // Only the first record matters here, so the exact number of statements is left open.
        ASSERT_GE(state->StatementCount, 1) << title.toStdString();
        EXPECT_EQ(record(0).NumLines, 2) << title.toStdString();
        EXPECT_EQ(record(0).StmtText, title + row) << title.toStdString();
        EXPECT_EQ(state->LineToStatement[2], 0) << title.toStdString();
        // The blank row and the subroutine header after it must not be claimed by the move above
        // them.
        EXPECT_EQ(state->LineToStatement[3], -1) << title.toStdString();
        EXPECT_EQ(state->LineToStatement[4], -1) << title.toStdString();
    }
}
