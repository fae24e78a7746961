// The feedforward rows: one list per gain with a field per axis, an empty
// one for each axis that is not a servo, and no comma removed; each group
// reads back into the axes it was written for.
#include "instructions/config/AxisList.h"
#include "instructions/config/Feedforward.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

TEST(FeedforwardWording, RowsByTheServoAxesReadBack)
{
    struct RowCase {
        int maxAxis;
        std::array<bool, 4> servo;
        QString row;
    };
    const QStringList velocity = {"10", "20", "30", "40"};
    const QStringList acceleration = {"100", "200", "300", "400"};
    const QList<RowCase> cases = {
        {0, {true, false, false, false}, "#Set Velocity & Acceleration Feedforward Gains (10) (100)."},
        {0, {false, false, false, false}, "#Set Velocity & Acceleration Feedforward Gains (,) (,)."},
        {1, {true, false, false, false}, "#Set Velocity & Acceleration Feedforward Gains (10,,) (100,,)."},
        {2, {true, false, true, false}, "#Set Velocity & Acceleration Feedforward Gains (10,,30) (100,,300)."},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        const QString fv = OfferedList(velocity, c.servo, c.maxAxis);
        const QString fa = OfferedList(acceleration, c.servo, c.maxAxis);
        EXPECT_EQ(Feedforward::Row(fv, fa), c.row);
        const QStringList readVelocity = Feedforward::ReadVelocity(c.row, c.maxAxis);
        const QStringList readAcceleration = Feedforward::ReadAcceleration(c.row, c.maxAxis);
        for (int axis = 0; axis <= c.maxAxis; ++axis)
            if (c.servo[std::size_t(axis)]) {
                EXPECT_EQ(readVelocity.value(axis), velocity.at(axis)) << axis;
                EXPECT_EQ(readAcceleration.value(axis), acceleration.at(axis)) << axis;
            }
    }
    EXPECT_EQ(Feedforward::Code("10,,30", "100,,300"), "%FV 10,,30\r\nFA 100,,300\r\n");
}
