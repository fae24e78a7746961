// The limit and servo statements inside the editor's rebuild: each row
// gives its record's kind, section and code.
#include "ConfigFixture.h"

namespace {

struct RebuildCase {
    const char* name;
    QString row;
    qint16 kind;
    QString code;
};

}  // namespace

TEST_F(ConfigRebuildTest, LimitAndServoRowsRebuildTheirCode)
{
    setAxes(4, 1000, 1000);
    const QList<RebuildCase> cases = {
        {"motor off: the flags as stored", "#Shut Motor Off upon Error Axis X, Axis Z: (1,0,1).", 102,
         "%OE 1,0,1\r\n"},
        {"motor off: flags and run disagree", "#Shut Motor Off upon Error Axis X: ( 0,1 ).", 102, "%OE 0,1\r\n"},
        {"motor off commented out", "#/Shut Motor Off upon Error : (0,0).", 102, ""},
        {"dual loop", "#Configure Dual Loop(1,0,0,1).", 401, "%DV 1,0,0,1\r\n"},
        {"dual loop without a list", "#Configure Dual Loop.", 401, "%DV \r\n"},
        {"dual loop commented out", "#/Configure Dual Loop(1).", 401, ""},
    };
    for (const RebuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild({ConfigHeader, c.row, QString(), MainHeader, MainEnd});
        const ProgStatement& record = recordAt(1);
        EXPECT_EQ(record.InstType, c.kind);
        EXPECT_EQ(record.Layer, -1);
        EXPECT_EQ(record.NumLines, 1);
        EXPECT_EQ(record.StmtText, c.row);
        EXPECT_EQ(record.CmdText, c.code);
    }
}
