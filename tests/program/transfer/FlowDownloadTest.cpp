// A program of program-flow statements downloads the source generated from its
// rebuilt records.
#include "TransferFixture.h"

#include "support/FlowSample.h"

// Each repeat loop in the expected text has a counter and label of its own, RPTIDX0 with #REPEAT0
// and RPTIDX1 with #REPEAT1, set to 0 before the label and raised just before the conditional jump
// back.
TEST_F(TransferTest, FlowStatementsDownloadTheirGeneratedSource)
{
    // The returned statement count is not checked here.
    downloadRebuilt(FlowSampleRows(), PrepareFlowSample);
    const std::string code = "#AUTO\r\n#START\r\nII 3\r\n#HOME\r\nII ,,40\r\n"
                             "RPTIDX0=0\r\n#REPEAT0\r\nWT 250\r\nRPTIDX0=RPTIDX0+1\r\nJP #REPEAT0,RPTIDX0<3\r\n"
                             "RPTIDX1=0\r\n#REPEAT1\r\nJP #HOME,@IN[6]=0\r\nRPTIDX1=RPTIDX1+1\r\nJP #REPEAT1,@IN[2]=1\r\n"
                             "JS #INIT,@IN[4]=1\r\nJS #INIT\r\nJP #HOME,A<>B\r\nJS #INIT\r\nXQ #INIT,3\r\n"
                             "HX0\r\nHX\r\nZS\r\nZS1\r\nEN\r\n\r\n"
                             "#INIT\r\nWT 10\r\nEN\r\n#ININT\r\nRI\r\n#LIMSWI\r\nRE 1\r\n#COMINT\r\nEN1,1\r\n";
    expectDownloaded(code);
}
