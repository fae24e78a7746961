// The limit and servo statements inside the editor's rebuild: each row
// gives its record's kind, section and code.
#include "ConfigFixture.h"

namespace {

// Rebuilds one single-row statement at a time and compares the record it leaves. The first test
// places each row under the configuration header, the second under the main program header, so in
// both the statement sits in row 1. Values pass from the brackets of the row into the code without
// scaling, and a row that is commented out keeps its record but has empty code.
struct RowCase {
    const char* name;
    QString row;
    qint16 kind;
    QString code;
};

}  // namespace

TEST_F(ConfigRebuildTest, LimitAndServoRowsRebuildTheirCode)
{
    // With scales of 1000 a value that was wrongly scaled would stand out: an error limit of 500
    // must stay 500.
    setAxes(4, 1000, 1000);
    // The list in brackets decides the code, not the axes named before it: a motor-off row that
    // names only X but holds "0,1" gives both flags. Commas are kept as they stand, so "500,"
    // keeps its empty second field, while blanks around a value are dropped. A dual loop row
    // without a list still gives its command, followed by a blank.
    const QList<RowCase> cases = {
        {"following error", "#Set Error Limit Axis X, Axis Y: (500,) Configuration.", 100, "%ER 500,\r\n"},
        {"motor off: the flags as stored", "#Shut Motor Off upon Error Axis X, Axis Z: (1,0,1).", 102,
         "%OE 1,0,1\r\n"},
        {"motor off: flags and run disagree", "#Shut Motor Off upon Error Axis X: ( 0,1 ).", 102, "%OE 0,1\r\n"},
        {"motor off commented out", "#/Shut Motor Off upon Error : (0,0).", 102, ""},
        {"dual loop", "#Configure Dual Loop(1,0,0,1).", 401, "%DV 1,0,0,1\r\n"},
        {"dual loop without a list", "#Configure Dual Loop.", 401, "%DV \r\n"},
        {"dual loop commented out", "#/Configure Dual Loop(1).", 401, ""},
        {"loop rate", "#Configure Sampling Period of Control Loop - 250 [mu]sec.", 404, "%TM 250\r\n"},
        {"loop rate, a fraction", "#Configure Sampling Period of Control Loop -  1000.4  [mu]sec.", 404,
         "%TM 1000.4\r\n"},
        {"feedforward", "#Set Velocity & Acceleration Feedforward Gains (10,,) (100,,).", 402,
         "%FV 10,,\r\nFA 100,,\r\n"},
        {"feedforward commented out", "#/Set Velocity & Acceleration Feedforward Gains (10) (100).", 402, ""},
        {"pid gains", "#Set PID Gains, Axis - XZ (10,,30) (1,,3) (100,,300) Configuration.", 403,
         "%KP 10,,30\r\nKI 1,,3\r\nKD 100,,300\r\n"},
        {"offset", "#Set Bias Voltage in Motor Command Output( 1.5,,3).", 405, "%OF 1.5,,3\r\n"},
        {"offset commented out", "#/Set Bias Voltage in Motor Command Output( 1.5,).", 405, ""},
        {"integrator", "#Set Voltage Limit For Integrator Output Axis X, Axis Y: (9.998,9.998) Configuration.", 101,
         "%IL 9.998,9.998\r\n"},
        {"torque: no trailing comma", "#Set Voltage Limit on Motor Command Output, Axis X (5) volt Configuration.",
         104, "%TL 5\r\n"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild({ConfigHeader, c.row, QString(), MainHeader, MainEnd});
        const ProgStatement& record = recordAt(1);
        EXPECT_EQ(record.InstType, c.kind);
        // Several of these rows lack the word "Configuration", yet the layer is -1, so for them it
        // follows from the header above.
        EXPECT_EQ(record.Layer, -1);
        EXPECT_EQ(record.NumLines, 1);
        // The record keeps the row as written, odd blanks included, even where the code drops
        // them.
        EXPECT_EQ(record.StmtText, c.row);
        EXPECT_EQ(record.CmdText, c.code);
    }
}

TEST_F(ConfigRebuildTest, LimitsAndGainsOfTheProgramTakeItsSection)
{
    // The torque row here has its colon after the axis and no comma before it, unlike the one in
    // the configuration table, and both must give "%TL 5". A leading comma, as in "(,250)", keeps
    // X empty so that 250 stays with Y.
    const struct {
        QString row;
        QString code;
    } cases[] = {
        {"#Set Voltage Limit For Integrator Output Axis X: (-2.5).", "%IL -2.5\r\n"},
        {"#Set Voltage Limit on Motor Command Output Axis X: (5) volt.", "%TL 5\r\n"},
        {"#Set Error Limit Axis X, Axis Y, Axis Z: (,250).", "%ER ,250\r\n"},
        {"#/Set Error Limit Axis X: (500,).", ""},
        {"#Set PID Gains, Axis - X (10) (1) (100).", "%KP 10\r\nKI 1\r\nKD 100\r\n"},
        // A commented-out statement takes its section all the same.
        {"#/Set PID Gains, Axis - X (10) (1) (100).", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        rebuild({MainHeader, c.row, MainEnd});
        EXPECT_EQ(recordAt(1).Layer, 0);
        EXPECT_EQ(recordAt(1).CmdText, c.code);
    }
}
