// A program of configuration statements saved and opened again gives the
// same code, its commented-out statement included.
#include "FilesFixture.h"

#include "program/model/RowGrammar.h"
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

// A file holding a configuration-only statement, stored in either section:
// the list made from it, saved and opened again, keeps exactly one of each
// section row.
TEST_F(FilesTest, AConfigurationOnlyRecordKeepsOneOfEachSectionRowOverOpenSaveOpen)
{
    PrepareConfigurationSample(kinds);
    const QByteArray accel = ",16,1,\"#Set Axes X,Y, Acceleration (1,2), Deceleration (3,4).\","
                             "\"%AC 1000,2000\r\nDC 3000,4000\r\n\"\r\n";
    const QString row = QStringLiteral("#Set Axes X,Y, Acceleration (1,2), Deceleration (3,4).");
    const QString config = QString(Rows::ConfigHeader);
    const QString main = QString(Rows::MainHeader);
    const QString end = QString(Rows::MainEnd);
    const struct {
        QByteArray layer;
        QStringList opened;
    } cases[] = {
        {"-1", {config, row, QString(), main, end}},
        {"0", {main, row, end}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer.toStdString());
        writeBytes(path(QStringLiteral("accel.SRC")),
                   "\"@Kestrane Program File\"\r\n\"@App\"\r\n\"@Desc\"\r\n" + c.layer + accel);
        state->ProgSaved = -1;
        chooser.openNames << path(QStringLiteral("accel.SRC"));
        commands.btnOpen_Click();
        EXPECT_EQ(list.rows(), c.opened);
        EXPECT_EQ(records().at(0).CmdText, "%AC 1000,2000\r\nDC 3000,4000\r\n");

        saveAndOpen(QStringLiteral("again"));
        model.seleEdit();
        const QStringList reopened = list.rows();
        EXPECT_EQ(reopened.count(config), 1);
        EXPECT_EQ(reopened.count(main), 1);
        EXPECT_EQ(reopened.count(end), 1);
        EXPECT_EQ(reopened.count(row), 1);
        EXPECT_EQ(records().at(0).CmdText, "%AC 1000,2000\r\nDC 3000,4000\r\n");
    }
}
