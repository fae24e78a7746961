// The rows and codes of the statements that tick axes on or off, and the
// axes a row ticks when it is reopened.
#include "instructions/config/DualLoop.h"
#include "instructions/config/MotorOffOnError.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

struct FlagCase {
    AxisFlags::Ticked ticked;
    int maxAxis;
    QString motorOffRow;
    QString motorOffCode;
    QString dualLoopRow;
    QString dualLoopCode;
};

}  // namespace

TEST(AxisFlagsWording, RowsAndCodesHoldOneFlagPerAxis)
{
    const QList<FlagCase> cases = {
        {{true, false, true, false}, 2, "#Shut Motor Off upon Error Axis X, Axis Z: (1,0,1).", "%OE 1,0,1\r\n",
         "#Configure Dual Loop(1,0,1).", "%DV 1,0,1\r\n"},
        {{false, false, false, false}, 1, "#Shut Motor Off upon Error : (0,0).", "%OE 0,0\r\n",
         "#Configure Dual Loop(0,0).", "%DV 0,0\r\n"},
        {{true, false, false, false}, 0, "#Shut Motor Off upon Error Axis X: (1).", "%OE 1\r\n",
         "#Configure Dual Loop(1).", "%DV 1\r\n"},
        {{true, false, false, true}, 3, "#Shut Motor Off upon Error Axis X, Axis W: (1,0,0,1).", "%OE 1,0,0,1\r\n",
         "#Configure Dual Loop(1,0,0,1).", "%DV 1,0,0,1\r\n"},
        // A ticked axis above the controller's last one is not written.
        {{false, false, false, true}, 1, "#Shut Motor Off upon Error : (0,0).", "%OE 0,0\r\n",
         "#Configure Dual Loop(0,0).", "%DV 0,0\r\n"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.motorOffRow.toStdString());
        EXPECT_EQ(MotorOffOnError::Row(c.ticked, c.maxAxis), c.motorOffRow);
        EXPECT_EQ(MotorOffOnError::Code(c.ticked, c.maxAxis), c.motorOffCode);
        EXPECT_EQ(DualLoop::Row(c.ticked, c.maxAxis), c.dualLoopRow);
        EXPECT_EQ(DualLoop::Code(c.ticked, c.maxAxis), c.dualLoopCode);
    }
}

TEST(AxisFlagsWording, ReopenedRowsTickTheirAxes)
{
    struct ReadCase {
        QString row;
        AxisFlags::Ticked motorOff;
        AxisFlags::Ticked dualLoop;
    };
    const QList<ReadCase> cases = {
        // Motor off goes by the letters of the axis run, dual loop by the flags.
        {"#Shut Motor Off upon Error Axis X, Axis Z: (0,1,0).", {true, false, true, false}, {}},
        {"#Configure Dual Loop(1,0,0,1).", {}, {true, false, false, true}},
        {"#Configure Dual Loop (0,1).", {}, {false, true, false, false}},
        {"#Configure Dual Loop( 1 , 1 ).", {}, {true, true, false, false}},
        {"#Configure Dual Loop.", {}, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        if (c.row.startsWith("#Shut"))
            EXPECT_EQ(MotorOffOnError::ReadRow(c.row), c.motorOff);
        else
            EXPECT_EQ(DualLoop::ReadRow(c.row), c.dualLoop);
    }
}
