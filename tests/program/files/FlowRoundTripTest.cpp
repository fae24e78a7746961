// A program of program-flow statements saved and opened again rebuilds to the
// same records.
#include "FilesFixture.h"

#include "support/FlowSample.h"

TEST_F(FilesTest, FlowStatementsOpenAgainWithTheirRecords)
{
    PrepareFlowSample(kinds);
    list.setRows(FlowSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 29);
    const std::vector<ProgStatement> built = records();
    chooser.saveNames << path(QStringLiteral("flow"));
    ASSERT_TRUE(commands.btnSaveAs_Click());

    commands.btnNew_Click();
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("flow.SRC"))));
    const std::vector<ProgStatement> opened = records();
    ASSERT_EQ(opened.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(opened[i].InstType, built[i].InstType) << i;
        EXPECT_EQ(opened[i].Layer, built[i].Layer) << i;
        EXPECT_EQ(opened[i].CmdText, built[i].CmdText) << i;
        EXPECT_EQ(opened[i].StmtText, built[i].StmtText) << i;
    }
    EXPECT_EQ(state->SubStack, "");
    EXPECT_EQ(state->NextRepeatNo, 2);
}
