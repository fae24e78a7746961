// The two-letter source updater inside the editor's rebuild of the whole list.
#include "catalogue/UpdateProg2Let.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <memory>

// Runs the source updater as the editor does: a list of rows is set, the model rebuilds its
// statements, and the records are read from the program state. The fixture registers the updater
// for its kind before any rebuild. The members stand in an order that matters, since the model is
// built on the state, the list and the registry and so comes last.
class SourceRebuild : public ::testing::Test {
protected:
    SourceRebuild() : state(std::make_unique<ProgramState>()), model(*state, list, kinds)
    {
        kinds.registerUpdater(UpdaterId::UpdateProg2Let, &UpdateProg2Let);
    }
    void rebuild(const QStringList& rows)
    {
        list.setRows(rows);
        model.seleEdit();
    }
    const ProgStatement& record(int i) const { return state->ProgStatements.at(i); }

    ScriptedMessages messages;
    KindRegistry kinds;
    std::unique_ptr<ProgramState> state;
    ProgramList list;
    ProgramModel model;
};

TEST_F(SourceRebuild, EndsTheStatementAtAnEmptyRowOrTheNextTitle)
{
    // Two statements follow each other without an empty row. The first takes rows 1 to 3 and ends
    // at the title in row 4; the second takes rows 4 and 5 and ends at the closing row.
    rebuild({QString(Rows::MainHeader), QStringLiteral("#VXL Source Code."), QStringLiteral("   ~JG 1000"),
             QStringLiteral("   ~X=1.5"), QStringLiteral("#VXL Source Code."), QStringLiteral("   ~BG X"),
             QString(Rows::MainEnd)});
    ASSERT_EQ(state->StatementCount, 2);
    EXPECT_EQ(record(0).InstType, 501);
    EXPECT_EQ(record(0).NumLines, 3);
    EXPECT_EQ(record(0).Layer, 0);
    EXPECT_EQ(record(0).CmdText, "%\\JG 1000\r\n\\X=1.5\r\n");
    EXPECT_EQ(record(1).InstType, 501);
    EXPECT_EQ(record(1).NumLines, 2);
    EXPECT_EQ(record(1).CmdText, "%\\BG X\r\n");
    // Detail rows map to the statement of their title: row 3 to statement 0, row 5 to statement 1.
    EXPECT_EQ(state->LineToStatement.at(3), 0);
    EXPECT_EQ(state->LineToStatement.at(5), 1);
}

TEST_F(SourceRebuild, ATitleWithoutRowsAsTheListsLastRowGivesOneLineAndNoCode)
{
    // The title is the last row, so the updater must stop at the end of the list without reading a
    // row after it.
    rebuild({QString(Rows::MainHeader), QString(Rows::MainEnd), QString(), QString(Rows::SubHeader),
             QStringLiteral("#VXL Source Code.")});
    ASSERT_EQ(state->StatementCount, 1);
    EXPECT_EQ(record(0).InstType, 501);
    EXPECT_EQ(record(0).NumLines, 1);
    EXPECT_EQ(record(0).CmdText, "");
    EXPECT_EQ(state->LineToStatement.at(4), 0);
}

TEST_F(SourceRebuild, ConfigurationRowsGiveTheConfigurationLayer)
{
    // The empty row after the detail row ends the statement and is not part of its text.
    rebuild({QStringLiteral("---------- Configuration ----------"), QStringLiteral("#VXL Source Code."),
             QStringLiteral("   ~SP 500 Configuration."), QString(), QString(Rows::MainHeader),
             QString(Rows::MainEnd)});
    ASSERT_EQ(state->StatementCount, 1);
    EXPECT_EQ(record(0).InstType, 501);
    EXPECT_EQ(record(0).Layer, -1);
    EXPECT_EQ(record(0).StmtText, "#VXL Source Code.~SP 500");
    EXPECT_EQ(record(0).CmdText, "%\\SP 500\r\n");
}
