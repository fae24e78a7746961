// The teach data file: its bytes, what the reader takes and refuses, and the
// limits texts of both windows; the module file beside it.
#include "program/texteditor/CodeFiles.h"
#include "teach/TeachDataFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the teach data file against literal bytes: the writer must produce the text and the
// reader must take the same text, so a mistake made alike in both would still show. The header
// decides how many values make a step, thirteen with outputs or twelve in the older form. Reading
// gives an ok flag along with the limits, the steps and a count of waits, and the flag has to be
// checked first. The last two tests use real files, for a save that fails and for the module file.
std::vector<TeachStep> savedSteps()
{
    TeachStep linear;
    linear.Pos = {3.25f, -1, 0, 0};
    linear.Speed = 6;
    linear.Accel = 40;
    linear.Decel = 30;
    TeachStep output;
    output.Output = 1031;
    TeachStep wait;
    wait.WaitTime = 750;
    return {linear, output, wait};
}

// A step's values begin with four positions, speed, acceleration and deceleration; the eleventh is
// the input wait, the twelfth the time wait and the thirteenth the output. Unused values are
// written as 0.
const char* const SavedFile = "\"@Teach Mode Data File, include output\"\r\n\",20,-5,8,0,,,,\"\r\n"
                              "3.25,-1,0,0,6,40,30,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,1031\r\n"
                              "0,0,0,0,0,0,0,0,0,0,0,750,0\r\n";

TEST(TeachDataFile, WritesHeaderLimitsAndThirteenValuesAStep)
{
    const std::vector<TeachStep> steps = savedSteps();
    // The first four texts are one end of each axis and the last four the other. The file pairs
    // them by axis, so 20 and -5 stand side by side, and empty texts stay as empty items.
    const QString limits = MouseTeachLimits({"20", "8", "", "", "-5", "0", "", ""});
    EXPECT_EQ(limits, ",20,-5,8,0,,,,");
    EXPECT_EQ(TeachDataBytes(limits, steps.data(), int(steps.size())), QByteArray(SavedFile));
}

TEST(TeachDataFile, ReadsBackWhatItWrote)
{
    const TeachDataRead read = TeachDataOf(SavedFile);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.limits, ",20,-5,8,0,,,,");
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[0].Pos[0], 3.25f);
    EXPECT_EQ(read.steps[0].Decel, 30.0f);
    EXPECT_EQ(read.steps[1].Output, 1031);
    EXPECT_EQ(read.steps[2].WaitTime, 750);
    // Only the time wait is counted; the output step is not.
    EXPECT_EQ(read.joystickWaits, 1);
}

TEST(TeachDataFile, OldFilesHoldTwelveValuesAndNoOutputs)
{
    // This header does not mention outputs, so the 24 values make two steps of twelve and Output
    // stays 0. The second step begins with an empty item, which reads as 0.
    const TeachDataRead read =
        TeachDataOf("\"@Teach Mode Data File\"\r\n\",1,0\"\r\n1,2,0,0,5,50,50,0,0,0,0,0\r\n,.5,0,0,5,50,50,0,0,0,-3,0\r\n");
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.steps.size(), 2u);
    EXPECT_EQ(read.steps[0].Output, 0);
    EXPECT_EQ(read.steps[1].Pos[0], 0.0f);
    EXPECT_EQ(read.steps[1].Pos[1], 0.5f);
    EXPECT_EQ(read.steps[1].WaitInput, -3);
}

TEST(TeachDataFile, RefusesWhatIsNotAWholeDataFile)
{
    QByteArray tooMany = "\"@Teach Mode Data File, include output\"\r\n\"\"\r\n";
    for (int i = 0; i < 258; ++i)
        tooMany += "0,0,0,0,0,0,0,0,0,0,0,1,0\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The second case has twelve values under the header that promises thirteen: a step begun but
    // not finished makes the whole file refused, not just that step.
    const Case cases[] = {
        {"a module file", "\"@Teach Mode Program Code\"\r\n\"/tmp/a.mod\"\r\n\"LI 1,1\r\n\"\r\n"},
        {"a last step short of its thirteenth value",
         "\"@Teach Mode Data File, include output\"\r\n\"\"\r\n1,2,0,0,5,50,50,0,0,0,0,0\r\n"},
        {"a value that is no number",
         "\"@Teach Mode Data File, include output\"\r\n\"\"\r\n1,x,0,0,5,50,50,0,0,0,0,0,0\r\n"},
        {"258 steps", tooMany},
        {"nothing", ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(TeachDataOf(c.bytes).ok) << c.name;
    // A step line is 27 bytes, 13 digits, 12 commas and the line end, so this drops one step. The
    // 257 left are the most the reader takes.
    EXPECT_TRUE(TeachDataOf(tooMany.left(tooMany.size() - 27)).ok);
}

TEST(TeachDataFile, EmptyItemsReadAsZeroAndLineBreaksOnlySeparate)
{
    // The step is spread over two lines, 4 values and then 9, and still counts as one of thirteen.
    const TeachDataRead read =
        TeachDataOf("\"@Teach Mode Data File, include output\"\r\n\",,\"\r\n1,,0,0\r\n5,50,50,0,0,0,0,0,0\r\n");
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.steps.size(), 1u);
    EXPECT_EQ(read.steps[0].Pos[1], 0.0f);
    EXPECT_EQ(read.steps[0].Speed, 5.0f);
}

TEST(TeachDataFile, JoystickLimitsSpanEveryStepAndZero)
{
    std::vector<TeachStep> steps(2);
    steps[0].Pos = {2.5f, 0.25f, 0, 0};
    steps[1].Pos = {-1.5f, 3, 0, 0};
    // The upper end is the next whole number above the largest position, even from a whole one:
    // 2.5 gives 3 and 3 gives 4. The lower end goes down, -1.5 to -2.
    EXPECT_EQ(JoystickTeachLimits(steps.data(), 2), ",3,-2,4,0");
}

TEST(TeachDataFile, SaveBelowAFileFailsAndWritesNothing)
{
    // A path below a regular file, which no user, root included, can create.
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    {
        // The inner block closes the file, so "old" is on disk before the save is tried.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const std::vector<TeachStep> steps = savedSteps();
    EXPECT_FALSE(SaveTeachData(blocker + "/path.dat", ",1,0", steps.data(), 3));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST(ModuleFile, ReadsBackTheCodeItWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("path.mod");
    const QString code = "VS800\r\nLM XY\r\nLI 1000-_RPX,300-_RPY\r\nLE;BGS;AMS\r\n";
    ASSERT_TRUE(WriteModuleFile(path, code));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The path and the code each stand in quotes. The code's own last line end stays inside them,
    // just before the closing quote.
    EXPECT_EQ(file.readAll(), ("\"@Teach Mode Program Code\"\r\n\"" + path + "\"\r\n\"VS800\r\nLM XY\r\n"
                               "LI 1000-_RPX,300-_RPY\r\nLE;BGS;AMS\r\n\"\r\n")
                                  .toLatin1());
    const ModuleFileRead read = ReadModuleFile(path);
    EXPECT_EQ(read.result, ModuleFileRead::Result::Read);
    // The quotes are gone but the final line end is kept, so the code can be written again
    // unchanged.
    EXPECT_EQ(read.code, code);
}

} // namespace
