// A program of configuration statements saved and opened again gives the
// same code, its commented-out statement included.
#include "FilesFixture.h"

#include "support/ConfigurationSample.h"

TEST_F(FilesTest, ConfigurationStatementsOpenAgainWithTheirCode)
{
    PrepareConfigurationSample(kinds);
    list.setRows(ConfigurationSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 13);
    const std::vector<ProgStatement> built = records();
    EXPECT_EQ(built[0].CmdText, "%VF 10.4\r\n\\A=0\r\nB=0\r\n\\DM X[10]\r\n");
    EXPECT_EQ(state->DeclaredVars, ",A,B");
    chooser.saveNames << path(QStringLiteral("config"));
    ASSERT_TRUE(commands.btnSaveAs_Click());

    commands.btnNew_Click();
    EXPECT_EQ(state->DeclaredVars, "");
    chooser.openNames << path(QStringLiteral("config.SRC"));
    commands.btnOpen_Click();

    EXPECT_TRUE(list.rows().contains("#/Set Axes X,Y,Z,W, Acceleration (0,0,0,0), Deceleration (0,0,0,0)."));
    EXPECT_EQ(state->DeclaredVars, ",A,B");
    // The file keeps no blanks at a row's end.
    expectRecords(built, RowTexts::Ignored);
}
