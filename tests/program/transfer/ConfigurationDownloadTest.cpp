// A program of configuration statements downloads the source generated from
// its rebuilt records: every line without its "%" or backslash.
#include "TransferFixture.h"

#include "instructions/config/ConfigurationIoUpdaters.h"
#include "support/ConfigurationSample.h"

// Rebuilds records from listing rows, downloads them and compares the generated source, first for
// the configuration sample and then for data recording rows written out here.
TEST_F(TransferTest, ConfigurationStatementsDownloadTheirGeneratedSource)
{
    ASSERT_EQ(downloadRebuilt(ConfigurationSampleRows(), PrepareConfigurationSample), 13);

    expectDownloaded(ConfigurationSampleSource());
}

TEST_F(TransferTest, DataRecordingStatementsDownloadTheirCodeWithoutRowMarkers)
{
    const QStringList rows = {
        QStringLiteral("---------- Configuration ----------"),
        QStringLiteral("#Configure Variable and Array, Format 10.4."),
        QStringLiteral("   ~ Declare array(s) - POS[100],ERR[50]."),
        QString(),
        QStringLiteral("---------- Main Program ----------"),
        QStringLiteral("#Record Data."),
        QStringLiteral("   ~1 store Latched Position of axis Z to array POS and 8 ms samples between records."),
        QStringLiteral("   ~2 store Position Error of axis X to array ERR and 8 ms samples between records."),
        QStringLiteral("#Record Data (4 ms). {1. store Position of axis X to array POS.}"),
        QStringLiteral("#End of Main Program"),
    };
    // Three rows count as statements: the Configure row and the two Record Data rows. The
    // headings, the "~" details, the blank row and the end row add nothing.
    ASSERT_EQ(downloadRebuilt(rows,
                              [](KindRegistry& kinds) {
                                  PrepareConfigurationSample(kinds);
                                  RegisterConfigurationIoUpdaters(kinds);
                              }),
              3);

    // RC takes the power of two of the interval in milliseconds: 8 ms gives RC3 and 4 ms gives
    // RC2. The arrays in RA and the sources in RD stand in the same order, so POS pairs with _RLZ
    // and ERR with _TEX.
    expectDownloaded("VF 10.4\r\nDM POS[100],ERR[50]\r\nRA POS[], ERR[]\r\nRD _RLZ, _TEX\r\nRC3\r\n"
                     "RA POS[]\r\nRD _TPX\r\nRC2\r\nEN\r\n");
}
