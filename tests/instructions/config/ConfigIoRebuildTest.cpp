// The analog feedback, latch, extended I/O, dedicated inputs and stepper
// pulse updaters inside the editor's rebuild of the list.
#include "ConfigFixture.h"

#include "instructions/common/ExtendedIo.h"
#include "instructions/config/ConfigurationIoUpdaters.h"

namespace {

class ConfigIoRebuildTest : public ConfigRebuildTest {
protected:
    ConfigIoRebuildTest() { RegisterConfigurationIoUpdaters(kinds); }
};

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
        {"stepper pulse", InConfiguration({"#Configure Switches 3."}), 1, 15, -1, "%CN ,,,3\r\n"},
        {"stepper pulse with another code", InConfiguration({"#Configure Switches 7."}), 1, 15, -1, "%CN ,,,7\r\n"},
        {"stepper pulse without its final stop", InConfiguration({"#Configure Switches 12"}), 1, 15, -1,
         "%CN ,,,12\r\n"},
    };
    for (const IoCase& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild(c.rows);
        const ProgStatement& record = recordAt(c.row);
        EXPECT_EQ(record.InstType, c.kind);
        EXPECT_EQ(record.Layer, c.layer);
        EXPECT_EQ(record.NumLines, 1);
        EXPECT_EQ(record.CmdText, c.code);
    }
}

TEST_F(ConfigIoRebuildTest, ExtendedIoRowsSetTheBanksForTheRestOfTheRun)
{
    rebuild(InConfiguration({"#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as Input."}));
    EXPECT_EQ(ExtendedIo().ExtIOEnabled, -1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir1, 2);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir2, 1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir3, 2);

    // Commented out it keeps the banks as they were; deleted, it leaves them.
    rebuild(InConfiguration({"#/Set 25 - 32 points as output,33 - 40 points as output, and 41 - 48 points as output."}));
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
    EXPECT_EQ(state->CurLayer, 0);
}
