// A program of waits, equations, prints, screen clears and operator inputs
// saved and opened again rebuilds to the same records.
#include "FilesFixture.h"

#include "support/FlowConditionSample.h"

TEST_F(FilesTest, FlowConditionsOpenAgainWithTheirRecords)
{
    PrepareFlowConditionSample(kinds);
    list.setRows(FlowConditionSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 10);
    const std::vector<ProgStatement> built = records();
    chooser.saveNames << path(QStringLiteral("flow"));
    ASSERT_TRUE(commands.btnSaveAs_Click());
    QFile file(path(QStringLiteral("flow.SRC")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("MG \x11$F1 FAULT\x11$,{^7}")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("IN {P2} {DIST->},DISPY")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Clear Pendra Screen.")) << saved.toStdString();

    commands.btnNew_Click();
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("flow.SRC"))));
    model.seleEdit();
    expectRecords(built);
}
