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
    saveAndOpen(QStringLiteral("flow"));
    expectRecords(built);
    EXPECT_EQ(state->SubStack, "");
    EXPECT_EQ(state->NextRepeatNo, 2);
}
