// A program of configuration statements downloads the source generated from
// its rebuilt records: every line without its "%" or backslash.
#include "TransferFixture.h"

#include "support/ConfigurationSample.h"

TEST_F(TransferTest, ConfigurationStatementsDownloadTheirGeneratedSource)
{
    ASSERT_EQ(downloadRebuilt(ConfigurationSampleRows(), PrepareConfigurationSample), 13);

    expectDownloaded(ConfigurationSampleSource());
}
