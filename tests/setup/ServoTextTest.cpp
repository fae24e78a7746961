/*
 * Checks the comma-separated servo text in both directions, the range check on single fields, and
 * how a page of offline rows is stored in the set-up table.
 */
#include "setup/OfflineStore.h"
#include "setup/ServoText.h"

#include <gtest/gtest.h>

TEST(ServoText, BuildsTheEightFields)
{
    EXPECT_EQ(ServoValueText({0, 0, 40, 0.5, 6, 128, 2, 1}), "0,0,40,0.5,6,128,2,1");
    EXPECT_EQ(ServoValueText({0, 0, 40, 0, 6, 0, 0, 0}), "0,0,40,0,6,0,0,0");
}

TEST(ServoText, SplitsIntoTrimmedFields)
{
    const auto fields = ServoTextFields(" 1.5, 2 ,40,0.5,6,128,2,1");
    EXPECT_EQ(fields[0], "1.5");
    EXPECT_EQ(fields[1], "2");
    EXPECT_EQ(fields[7], "1");
    // A short text still gives eight fields; the missing ones are empty, so callers may index up
    // to 7.
    const auto short_ = ServoTextFields("0,0,40");
    EXPECT_EQ(short_[2], "40");
    EXPECT_EQ(short_[3], "");
    EXPECT_EQ(short_[7], "");
}

TEST(ServoText, FieldsWithinARange)
{
    // Rounding comes before the range check: 254.6 becomes 255 and fits, 3.5 becomes 4 and is
    // outside 0 to 3.
    EXPECT_EQ(ServoFieldWithin("254.6", 0, 255), 255);
    EXPECT_EQ(ServoFieldWithin("2.5", 0, 3), 2);
    EXPECT_EQ(ServoFieldWithin("3.5", 0, 3), std::nullopt);
    EXPECT_EQ(ServoFieldWithin("300", 0, 255), std::nullopt);
    EXPECT_EQ(ServoFieldWithin("", 0, 255), std::nullopt);
    EXPECT_EQ(ServoFieldWithin("abc", 0, 255), std::nullopt);
}

TEST(OfflineStore, CountAxisGetsOneInBothScalesAndOthersTheirBox)
{
    AxisSetupTable t;
    t.SetupScale = {5, 5, 5, 5};
    t.CntlrScale = {5, 5, 5, 5};
    // Axis 1 has unit 4, count, and gets scale 1. Row 2 lies beyond the last index 1, so its 99 is
    // not stored.
    t.AxisUnitCode = {0, 4, 0, 0};
    t.AxisMotorType = {2, 1, 0, 0};
    PerAxis<OfflinePageRow> rows;
    rows[0] = {"12.5mm", 1, "mm"};
    rows[1] = {"1", 0, ""};
    rows[2] = {"99", 2, "x"};
    StoreOfflinePage(rows, 1, t);
    EXPECT_EQ(t.SetupScale, (PerAxis<float>{12.5f, 1, 5, 5}));
    EXPECT_EQ(t.CntlrScale, (PerAxis<float>{12.5f, 1, 5, 5}));
    EXPECT_EQ(t.AxisMotorType, (PerAxis<int16_t>{1, 1, 0, 0}));
    EXPECT_EQ(t.AxisUserUnit, (PerAxis<QString>{"mm", "", "", ""}));
}
