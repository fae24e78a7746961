// The PID gains' lists by the included axes, and the three groups a row
// reads back.
#include "instructions/config/ConfigSection.h"
#include "instructions/config/PidGains.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

// Follows the gains from the axis boxes to the row and back. List makes one comma-separated text
// per gain, Row sets three such texts in brackets, Code labels them KP, KI and KD, and Groups
// recovers them from the row. AxisFields then splits one group into its axes.
TEST(PidGainsWording, ListsByTheIncludedAxes)
{
    struct ListCase {
        int maxAxis;
        std::array<bool, 4> included;
        QString list;
    };
    const QStringList values = {"10", "20", "30", "40"};
    // An axis left out before an included one keeps its empty field, so X and Z give "10,,30".
    // With no axis included the list is a single comma, whether there is one axis or four. X alone
    // of two axes keeps its comma.
    const QList<ListCase> cases = {
        {0, {true, false, false, false}, "10"},     {0, {false, false, false, false}, ","},
        {1, {true, true, false, false}, "10,20"},   {1, {true, false, false, false}, "10,"},
        {2, {true, true, false, false}, "10,20"},   {3, {true, false, true, false}, "10,,30"},
        {3, {false, false, false, true}, ",,,40"},  {3, {false, false, false, false}, ","},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(PidGains::List(values, c.included, c.maxAxis), c.list);
    }
}

TEST(PidGainsWording, RowCodeAndGroups)
{
    const PidGains::Lists lists = {"10,,30", "1,,3", "100,,300"};
    const QString row = PidGains::Row("XZ", lists, false);
    EXPECT_EQ(row, "#Set PID Gains, Axis - XZ (10,,30) (1,,3) (100,,300).");
    EXPECT_EQ(PidGains::Row("XYZW", {"0,0,0,0", "0,0,0,0", "0,0,0,0"}, true),
              "#Set PID Gains, Axis - XYZW (0,0,0,0) (0,0,0,0) (0,0,0,0) Configuration.");
    EXPECT_EQ(PidGains::Code(lists), "%KP 10,,30\r\nKI 1,,3\r\nKD 100,,300\r\n");
    EXPECT_EQ(PidGains::Groups(row), lists);
    // A group read for fewer axes than it holds keeps the surplus in the last.
    EXPECT_EQ(ConfigSection::AxisFields(PidGains::Groups("#Set PID Gains, Axis -  (10,) (1,) (2,).")[0], 1),
              (QStringList{"10", ""}));
    // Only the first comma splits here, so the second field starts with the next comma and reads
    // ",30".
    EXPECT_EQ(ConfigSection::AxisFields(PidGains::Groups(row)[0], 1), (QStringList{"10", ",30"}));
}
