// A program of configuration statements downloads the source generated from
// its rebuilt records: every line without its "%" or backslash.
#include "TransferFixture.h"

#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "support/ConfigurationSample.h"

TEST_F(TransferTest, ConfigurationStatementsDownloadTheirGeneratedSource)
{
    app.Offline = 0;
    ProgramList list;
    KindRegistry kinds;
    PrepareConfigurationSample(kinds);
    ProgramModel model(*state, list, kinds);
    list.setRows(ConfigurationSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 13);
    window.rows = list.rows();
    window.textView = window.rows.join(QLatin1String("\r\n"));
    sim().setProgram("#OLD\r\nEN\r\n");
    messages.answer(MsgResult::Yes);

    transfer.btnDownload_Click();

    EXPECT_EQ(source(), ConfigurationSampleSource());
    EXPECT_EQ(sim().program(), ConfigurationSampleSource());
    EXPECT_TRUE(files.ProgDownloaded);
}
