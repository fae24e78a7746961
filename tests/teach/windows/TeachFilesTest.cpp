// The mouse window's files: the teach data file saved and loaded, and the
// code saved as a module that the text file editor reads.
#include "teach/fixture/TeachFixture.h"

#include "program/texteditor/CodeFiles.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByMouse.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A file that cannot be opened gives a text of its own, so it never compares equal to an empty
// file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
}

// The window is not opened in SetUp, because one test must change the axis scales and another must
// go online before it opens.
class TeachFilesTest : public TeachTest {
protected:
    void openWithLimits()
    {
        ASSERT_TRUE(openTeach());
        limits(0, "20", "-5");
        limits(1, "8", "0");
    }
    // A motion, a byte output (1000 + 31) and a time wait. Each entry is reset first, so the
    // fields not set here are zero and the saved lines are fully known.
    static void threeSteps()
    {
        TeachState& teach = Teach();
        teach.TeachSteps[0] = TeachStep{};
        teach.TeachSteps[0].Pos = {3.25f, -1, 0, 0};
        teach.TeachSteps[0].Speed = 6;
        teach.TeachSteps[0].Accel = 40;
        teach.TeachSteps[0].Decel = 30;
        teach.TeachSteps[1] = TeachStep{};
        teach.TeachSteps[1].Output = 1031;
        teach.TeachSteps[2] = TeachStep{};
        teach.TeachSteps[2].WaitTime = 750;
        teach.TeachStepCount = 3;
    }
    static void module() { teach()->findChild<QAction*>("btnModule")->trigger(); }
};

TEST_F(TeachFilesTest, SavedDataLoadIntoAFreshWindowAndOpenPlayback)
{
    openWithLimits();
    threeSteps();
    const QString path = dir.filePath("path.dat");
    // The chooser hands out one name per request, so the name has to be queued before the button
    // is pressed.
    files.names << path;
    click("btnData(2)");
    // After the marker comes the limits line, maximum before minimum for each axis, with the two
    // unused axes left blank. Each step is a line of 13 numbers: the wait time stands twelfth and
    // the output last.
    EXPECT_EQ(contents(path), QByteArray("\"@Teach Mode Data File, include output\"\r\n\",20,-5,8,0,,,,\"\r\n"
                                         "3.25,-1,0,0,6,40,30,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,1031\r\n"
                                         "0,0,0,0,0,0,0,0,0,0,0,750,0\r\n"));
    EXPECT_EQ(teach()->windowTitle(), "Teach By Using Mouse (Offline) - " + path);

    teach()->close();
    settle();
    // The first axis's limits are wiped, so the values checked below must have come from the file.
    Teach().TeachMaxX = 0;
    Teach().TeachMinX = 0;
    ASSERT_TRUE(openTeach());
    // Opening the window starts with an empty table, so the three steps counted later are loaded
    // ones and not leftovers.
    EXPECT_EQ(Teach().TeachStepCount, 0);
    files.names << path;
    click("btnData(3)");
    EXPECT_EQ(text("recPT"), "3");
    EXPECT_EQ(Teach().TeachStepCount, 3);
    EXPECT_EQ(box("txtScale(0)")->text(), "20");
    // The minimum of an axis sits four boxes after its maximum: box 4 belongs to box 0, and box 5
    // to box 1.
    EXPECT_EQ(box("txtScale(4)")->text(), "-5");
    EXPECT_EQ(box("txtScale(5)")->text(), "0");
    EXPECT_EQ(Teach().TeachMaxY, 8);
    EXPECT_TRUE(FindWidget<QGroupBox>("Frame1")->isVisible());
    EXPECT_TRUE(FindWidget<QPushButton>("cmdReplay(0)")->isEnabled());
    // Loaded limits count as applied already, so there is nothing left to apply and playback is
    // ready at once.
    EXPECT_FALSE(FindWidget<QPushButton>("applyScale")->isEnabled());
    EXPECT_EQ(teach()->windowTitle(), "Teach By Using Mouse (Offline) - " + path);
}

TEST_F(TeachFilesTest, RefusedFilesChangeNothing)
{
    openWithLimits();
    threeSteps();
    QByteArray tooMany = "\"@Teach Mode Data File, include output\"\r\n\"\"\r\n";
    // 258 valid lines, one more than the 257 steps the table takes.
    for (int i = 0; i < 258; ++i)
        tooMany += "0,0,0,0,0,0,0,0,0,0,0,1,0\r\n";
    // In turn: a module file with the wrong marker, a step line of 12 numbers instead of 13, and
    // one step too many.
    const QByteArray refused[] = {
        "\"@Teach Mode Program Code\"\r\n\"x.mod\"\r\n\"LI 1,1\r\n\"\r\n",
        "\"@Teach Mode Data File, include output\"\r\n\",1,0\"\r\n1,2,0,0,5,50,50,0,0,0,0,0\r\n",
        tooMany,
    };
    int n = 0;
    for (const QByteArray& bytes : refused) {
        const QString path = dir.filePath(QString("bad%1.dat").arg(n++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before the window reads them.
        file.close();
        files.names << path;
        click("btnData(3)");
        EXPECT_EQ(messages.texts().last(), "Unreadable teach data file !!!");
        // A refused file must not be half applied: the steps, the limits and the apply button stay
        // as they were before loading.
        EXPECT_EQ(Teach().TeachStepCount, 3);
        EXPECT_EQ(Teach().TeachSteps[1].Output, 1031);
        EXPECT_EQ(box("txtScale(0)")->text(), "20");
        EXPECT_TRUE(FindWidget<QPushButton>("applyScale")->isEnabled());
    }
}

TEST_F(TeachFilesTest, AFailedSaveIsReportedAndKeepsTheCaption)
{
    openWithLimits();
    threeSteps();
    // An ordinary file stands where the path needs a folder, so opening the target for writing
    // must fail.
    const QString blocker = dir.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    files.names << blocker + "/path.dat";
    click("btnData(2)");
    EXPECT_EQ(messages.texts().last(), "Cannot write file " + blocker + "/path.dat !!!");
    EXPECT_EQ(teach()->windowTitle(), "Teach By Using Mouse (Offline)");
}

TEST_F(TeachFilesTest, TheModuleHoldsTheCodeTheEditorReadsBack)
{
    // Different scales per axis show which one each number uses: the targets are 2 * 500 = 1000
    // and 1.5 * 200 = 300, while speed and acceleration use 200, giving 4 * 200 = 800 and 40 * 200
    // = 8000. They are set before the window opens.
    AxisSetup().SetupScale = {500, 200, 1000, 1000};
    openWithLimits();
    module();
    EXPECT_EQ(messages.texts(), QStringList{"No motion segment !!!"});
    // With no motion step the save stops before a file name is even asked for.
    EXPECT_EQ(files.asked, 0);

    TeachState& teach = Teach();
    teach.TeachSteps[0] = TeachStep{};
    teach.TeachSteps[0].Pos = {2, 1.5f, 0, 0};
    teach.TeachSteps[0].Speed = 4;
    teach.TeachSteps[0].Accel = 40;
    teach.TeachSteps[0].Decel = 40;
    teach.TeachSteps[1] = TeachStep{};
    teach.TeachSteps[1].WaitTime = 250;
    teach.TeachStepCount = 2;
    const QString path = dir.filePath("path.mod");
    files.names << path << path;
    module();
    const QByteArray first = contents(path);
    // Saving again to the same path must replace the file and generate the same code, with nothing
    // carried over from the first run.
    module();
    EXPECT_EQ(contents(path), first);
    // Each move is the target less the position at run time, so the module can start from
    // anywhere.
    const QString code = "VS800\r\nVA8000\r\nVD8000\r\nLM XY\r\nLI 1000-_RPX,300-_RPY\r\nLE;BGS;AMS\r\nWT250\r\n";
    EXPECT_EQ(first, ("\"@Teach Mode Program Code\"\r\n\"" + path + "\"\r\n\"" + code + "\"\r\n").toLatin1());
    const ModuleFileRead read = ReadModuleFile(path);
    EXPECT_EQ(read.result, ModuleFileRead::Result::Read);
    EXPECT_EQ(read.code, code);
}

TEST_F(TeachFilesTest, SavingTheModuleLeavesTheRunningPositionAlone)
{
    goOnline();
    openWithLimits();
    TeachState& teach = Teach();
    teach.TeachSteps[0] = TeachStep{};
    teach.TeachSteps[0].Pos = {2, 1, 0, 0};
    teach.TeachSteps[0].Speed = 4;
    teach.TeachSteps[0].Accel = 40;
    teach.TeachSteps[0].Decel = 40;
    teach.TeachStepCount = 1;
    click("cmdTeach(5)");
    files.names << dir.filePath("path.mod");
    module();
    // None of the module's code is among the lines expected here: it goes to the file, not to the
    // controller.
    expectSent("EO 0\r\nHX;ST\r\nRP\r\nVS 0\r\nVA 0\r\nVD 0\r\n");
    click("cmdReplay(0)");
    // The move covers the full distance from 0, 2 * 1000 and 1 * 1000 counts. Had saving the
    // module advanced the running position, these distances would come out shorter.
    expectSentLines(std::vector<std::string>{"VS4000", "VA40000", "VD40000", "LM XY", "LI 2000,1000", "LE",
                                             "BGS"});
}

} // namespace
