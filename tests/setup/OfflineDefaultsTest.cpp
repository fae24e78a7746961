/*
 * Checks how start-up defaults get from the profile file into the axis set-up table and the axis
 * count. Each test writes entries, calls LoadOfflineDefaults and compares the table. File, table
 * and count are shared by all tests, so SetUp removes the file and resets the count, and a test
 * that depends on old table values puts them there itself.
 */
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/OfflineDefaults.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class OfflineDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without this, entries written by an earlier test would be read as this test's defaults.
        QFile::remove(ProfileFilePath());
        App().MaxAxisIndex = 0;
    }

    static void write(const ProfileEntry& entry, const QString& value)
    {
        // A failed assertion here leaves just this helper; the test is marked as failed but runs
        // on.
        ASSERT_TRUE(WriteProfileString(entry.section, entry.key, value));
    }
};

} // namespace

// Section and key are built from the axis letter, and existing profile files are found by exactly
// these names, so a changed word would lose the stored defaults.
TEST_F(OfflineDefaults, EntryNamesPerAxis)
{
    EXPECT_EQ(AxisCountEntry().section, "Number of Axis");
    EXPECT_EQ(AxisCountEntry().key, "Default Number of Axis");
    EXPECT_EQ(AxisUnitEntry(0).section, "X Axis Unit Index");
    EXPECT_EQ(AxisUnitEntry(0).key, "Default X Axis Unit Index");
    EXPECT_EQ(AxisUserUnitEntry(1).section, "User Define Y Axis Unit Index");
    EXPECT_EQ(AxisUserUnitEntry(1).key, "User Define Default Y Axis Unit Index");
    EXPECT_EQ(AxisScaleEntry(2).section, "Z Axis Scale Index");
    EXPECT_EQ(AxisScaleEntry(2).key, "Default Z Axis Scale Index");
    EXPECT_EQ(AxisServoEntry(3).section, "W Axis Servo Index");
    EXPECT_EQ(AxisServoEntry(3).key, "Default W Axis Servo Index");
    EXPECT_EQ(AxisStepperEntry(0).section, "X Axis Stepper Index");
    EXPECT_EQ(AxisStepperEntry(0).key, "Default X Axis Stepper Index");
}

TEST_F(OfflineDefaults, FirstRunWithoutEntries)
{
    // The table is filled with old values first, so that a text that was cleared can be told from
    // one that was never set, and a scale that was kept from one that was reset.
    AxisSetupTable& t = AxisSetup();
    t.SetupScale.fill(1);
    t.CntlrScale.fill(1);
    t.AxisUserUnit[0] = "rev";
    t.AxisUnitCode = {2, 3, 1, 2};
    t.OffServoText[2] = "old";

    LoadOfflineDefaults();

    EXPECT_EQ(App().MaxAxisIndex, 0);
    EXPECT_EQ(t.AxisUserUnit[0], "");
    EXPECT_EQ(t.SetupScale[0], 1);
    EXPECT_EQ(t.CntlrScale[0], 1);
    for (int axis = 0; axis < 4; ++axis) {
        EXPECT_EQ(t.OffServoText[axis], "");
        EXPECT_EQ(t.OffStepperText[axis], "");
    }
    // Without an entry X keeps its unit; the rows not in use read as inch.
    EXPECT_EQ(t.AxisUnitCode, (PerAxis<int16_t>{2, 0, 0, 0}));
}

TEST_F(OfflineDefaults, UnitsAndUserUnitOfTwoAxes)
{
    write(AxisCountEntry(), "1");
    write(AxisUnitEntry(0), "2");
    // Unit -1 stands for a unit named by the user. The row holding it gets -1 in AxisUserUnitSet
    // and its text from the separate user unit entry.
    write(AxisUnitEntry(1), "-1");
    write(AxisUserUnitEntry(1), "rev");

    LoadOfflineDefaults();

    const AxisSetupTable& t = AxisSetup();
    EXPECT_EQ(App().MaxAxisIndex, 1);
    EXPECT_EQ(t.AxisUnitCode[0], 2);
    EXPECT_EQ(t.AxisUnitCode[1], -1);
    EXPECT_EQ(t.AxisUserUnitSet[0], 0);
    EXPECT_EQ(t.AxisUserUnitSet[1], -1);
    EXPECT_EQ(t.AxisUserUnit[1], "rev");
}

TEST_F(OfflineDefaults, OneAxisKeepsItsUnitAndTheOtherRowsReadInch)
{
    // The entry holds the highest axis index, not a number of axes: 0 means X alone.
    write(AxisCountEntry(), "0");
    write(AxisUnitEntry(0), "2");
    AxisSetup().AxisUnitCode = {3, 3, 3, 3};

    LoadOfflineDefaults();

    EXPECT_EQ(AxisSetup().AxisUnitCode, (PerAxis<int16_t>{2, 0, 0, 0}));
}

// Blanks around a number are allowed, so " 2000 " is taken. Trailing text or an empty entry leaves
// the old scale of 7 in both tables.
TEST_F(OfflineDefaults, ScaleEntryMustBeANumberAsAWhole)
{
    write(AxisCountEntry(), "3");
    write(AxisScaleEntry(0), "12.5");
    write(AxisScaleEntry(1), "12.5 mm");
    write(AxisScaleEntry(2), "");
    write(AxisScaleEntry(3), " 2000 ");
    AxisSetupTable& t = AxisSetup();
    t.SetupScale = {7, 7, 7, 7};
    t.CntlrScale = {7, 7, 7, 7};

    LoadOfflineDefaults();

    EXPECT_EQ(t.SetupScale, (PerAxis<float>{12.5f, 7, 7, 2000}));
    EXPECT_EQ(t.CntlrScale, (PerAxis<float>{12.5f, 7, 7, 2000}));
}

TEST_F(OfflineDefaults, AxesBeyondTheCountKeepTheirUnitsButGetTheirSettingsTexts)
{
    write(AxisCountEntry(), "1");
    for (int axis = 0; axis < 4; ++axis) {
        write(AxisUnitEntry(axis), "3");
        write(AxisScaleEntry(axis), "500");
        write(AxisUserUnitEntry(axis), "ab");
        write(AxisServoEntry(axis), "0,0,40,0,6,0,0," + QString::number(axis));
        write(AxisStepperEntry(axis), QString::number(axis + 2));
    }

    LoadOfflineDefaults();

    const AxisSetupTable& t = AxisSetup();
    // With a highest index of 1, rows 2 and 3 show 0 and no user unit although the file has values
    // for them. The servo and stepper texts are read for all four axes.
    EXPECT_EQ(t.AxisUnitCode, (PerAxis<int16_t>{3, 3, 0, 0}));
    EXPECT_EQ(t.SetupScale, (PerAxis<float>{500, 500, 0, 0}));
    EXPECT_EQ(t.AxisUserUnit, (PerAxis<QString>{"ab", "ab", "", ""}));
    EXPECT_EQ(t.OffServoText[2], "0,0,40,0,6,0,0,2");
    EXPECT_EQ(t.OffServoText[3], "0,0,40,0,6,0,0,3");
    EXPECT_EQ(t.OffStepperText, (PerAxis<QString>{"2", "3", "4", "5"}));
}

TEST_F(OfflineDefaults, LongServoTextIsCutTo127Characters)
{
    // Eighty times two characters make 160, which is beyond the 127 that are kept.
    const QString longText = QString("1,").repeated(80);
    write(AxisServoEntry(0), longText);

    LoadOfflineDefaults();

    EXPECT_EQ(AxisSetup().OffServoText[0], longText.left(127));
}

TEST_F(OfflineDefaults, ValuesTheTableCannotHoldAreRefused)
{
    struct Case { QString count; QString unit; QString scale; };
    // Every value fails for its own reason: outside the range, negative, or not a number. 1e40 is
    // a number but too large for a float.
    const Case cases[] = {{"7", "9", "0"}, {"-1", "-2", "-5"}, {"two", "mm", "1e40"}};
    for (const Case& c : cases) {
        // Called by hand to empty the file between cases. It also sets the count to 0, so the
        // count has to be given after it.
        SetUp();
        App().MaxAxisIndex = 1;
        AxisSetup().AxisUnitCode = {2, 3, 0, 0};
        AxisSetup().SetupScale = {9, 9, 9, 9};
        write(AxisCountEntry(), c.count);
        write(AxisUnitEntry(0), c.unit);
        write(AxisScaleEntry(0), c.scale);

        LoadOfflineDefaults();

        EXPECT_EQ(App().MaxAxisIndex, 1) << c.count.toStdString();
        EXPECT_EQ(AxisSetup().AxisUnitCode[0], 2) << c.unit.toStdString();
        EXPECT_EQ(AxisSetup().SetupScale[0], 9) << c.scale.toStdString();
    }
}

TEST_F(OfflineDefaults, AxisCountIsTakenToTheNearestWholeNumber)
{
    // A half goes to the even neighbour, so 2.5 becomes 2, while 1.6 goes up to 2.
    write(AxisCountEntry(), "2.5");
    LoadOfflineDefaults();
    EXPECT_EQ(App().MaxAxisIndex, 2);
    write(AxisCountEntry(), "1.6");
    LoadOfflineDefaults();
    EXPECT_EQ(App().MaxAxisIndex, 2);
}
