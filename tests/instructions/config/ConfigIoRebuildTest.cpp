// The analog feedback, latch, extended I/O, dedicated inputs and stepper
// pulse updaters inside the editor's rebuild of the list.
#include "ConfigFixture.h"

#include "instructions/config/Communication.h"
#include "instructions/config/ConfigurationIoUpdaters.h"
#include "instructions/state/ExtendedIo.h"

namespace {

// Adds the I/O updaters to the ones the base fixture registers; the base constructor runs first,
// so the registry already exists.
class ConfigIoRebuildTest : public ConfigRebuildTest {
protected:
    ConfigIoRebuildTest() { RegisterConfigurationIoUpdaters(kinds); }
};

// One statement and the record it must give. The row counts from 0 with the section header at 0,
// so the statement stands at 1. The layer is -1 in the configuration section and 0 in the main
// program.
struct IoCase {
    const char* name;
    QStringList rows;
    int row;
    qint16 kind;
    qint16 layer;
    QString code;
};

}  // namespace

TEST_F(ConfigIoRebuildTest, EachKindRebuildsItsRecordAndCode)
{
    setAxes(3, 1000, 1000);
    // A row commented out with "#/" keeps its kind but gives no code. Wording that is not
    // recognised leaves its field empty, as baud rate 2400 does in "%CC ,0,0,0". For the extended
    // points, the middle bank alone as output gives 2 and all three give 7. The dedicated inputs
    // and the switches copy what the row holds, so "(a, 2)" comes through with its blank.
    const QList<IoCase> cases = {
        {"analog feedback in the configuration", InConfiguration({"#Set Analog Feedback - XZ Configuration."}), 1, 0,
         -1, "%AF 1,0,1,0\r\n"},
        {"analog feedback edited by hand in the program", InMain({"#Set Analog Feedback - W."}), 1, 0, 0,
         "%AF 0,0,0,1\r\n"},
        {"analog feedback commented out stays in the program", InMain({"#/Set Analog Feedback - X."}), 1, 0, 0, ""},
        {"latch of every axis", InConfiguration({"#Set Arm Latch - XYZW Configuration."}), 1, 1, -1,
         "%AL XYZW\r\n"},
        {"latch in the program", InMain({"#Set Arm Latch - Y."}), 1, 1, 0, "%AL Y\r\n"},
        {"latch commented out stays in the program", InMain({"#/Set Arm Latch - Y."}), 1, 1, 0, ""},
        {"extended I/O", InConfiguration({"#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as Input."}),
         1, 191, -1, "%CO 2\r\n"},
        {"extended I/O all outputs",
         InConfiguration({"#Set 25 - 32 points as output,33 - 40 points as output, and 41 - 48 points as output."}), 1,
         191, -1, "%CO 7\r\n"},
        {"dedicated inputs in the program", InMain({"#Dedicated Inputs (1,-1,-1)."}), 1, 10, 0, "%CN1,-1,-1\r\n"},
        {"dedicated inputs in the configuration", InConfiguration({"#Configure Dedicated Inputs (-1,-1,-1)."}), 1, 10,
         -1, "%CN-1,-1,-1\r\n"},
        {"dedicated inputs copy their fields unchecked", InMain({"#Dedicated Inputs (a, 2)."}), 1, 10, 0,
         "%CNa, 2\r\n"},
        {"dedicated inputs commented out", InMain({"#/Dedicated Inputs (1,1,1)."}), 1, 10, 0, ""},
        {"port 2 in the program", InMain({"#Configure Port 2 - Baud rate 19200, Handshake, Daisy Chain, Echo On."}), 1,
         3, 0, "%CC 19200,1,1,1\r\n"},
        {"port 2 with an unknown baud rate", InConfiguration({"#Configure Port 2 - Baud rate 2400, No Handshake, General, Echo Off Configuration."}),
         1, 3, -1, "%CC ,0,0,0\r\n"},
        {"communication interrupt",
         InMain({"#Configure Communication Interrupt,  Port 1 clear buffer, Port 2 interrupt on any character, Disable operator data mode for port 1."}),
         1, 3, 0, "%CI -1,2,0\r\n"},
        {"communication interrupt naming no port option",
         InConfiguration({"#Configure Communication Interrupt,  Port 1, Port 2, Enable Configuration."}), 1, 3, -1,
         "%CI ,,1\r\n"},
        {"communication interrupt commented out", InMain({"#/Configure Communication Interrupt,  Port 1 no interrupt,"}), 1,
         3, 0, ""},
        {"stepper pulse", InConfiguration({"#Configure Switches 3."}), 1, 15, -1, "%CN ,,,3\r\n"},
        {"stepper pulse with another code", InConfiguration({"#Configure Switches 7."}), 1, 15, -1, "%CN ,,,7\r\n"},
        {"stepper pulse without its final stop", InConfiguration({"#Configure Switches 12"}), 1, 15, -1,
         "%CN ,,,12\r\n"},
    };
    for (const IoCase& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(c.rows);
        // Looked up again after each rebuild, since the rebuild works on the same state.
        const ProgStatement& record = recordAt(c.row);
        // The kind alone does not tell the statement: port 2 and the communication interrupt are
        // both 3, and the row's wording decides the code.
        EXPECT_EQ(record.InstType, c.kind);
        EXPECT_EQ(record.Layer, c.layer);
        EXPECT_EQ(record.NumLines, 1);
        EXPECT_EQ(record.CmdText, c.code);
    }
}

TEST_F(ConfigIoRebuildTest, ExtendedIoRowsSetTheBanksForTheRestOfTheRun)
{
    rebuild(InConfiguration({"#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as Input."}));
    // Enabled reads -1, and a bank reads 2 for input and 1 for output, so the row's input, output,
    // input becomes 2, 1, 2.
    EXPECT_EQ(ExtendedIo().ExtIOEnabled, -1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir1, 2);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir2, 1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir3, 2);

    // Commented out it keeps the banks as they were; deleted, it leaves them.
    rebuild(InConfiguration({"#/Set 25 - 32 points as output,33 - 40 points as output, and 41 - 48 points as output."}));
    // The commented row asks for outputs everywhere, which would have made this 1.
    EXPECT_EQ(ExtendedIo().ExtIOBankDir1, 2);
    rebuild(InConfiguration({}));
    EXPECT_EQ(ExtendedIo().ExtIOEnabled, -1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir2, 1);
}

TEST_F(ConfigIoRebuildTest, SwitchStatementsLeaveTheSectionOfTheWalk)
{
    rebuild(InMain({"#Dedicated Inputs (1,-1,-1)."}));
    EXPECT_EQ(state->CurLayer, 0);
    rebuild(InConfiguration({"#Configure Switches 2."}));
    // The switch record itself has layer -1, but the main program follows the configuration
    // section, so the walk ends in layer 0.
    EXPECT_EQ(state->CurLayer, 0);
}

// Runs each combination from values to row to code, so the wording that Row writes and the wording
// the updaters read must change together. A failure shows the row that caused it.
TEST_F(ConfigIoRebuildTest, EveryCommunicationChoiceRebuildsToItsCode)
{
    const QStringList bauds = {"300", "1200", "4800", "9600", "19200", "38400"};
    for (int baud = 0; baud < 6; ++baud)
        for (int choices = 0; choices < 8; ++choices) {
            // The three low bits of the counter are the three two-way choices: 5 is binary 101, so
            // handshake 1, mode 0, echo 1, and at 300 baud the code is "%CC 300,1,0,1".
            Port2::Values values;
            values.baud = baud;
            values.handshake = choices & 1;
            values.mode = (choices >> 1) & 1;
            values.echo = (choices >> 2) & 1;
            const QString row = Port2::Row(values);
            SCOPED_TRACE(row.toStdString());
            rebuild(InConfiguration({row}));
            EXPECT_EQ(recordAt(1).CmdText, QStringLiteral("%CC %1,%2,%3,%4\r\n")
                                               .arg(bauds.at(baud))
                                               .arg(values.handshake)
                                               .arg(values.mode)
                                               .arg(values.echo));
        }
    // Indexed by the port's choice, which is not the code itself: choice 3 is written as -1.
    const QStringList codes = {"0", "1", "2", "-1"};
    for (int port1 = 0; port1 < 4; ++port1)
        for (int port2 = 0; port2 < 4; ++port2)
            for (bool live : {true, false}) {
                CommInterrupt::Values values;
                values.port1 = port1;
                values.port2 = port2;
                values.liveData = live;
                // The row is placed in the main program, so it must not be worded as a
                // configuration row.
                values.configuration = false;
                const QString row = CommInterrupt::Row(values);
                SCOPED_TRACE(row.toStdString());
                rebuild(InMain({row}));
                EXPECT_EQ(recordAt(1).CmdText, "%CI " + codes.at(port1) + u',' + codes.at(port2) + u','
                                                   + (live ? "1" : "0") + "\r\n");
                // Reading the row back must give the choice's index again, not the code written
                // for it.
                EXPECT_EQ(CommInterrupt::ReadRow(row).port1, port1);
                EXPECT_EQ(CommInterrupt::ReadRow(row).port2, port2);
            }
}

// A data record statement spans several rows: the "#Record Data." row and the "~" rows below it,
// which are gathered into one code. The arrays are listed first, then the data sources in the same
// order, then the rate.
TEST_F(ConfigIoRebuildTest, DataRecordsRebuildFromTheirRows)
{
    // Latched Position of axis Z becomes _RLZ and Position Error of axis X becomes _TEX. The
    // number after RC is the power of two of the sample time: 8 ms is 2 to the 3rd and gives RC3.
    const QString first = "   ~1 store Latched Position of axis Z to array POS and 8 ms samples between records.";
    const QString second = "   ~2 store Position Error of axis X to array ERR and 8 ms samples between records.";
    struct Case {
        const char* name;
        QStringList rows;
        qint16 numLines;
        QString code;
    };
    // The line count takes in the record rows but not the row above them, so no records gives 0;
    // the older form, all on one row, gives 1. One unknown data type empties the code of the whole
    // statement, not just its own part. A time of 3 ms is no power of two and gives no code
    // either, while 4 ms gives RC2.
    const QList<Case> cases = {
        {"two records", InMain({"#Record Data.", first, second}), 2,
         "%RA POS[], ERR[]\r\n\\RD _RLZ, _TEX\r\nRC3\r\n"},
        {"the records end at the first row that is not one", InMain({"#Record Data.", first, "", second}), 1,
         "%RA POS[]\r\n\\RD _RLZ\r\nRC3\r\n"},
        {"no records", InMain({"#Record Data."}), 0, ""},
        {"an unknown data type", InMain({"#Record Data.", first,
                                         "   ~2 store Speed of axis X to array ERR and 8 ms samples between records."}),
         2, ""},
        {"no readable rate",
         InMain({"#Record Data.", "   ~1 store Torque of axis Y to array B and 3 ms samples between records."}), 1, ""},
        {"commented out", InMain({"#/Record Data.", first}), 1, ""},
        {"the older form",
         InMain({"#Record Data (4 ms). {1. store Position of axis X to array A.}, {2. store Torque of axis Y to array "
                 "B.}, {3. store Stop Code of axis Z to array C.}"}),
         1, "%RA A[], B[], C[]\r\n\\RD _TPX, _TTY, _SCZ\r\nRC2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(c.rows);
        const ProgStatement& record = recordAt(1);
        EXPECT_EQ(record.InstType, 8);
        EXPECT_EQ(record.Layer, 0);
        EXPECT_EQ(record.NumLines, c.numLines);
        EXPECT_EQ(record.CmdText, c.code);
    }
    // The records fill rows 2 and 3, so the latch at row 4 must become a statement of its own
    // rather than be taken in with them.
    rebuild(InMain({"#Record Data.", first, second, "#Set Arm Latch - Y."}));
    EXPECT_EQ(recordAt(4).CmdText, "%AL Y\r\n");
}
