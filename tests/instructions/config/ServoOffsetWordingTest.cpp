// The servo offset's list: a field per offered axis, a bare comma for each
// axis that is not a servo, and the trailing commas cut.
#include "instructions/config/AxisList.h"
#include "instructions/config/ServoOffset.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

// Checks the servo offset's text in both directions: List builds the comma list from values and
// servo flags, Row wraps it in the statement text, and ReadAxisValues must get each servo axis's
// value back out of that row.
TEST(ServoOffsetWording, ListsByTheServoAxes)
{
    struct ListCase {
        int maxAxis;
        std::array<bool, 4> servo;
        QString list;
    };
    const QStringList values = {"1.5", "-2", "3", "4"};
    // The cut can leave one comma standing: on two axes with X alone the list is "1.5,", and with
    // no servo it is ",".
    const QList<ListCase> cases = {
        {0, {true, false, false, false}, "1.5"},  {0, {false, false, false, false}, ","},
        {1, {true, false, false, false}, "1.5,"}, {2, {true, true, false, false}, "1.5,-2"},
        {3, {true, false, true, false}, "1.5,,3"}, {3, {false, false, false, true}, ",,,4"},
        {3, {false, false, false, false}, ","},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(ServoOffset::List(values, c.servo, c.maxAxis), c.list);
        const QStringList read = ReadAxisValues(ServoOffset::Row(c.list), c.maxAxis);
        for (int axis = 0; axis <= c.maxAxis; ++axis) {
            // Other axes have an empty field, or none once the commas are cut, so there is no
            // value to compare.
            if (c.servo[std::size_t(axis)]) {
                EXPECT_EQ(read.value(axis), values.at(axis)) << axis;
            }
        }
    }
    EXPECT_EQ(ServoOffset::Row("1.5,-2"), "#Set Bias Voltage in Motor Command Output( 1.5,-2).");
    EXPECT_EQ(ServoOffset::Code("1.5,-2"), "%OF 1.5,-2\r\n");
}
