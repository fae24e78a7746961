// A program of the motion statements without a listing and of the
// electronic CAM statements downloads the source generated from its rebuilt
// records.
#include "TransferFixture.h"

#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "support/MotionStatementSample.h"

TEST_F(TransferTest, MotionStatementsDownloadTheirGeneratedSource)
{
    app.Offline = 0;
    ProgramList list;
    KindRegistry kinds;
    PrepareMotionStatementSample(kinds);
    ProgramModel model(*state, list, kinds);
    list.setRows(MotionStatementSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 10);
    window.rows = list.rows();
    window.textView = window.rows.join(QLatin1String("\r\n"));
    sim().setProgram("#OLD\r\nEN\r\n");
    messages.answer(MsgResult::Yes);

    transfer.btnDownload_Click();

    const std::string code = "EA Z\r\nEM 0,800,600\r\nEP 160,60\r\nET[0]=0,0\r\nET[1]=100,300\r\nET[2]=200,0\r\n"
                             "ET[3]=100,800\r\nEB 1\r\nEG1500,-2000\r\nEQ,500\r\nEB0\r\nGA DW\r\nGR ,1.25,,3\r\n"
                             "GR ,0,,0\r\nIP 1500,,-2000\r\nBG ZW\r\nST YS\r\nAB 1\r\nEN\r\n";
    EXPECT_EQ(source(), code);
    EXPECT_EQ(sim().program(), code);
    EXPECT_TRUE(files.ProgDownloaded);
}
