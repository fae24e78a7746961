// The file steps and the cycle count both teach windows share: the step
// table saved and read back, the failures reported with the table kept, and
// the cycles CON'T takes from its box.
#include "core/state/RunState.h"
#include "support/ScriptedMessages.h"
#include "teach/ReplayParts.h"
#include "teach/TeachFileSteps.h"
#include "teach/TeachState.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test starts from a reset run state whose teach table holds two steps and a limits text,
// with a fresh temporary directory for files and a collector for the messages shown. The save,
// load and cycle functions take no table and no message target as arguments: they work on the
// state Teach() returns, so a test judges them by reading that state and the collected texts
// afterwards.
class TeachFileStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRunState();
        ASSERT_TRUE(dir.isValid());
        TeachState& teach = Teach();
        teach.TeachLimits = ",5,-5,4,-4,0,0,0,0";
        teach.TeachSteps[0].Pos = {1.5f, -2, 0, 0};
        teach.TeachSteps[0].Speed = 3;
        teach.TeachSteps[1].Output = 1005;
        teach.TeachStepCount = 2;
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
};

TEST_F(TeachFileStepsTest, ATableSavedIsReadBackWhole)
{
    const QString path = dir.filePath("path.dat");
    ASSERT_TRUE(SaveTeachTable(path));
    // Empties the table in memory, so the values checked below can only have come from the file.
    ResetRunState();
    ASSERT_TRUE(LoadTeachTable(path));
    const TeachState& teach = Teach();
    EXPECT_EQ(teach.TeachLimits, ",5,-5,4,-4,0,0,0,0");
    EXPECT_EQ(teach.TeachStepCount, 2);
    EXPECT_FLOAT_EQ(teach.TeachSteps[0].Pos[0], 1.5f);
    EXPECT_FLOAT_EQ(teach.TeachSteps[0].Pos[1], -2);
    EXPECT_FLOAT_EQ(teach.TeachSteps[0].Speed, 3);
    EXPECT_EQ(teach.TeachSteps[1].Output, 1005);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(TeachFileStepsTest, FailuresAreReportedAndKeepTheTable)
{
    // The directory "missing" is never created, so opening the file for writing fails whichever
    // user runs the test.
    const QString unwritable = dir.filePath("missing/path.dat");
    EXPECT_FALSE(SaveTeachTable(unwritable));
    EXPECT_EQ(messages.texts(), QStringList{"Cannot write file " + unwritable + " !!!"});

    const QString garbage = dir.filePath("garbage.dat");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a teach file\r\n");
    file.close();
    EXPECT_FALSE(LoadTeachTable(garbage));
    EXPECT_EQ(messages.texts().last(), "Unreadable teach data file !!!");
    // Still the two steps of SetUp: a load may replace the table only once it has accepted the
    // file.
    EXPECT_EQ(Teach().TeachStepCount, 2);
    EXPECT_EQ(Teach().TeachLimits, ",5,-5,4,-4,0,0,0,0");
}

TEST_F(TeachFileStepsTest, CyclesAreTheTypedNumberRounded)
{
    struct Case {
        const char* text;
        int cycles;
        bool refused;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The refusal looks at the
    // number before rounding, so 0.4 passes and yields 0 cycles while a typed 0 is refused.
    for (const Case& c : {Case{"3", 3, false}, Case{"2.5", 2, false}, Case{"3.5", 4, false}, Case{"0.4", 0, false},
                          Case{"0", 0, true}, Case{"-2", 0, true}, Case{"", 0, true}}) {
        messages.clear();
        EXPECT_EQ(ReplayCycles(c.text), c.cycles) << c.text;
        EXPECT_EQ(messages.texts(),
                  c.refused ? QStringList{"Please specify number of cycles !!!"} : QStringList{})
            << c.text;
    }
}

} // namespace
