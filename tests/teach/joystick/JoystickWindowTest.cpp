// The teach-by-joystick window on the simulator: its load, the start and
// stop of the joystick program, the poll's fetch, the speed rows, the teach
// buttons, the grid's joystick insert and the close.
#include "teach/fixture/TeachFixture.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "support/LayoutCheck.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByJoyStick.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

// Each test opens the window itself, after any change to the scales or the teach state that the
// load should see. The poll timer is stopped after each enable, and the tests call myTimer_Timer()
// by hand, so the bytes of one tick can be compared exactly.
class JoystickWindowTest : public TeachTest {
protected:
    void SetUp() override
    {
        TeachTest::SetUp();
        goOnline();
        // X and Y get different scales so that a mixed-up axis shows in the numbers: 800 counts
        // are 0.8 on X but 2 on Y.
        scales(1000, 400);
        App().JoystickRevX = 1;
        App().JoystickRevY = 1;
        AxisSetup().AxisUnitFactor = {1, 1, 1, 1};
        Teach().TeachSpeed = 5;
        Teach().TeachAccel = 50;
        Teach().TeachDecel = 50;
    }
    static void scales(float x, float y)
    {
        AxisSetup().SetupScale = {x, y, 1000, 1000};
        AxisSetup().CntlrScale = {x, y, 1000, 1000};
    }
    frmTeachByJoyStick* openJoystick()
    {
        OpenWindow("frmTeachByJoyStick");
        QApplication::processEvents();
        // Takes the load's own queries out of the buffer, so the next expectation starts from
        // nothing.
        expectSent("EO 0\r\n\r\nRP\r\nVS 0\r\nVA 0\r\nVD 0\r\n");
        return frmTeachByJoyStick::Loaded();
    }
    static frmTeachByJoyStick* window() { return frmTeachByJoyStick::Loaded(); }
    static void stopPoll() { window()->findChild<QTimer*>("myTimer")->stop(); }
    static void enable()
    {
        // click() runs the start before it returns. The poll is stopped right after, or its "I="
        // queries would mix with the bytes the test expects.
        FindWidget<QRadioButton>("Option1(0)")->click();
        stopPoll();
    }
    // What a download sends: the stop commands, DL, the program line by line and the closing
    // bytes. Tests put it in front of the start's bytes when a download is due and leave it out
    // when the program should already be on the controller.
    static std::string programBytes()
    {
        std::string bytes = "ST\r\nHX\r\nEO 0\r\nDL\r\n";
        for (const QString& line : JoystickProgramLines(true))
            bytes += line.toStdString() + "\r\n";
        return bytes + "\x04\x1a\r\n";
    }
};

TEST_F(JoystickWindowTest, LoadsWithItsRowsAndSendsItsStart)
{
    // Opened directly rather than through openJoystick(), so the title is checked before the bytes
    // of the load are consumed.
    OpenWindow("frmTeachByJoyStick");
    QApplication::processEvents();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->windowTitle(), "Teach By Using Joy Stick");
    expectSent("EO 0\r\n\r\nRP\r\nVS 0\r\nVA 0\r\nVD 0\r\n");
    EXPECT_EQ(text("recPT"), "Number of data recorded: 0");
    EXPECT_EQ(text("replayPT"), "Replay mode disabled.");
    EXPECT_EQ(box("txtTeach(0)")->text(), "5");
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(1)")->isChecked());
    EXPECT_FALSE(FindWidget<QPushButton>("cmdReplay(2)")->isEnabled());
    EXPECT_EQ(LayoutProblems(window()).join('\n').toStdString(), "");
}

TEST_F(JoystickWindowTest, EnableDownloadsOnceAndSendsTheRows)
{
    openJoystick();
    enable();
    // The rows go out at 400, the Y scale and the smaller of the two: speed 5 × 400 = 2000, and
    // acceleration and deceleration 50 × 400 = 20000. MYSF carries the speed unscaled.
    expectSent(programBytes()
               + "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\n"
               "VS2000\r\nMYSF=5\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n");
    FindWidget<QRadioButton>("Option1(1)")->click();
    expectSent("ST\r\nHX\r\n");
    click("cmdReplay(0)");
    expectSent("");
    window()->findChild<QAction*>("btnRevX")->trigger();
    enable();
    // No program bytes this time. The direction signs are sent with every start and not as part of
    // the download, so reversing X needs no new one.
    expectSent("REVX=-1\r\nREVY=1\r\nXQ #MAIN\r\n"
               "VS2000\r\nMYSF=5\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n");
}

TEST_F(JoystickWindowTest, ARefusedStartDownloadsAgainNextTime)
{
    openJoystick();
    // The "?" refuses one start only: the second enable below gets through to its last row.
    sim().script("XQ #MAIN", {{"?"}});
    enable();
    EXPECT_EQ(messages.texts().last(), "Controller is not responding !!! Please re-enable joystick again.");
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(0)")->isChecked());
    // The speed rows are missing because the start ends at the refusal, while the Enable option
    // stays checked until the test clicks Disable.
    expectSent(programBytes() + "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\n");
    FindWidget<QRadioButton>("Option1(1)")->click();
    click("cmdReplay(0)");
    expectSent("ST\r\nHX\r\n");
    enable();
    // rfind() with position 0 matches only at the very beginning, so this asks whether the bytes
    // start with a download. After a refused start the program does not count as loaded.
    EXPECT_EQ(sentThrough("DC _VD,_VD\r\n").rfind(programBytes(), 0), 0u);
}

TEST_F(JoystickWindowTest, APollTickFetchesTheStoredPoints)
{
    openJoystick();
    enable();
    expectSent(programBytes() + "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\nVS2000\r\nMYSF=5\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n");
    // The tick first asks for the number of stored points. The answer 3, against none held so far,
    // makes it fetch X and Y of points 0 to 2.
    sim().script("I=", {{" 3.0000\r\n:"}});
    const char* const replies[6][2] = {{"JSX[0]=", " 1000.0000\r\n:"}, {"JSY[0]=", " 400.0000\r\n:"},
                                       {"JSX[1]=", " 2000.0000\r\n:"}, {"JSY[1]=", " -800.0000\r\n:"},
                                       {"JSX[2]=", " -500.0000\r\n:"}, {"JSY[2]=", " 0.0000\r\n:"}};
    for (const auto& reply : replies)
        sim().script(reply[0], {{reply[1]}});
    sim().script("FLAG=", {{" 1.0000\r\n:"}});
    window()->myTimer_Timer();
    expectSent("I=\r\nJSX[0]=\r\nJSY[0]=\r\nJSX[1]=\r\nJSY[1]=\r\nJSX[2]=\r\nJSY[2]=\r\nFLAG=_HX1\r\nFLAG=\r\n");
    EXPECT_EQ(text("recPT"), "Number of data recorded: 3");
    ASSERT_EQ(Teach().TeachStepCount, 3);
    // Counts are divided by the axis scale: 2000 / 1000 = 2 on X and -800 / 400 = -2 on Y. The
    // speed does not come from the controller; each fetched step gets the 5 set in the window.
    EXPECT_FLOAT_EQ(Teach().TeachSteps[1].Pos[0], 2);
    EXPECT_FLOAT_EQ(Teach().TeachSteps[1].Pos[1], -2);
    EXPECT_FLOAT_EQ(Teach().TeachSteps[2].Speed, 5);

    // The count is unchanged, so no point is fetched again. A FLAG of 0 means the jog has ended,
    // and the tick then switches the window to Disable by itself.
    sim().script("I=", {{" 3.0000\r\n:"}});
    sim().script("FLAG=", {{" 0.0000\r\n:"}});
    window()->myTimer_Timer();
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(1)")->isChecked());
    expectSent("I=\r\nFLAG=_HX1\r\nFLAG=\r\nST\r\nHX\r\nST\r\nHX\r\n");
    EXPECT_EQ(text("replayPT"), "Replay step index: 0");
}

TEST_F(JoystickWindowTest, TheSimulatedProgramRecordsPointsUntilItsJogEnds)
{
    openJoystick();
    enable();
    expectSent(programBytes() + "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\nVS2000\r\nMYSF=5\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n");
    // Positions in counts, which the poll turns into 1500 / 1000 = 1.5 and 800 / 400 = 2 for the
    // first point, and -250 / 1000 = -0.25 for the second.
    const std::pair<double, double> points[] = {{1500, 800}, {-250, 0}};
    for (const auto& [x, y] : points) {
        // The position must be in place before storeJoystickPoint(), which records where the axes
        // stand at that moment.
        sim().change([x, y](vxlsim::ControllerState& s) {
            s.numbers["_RPX"] = x;
            s.numbers["_RPY"] = y;
        });
        sim().storeJoystickPoint();
    }
    window()->myTimer_Timer();
    expectSent("I=\r\nJSX[0]=\r\nJSY[0]=\r\nJSX[1]=\r\nJSY[1]=\r\nFLAG=_HX1\r\nFLAG=\r\n");
    ASSERT_EQ(Teach().TeachStepCount, 2);
    EXPECT_FLOAT_EQ(Teach().TeachSteps[0].Pos[0], 1.5);
    EXPECT_FLOAT_EQ(Teach().TeachSteps[0].Pos[1], 2);
    EXPECT_FLOAT_EQ(Teach().TeachSteps[1].Pos[0], -0.25);
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(0)")->isChecked());

    // Erasing lowers the count on the controller too. The next tick therefore reads 1, agrees with
    // the table and does not bring the erased point back.
    click("btnData(1)");
    window()->myTimer_Timer();
    EXPECT_EQ(text("recPT"), "Number of data recorded: 1");
    // Ended after the tick above, so that tick still found the jog running. Only the next one sees
    // the end and stops.
    sim().endJoystickJog();
    expectSent("I=I-1\r\nI=\r\nFLAG=_HX1\r\nFLAG=\r\n");
    window()->myTimer_Timer();
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(1)")->isChecked());
    expectSent("I=\r\nFLAG=_HX1\r\nFLAG=\r\nST\r\nHX\r\nST\r\nHX\r\n");
}

TEST_F(JoystickWindowTest, TheSpeedBoxTakesAWholeNumberAtEnter)
{
    Teach().TeachSpeed = 0;
    openJoystick();
    enable();
    expectSent(programBytes() + "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\nVS0\r\nMYSF=0\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n");
    QLineEdit* speed = box("txtTeach(0)");
    EXPECT_EQ(speed->text(), "0");
    QTest::keyClick(speed, Qt::Key_5);
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_EQ(speed->text(), "5");
    // At Enter the new speed goes out as 5 × 400 = 2000, with MYSF, and then as 5 × 1000 = 5000.
    expectSent("VS0\r\nVS2000\r\nMYSF=5\r\nVS5000\r\n");
    // One above the limit of 50. The box falls back to the last accepted value, and the 51 is not
    // kept.
    speed->setText("51");
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_EQ(messages.texts().last(), "Speed out of range [0-50] !!!");
    EXPECT_EQ(speed->text(), "5");
}

TEST_F(JoystickWindowTest, EraseLastTakesOffTheLastStepByItsKind)
{
    openJoystick();
    enable();
    expectSent(programBytes() + "REVX=1\r\nREVY=1\r\nXQ #MAIN\r\nVS2000\r\nMYSF=5\r\nVA20000\r\nAC _VA,_VA\r\nVD20000\r\nDC _VD,_VD\r\n");
    click("btnData(1)");
    EXPECT_EQ(messages.texts().last(), "No data recorded !!!");
    TeachState& teach = Teach();
    teach.TeachSteps[0] = TeachStep();
    teach.TeachSteps[1] = TeachStep();
    // The wait time makes this step a wait instead of a point. Such steps have a count of their
    // own, and the controller knows nothing of them.
    teach.TeachSteps[1].WaitTime = 100;
    teach.TeachStepCount = 2;
    teach.JoystickWaitCount = 1;
    click("btnData(1)");
    EXPECT_EQ(teach.JoystickWaitCount, 0);
    click("btnData(1)");
    EXPECT_EQ(teach.TeachStepCount, 0);
    // Covers all three clicks: the empty table and the erased wait send nothing, and only the
    // erased point lowers the controller's count.
    expectSent("I=I-1\r\n");
}

TEST_F(JoystickWindowTest, ASaveLeftUndoneKeepsTheSteps)
{
    openJoystick();
    TeachState& teach = Teach();
    teach.TeachStepCount = 2;
    teach.TeachDataSaved = 0;
    // Yes asks for the save, but the test supplies no file name, so the save does not happen. The
    // steps must survive, and the window must go back to Disable instead of starting.
    messages.answer(MsgResult::Yes);
    FindWidget<QRadioButton>("Option1(0)")->click();
    EXPECT_EQ(messages.texts().last(), "Recorded data are not saved !!! Save data ?");
    EXPECT_EQ(teach.TeachStepCount, 2);
    EXPECT_TRUE(FindWidget<QRadioButton>("Option1(1)")->isChecked());

    messages.answer(MsgResult::Yes);
    window()->findChild<QAction*>("btnBack")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window());
    EXPECT_EQ(App().FormHandover, 0);
    // Neither the abandoned start nor the abandoned close may have reached the controller.
    expectSent("");

    // -1 marks the data as saved, so the close goes through without a question and sends its stop
    // commands.
    teach.TeachDataSaved = -1;
    window()->findChild<QAction*>("btnBack")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window());
    expectSent("ST\r\nHX\r\nAB\r\n");
}

TEST_F(JoystickWindowTest, TheGridInsertsAPointAtTheJoystickPosition)
{
    // Set before the window opens. The Y scale of 500 turns the scripted -750 into -1.5.
    scales(1000, 500);
    openJoystick();
    TeachState& teach = Teach();
    for (int i = 0; i < 3; ++i) {
        teach.TeachSteps[i] = TeachStep();
        teach.TeachSteps[i].Pos = {float(i), 0, 0, 0};
        // Differs from the TeachSpeed of 5, so the 7 found in the inserted row shows that its
        // speed comes from the table's steps.
        teach.TeachSteps[i].Speed = 7;
    }
    teach.TeachStepCount = 3;
    window()->findChild<QAction*>("btnPos")->trigger();
    auto* grid = FindWidget<QTableWidget>("gridModify");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->columnCount(), 9);
    // Data #1 stands in row 2, so row 3 is data #2, and the new row takes its place there.
    grid->setCurrentCell(3, 1);
    sim().script("RPX", {{" 2500\r\n:"}});
    sim().script("RPY", {{" -750\r\n:"}});
    // Answers are used in order: Yes enables the joystick, and Ok then takes the position it was
    // moved to.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::Ok);
    window()->findChild<QAction*>("btnInsert")->trigger();
    EXPECT_EQ(messages.texts().first(), "Do you want to enable the joystick to insert teach data before data #2 ?");
    const std::string bytes = sentThrough("RPX\r\nRPY\r\n");
    EXPECT_EQ(bytes.rfind(programBytes(), 0), 0u);
    // The insert runs #JOYS instead of #MAIN, stops it and only then asks for the position.
    EXPECT_EQ(bytes.substr(programBytes().size()), "XQ #JOYS\r\nST\r\nHX\r\nRPX\r\nRPY\r\n");
    EXPECT_EQ(grid->item(3, 1)->text(), "2.5");
    EXPECT_EQ(grid->item(3, 2)->text(), "-1.5");
    EXPECT_EQ(grid->item(3, 3)->text(), "7");

    messages.answer(MsgResult::Yes);
    // Cancel at the second box still stops the joystick but leaves out the position queries and
    // the new row. The program is not downloaded again, since the first insert put it there.
    messages.answer(MsgResult::Cancel);
    window()->findChild<QAction*>("btnInsert")->trigger();
    expectSent("XQ #JOYS\r\nST\r\nHX\r\n");
    // Four data rows and three others, as after the first insert.
    EXPECT_EQ(grid->rowCount(), 7);

    // Done writes the grid back to the teach table, which then counts as unsaved.
    click("btnDone");
    EXPECT_EQ(text("recPT"), "Number of data recorded: 4");
    EXPECT_EQ(teach.TeachDataSaved, 0);
    EXPECT_FALSE(grid->isVisible());
}

TEST_F(JoystickWindowTest, TheToolbarOpensItAndRunsItsFiles)
{
    EXPECT_TRUE(IsWindowRegistered("frmTeachByJoyStick"));
    openJoystick();
    TeachState& teach = Teach();
    teach.TeachSteps[0] = TeachStep();
    teach.TeachSteps[0].Pos = {1, 2, 0, 0};
    teach.TeachSteps[0].Speed = 3;
    teach.TeachStepCount = 1;
    const QString path = dir.filePath("joy.dat");
    // The file name the save will be given; it is set again before the load.
    files.names = {path};
    RunWindowAction("frmTeachByJoyStick", "btnSave_Click");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(teach.TeachDataSaved, -1);
    // Emptied so that the step found after the load can only have come from the file.
    teach.TeachStepCount = 0;
    files.names = {path};
    RunWindowAction("frmTeachByJoyStick", "btnLoad_Click");
    EXPECT_EQ(teach.TeachStepCount, 1);
    EXPECT_EQ(text("recPT"), "Number of data recorded: 1");
    EXPECT_TRUE(FindWidget<QPushButton>("cmdReplay(0)")->isEnabled());
}

} // namespace
