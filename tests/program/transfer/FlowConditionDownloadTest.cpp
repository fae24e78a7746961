// A program of waits, equations, prints, screen clears and operator inputs
// downloads the source generated from its rebuilt records.
#include "TransferFixture.h"

#include "support/FlowConditionSample.h"

TEST_F(TransferTest, FlowConditionsDownloadTheirGeneratedSource)
{
    ASSERT_EQ(downloadRebuilt(FlowConditionSampleRows(), PrepareFlowConditionSample), 10);
    const std::string code = "MRY=3000\r\nVS 2500\r\nAS S\r\nAT 20\r\nAT 500\r\nAI 50\r\nC=C*2\r\nD=1.5\r\n"
                             "MG POS{F8.2} {N}\r\nMG \"F1 FAULT\",{^7}\r\nMG {^27},{^69} {N}\r\nMG \"MG CLRSCRN\"\r\n"
                             "IN \"SPEED->\",V1\r\nIN {P2} \"DIST->\",DISPY\r\nPRY=DISPY*SFY\r\nEN\r\n";
    expectDownloaded(code);
}
