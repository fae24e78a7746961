// A program of waits, equations, prints, screen clears and operator inputs
// downloads the source generated from its rebuilt records.
#include "TransferFixture.h"

#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "support/FlowConditionSample.h"

TEST_F(TransferTest, FlowConditionsDownloadTheirGeneratedSource)
{
    app.Offline = 0;
    ProgramList list;
    KindRegistry kinds;
    PrepareFlowConditionSample(kinds);
    ProgramModel model(*state, list, kinds);
    list.setRows(FlowConditionSampleRows());
    model.seleEdit();
    ASSERT_EQ(state->StatementCount, 10);
    window.rows = list.rows();
    window.textView = window.rows.join(QLatin1String("\r\n"));
    sim().setProgram("#OLD\r\nEN\r\n");
    messages.answer(MsgResult::Yes);

    transfer.btnDownload_Click();

    const std::string code = "MRY=3000\r\nVS 2500\r\nAS S\r\nAT 20\r\nAT 500\r\nAI 50\r\nC=C*2\r\nD=1.5\r\n"
                             "MG POS{F8.2} {N}\r\nMG \"F1 FAULT\",{^7}\r\nMG {^27},{^69} {N}\r\nMG \"MG CLRSCRN\"\r\n"
                             "IN \"SPEED->\",V1\r\nIN {P2} \"DIST->\",DISPY\r\nPRY=DISPY*SFY\r\nEN\r\n";
    EXPECT_EQ(source(), code);
    EXPECT_EQ(sim().program(), code);
    EXPECT_TRUE(files.ProgDownloaded);
}
