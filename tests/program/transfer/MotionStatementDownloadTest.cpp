// A program of the motion statements without a listing and of the
// electronic CAM statements downloads the source generated from its rebuilt
// records.
#include "TransferFixture.h"

#include "support/MotionStatementSample.h"

TEST_F(TransferTest, MotionStatementsDownloadTheirGeneratedSource)
{
    ASSERT_EQ(downloadRebuilt(MotionStatementSampleRows(), PrepareMotionStatementSample), 10);
    const std::string code = "EA Z\r\nEM 0,800,600\r\nEP 160,60\r\nET[0]=0,0\r\nET[1]=100,300\r\nET[2]=200,0\r\n"
                             "ET[3]=100,800\r\nEB 1\r\nEG1500,-2000\r\nEQ,500\r\nEB0\r\nGA DW\r\nGR ,1.25,,3\r\n"
                             "GR ,0,,0\r\nIP 1500,,-2000\r\nBG ZW\r\nST YS\r\nAB 1\r\nEN\r\n";
    expectDownloaded(code);
}
