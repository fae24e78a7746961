// A program of axis moves downloads the source generated from its rebuilt
// records.
#include "TransferFixture.h"

#include "support/AxisMoveSample.h"

// Rebuilds the axis move sample's rows into records, downloads them and compares the result with
// the expected source; the prepare step passes the sample both the kind registry and the fixture's
// program state.
TEST_F(TransferTest, AxisMovesDownloadTheirGeneratedSource)
{
    const auto prepare = [this](KindRegistry& kinds) { PrepareAxisMoveSample(kinds, *state); };
    // A wrong statement count ends the test before the code is compared.
    ASSERT_EQ(downloadRebuilt(AxisMoveSampleRows(), prepare), 4);
    const std::string code = "SP 2000,2000\r\nAC 10000,10000\r\nHM\r\nBGXY;AMXY\r\nJG ,,-400\r\nFIZ\r\nBGZ\r\n"
                             "SP 5000 ;AC 50000 ;DC 50000\r\nVS 10000\r\n"
                             "CM XY\r\nDT 3\r\nCD 1000, -2000; WC\r\nDT0; CD0\r\n"
                             "ITW=1.\r\nJG ,,,3000\r\nBGW\r\nJG ,,,4000\r\nBGW\r\nEN\r\n";
    expectDownloaded(code);
}
