// The step dialogs and the data buttons: what each writes into the table,
// and the full table that every writer refuses.
#include "teach/fixture/TeachFixture.h"

#include "support/FindWidget.h"
#include "support/LayoutCheck.h"
#include "teach/TeachState.h"
#include "core/state/AppState.h"
#include "teach/windows/frmTeachByMouse.h"
#include "teach/windows/frmTeachOutput.h"
#include "teach/windows/frmWait.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Every case here starts with the mouse window open, limits of 5 and -5 on both axes and speed
// rows of 5, 50 and 50, so a recorded motion step is known to carry speed 5.
class TeachDialogsTest : public TeachTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because it sets the two axes and the file chooser the
        // window is opened with. A failed ASSERT in SetUp keeps the test body from running, so no
        // test works on a window that did not open.
        TeachTest::SetUp();
        ASSERT_TRUE(openTeach());
        limits(0, "5", "-5");
        limits(1, "5", "-5");
        speeds(5, 50, 50);
        click("applyScale");
    }
    // Gives a reference into the live table, so a test can plant leftovers in a step before a
    // dialog writes it, and read the result afterwards.
    static TeachStep& entry(int index) { return Teach().TeachSteps[index]; }
    static void choose(const QString& list, int row) { FindWidget<QComboBox>(list)->setCurrentIndex(row); }
};

TEST_F(TeachDialogsTest, RecordWritesAMotionStepOverAnOldOutputStep)
{
    // Step 0 holds a stale output while the table still counts no steps. Recording has to
    // overwrite the whole entry: position 1.5 and speed 5 come in, and Output 7 must drop to 0.
    entry(0).Output = 7;
    type("AxisPos(0)", "1.5");
    click("btnData(0)");
    EXPECT_EQ(Teach().TeachStepCount, 1);
    EXPECT_EQ(text("recPT"), "1");
    EXPECT_FLOAT_EQ(entry(0).Pos[0], 1.5f);
    EXPECT_FLOAT_EQ(entry(0).Speed, 5);
    EXPECT_EQ(entry(0).Output, 0);
    // The second data button takes the last step back, from 1 to 0. Pressed again on the empty
    // table it only gives the message.
    click("btnData(1)");
    EXPECT_EQ(text("recPT"), "0");
    click("btnData(1)");
    EXPECT_EQ(messages.texts().last(), "No data recorded !!!");
}

TEST_F(TeachDialogsTest, TheArcDialogMakesTheArcPending)
{
    click("cmdTeach(3)");
    type("Text1(5)", "5");
    type("Text1(0)", "90");
    type("Text1(1)", "180");
    // The direction option carries the sign: the typed sweep of 180 is stored as -180.
    FindWidget<QRadioButton>("dirOpt(1)")->click();
    click("btnGo");
    EXPECT_EQ(Teach().ArcPending, -1);
    EXPECT_FLOAT_EQ(Teach().PendingArcRadius, 5);
    EXPECT_FLOAT_EQ(Teach().PendingArcStart, 90);
    EXPECT_FLOAT_EQ(Teach().PendingArcSweep, -180);
    // The arc waits outside the table until a step is recorded. Only then does its sweep land in
    // step 0 and make that step an arc.
    click("btnData(0)");
    EXPECT_FLOAT_EQ(entry(0).ArcSweep, -180);
    EXPECT_EQ(KindOfStep(entry(0), 1), StepKind::Arc);
}

TEST_F(TeachDialogsTest, TheArcDialogRefusesSpeedsBeyondTheRows)
{
    click("cmdTeach(3)");
    // 51 is the first whole number past the upper bound of 50. The refusal must leave no arc
    // pending and keep the dialog open.
    type("Text1(2)", "51");
    click("btnGo");
    EXPECT_EQ(messages.texts().last(), "Speed out of range [0-50] !!!");
    EXPECT_EQ(messages.shown().last().title, "Teach Motion Circular Move Message");
    EXPECT_EQ(Teach().ArcPending, 0);
    EXPECT_TRUE(FindWidget("frmTeachCir"));
}

TEST_F(TeachDialogsTest, WaitDialogWritesInputAndTimeWaits)
{
    click("cmdTeach(4)");
    // OK on the untouched dialog writes a wait for an input, stored as -1.
    click("cmdBtn(0)");
    EXPECT_EQ(entry(0).WaitInput, -1);
    EXPECT_EQ(Teach().TeachStepCount, 1);
    EXPECT_EQ(text("recPT"), "1");

    click("cmdTeach(4)");
    FindWidget<QRadioButton>("optWait(1)")->click();
    type("txtTime", "250");
    click("cmdBtn(0)");
    EXPECT_EQ(entry(1).WaitTime, 250);
    EXPECT_EQ(entry(1).WaitInput, 0);

    click("cmdTeach(4)");
    FindWidget<QRadioButton>("optWait(1)")->click();
    // Zero lies just under the allowed 1 to 32767, so no third step may be added.
    type("txtTime", "0");
    click("cmdBtn(0)");
    EXPECT_EQ(messages.texts().last(), "Wait time out of range [1-32767] ms !!!");
    EXPECT_EQ(Teach().TeachStepCount, 2);
}

TEST_F(TeachDialogsTest, ARecordBetweenWaitAndOkStillGivesATimeWait)
{
    // The stale input wait sits in step 1, the entry that the wait will land in once the record
    // has taken step 0. If it survived the write, the step would not count as a plain time wait.
    entry(1).WaitInput = 4;
    click("cmdTeach(4)");
    // The record is made with the wait dialog still open, so the dialog must find its entry when
    // OK is pressed, not when it opens. Speed 0 in step 1 shows that the motion's speed 5 stayed
    // in step 0.
    click("btnData(0)");
    FindWidget<QRadioButton>("optWait(1)")->click();
    type("txtTime", "300");
    click("cmdBtn(0)");
    EXPECT_EQ(KindOfStep(entry(1), 1), StepKind::TimeWait);
    EXPECT_EQ(entry(1).WaitTime, 300);
    EXPECT_FLOAT_EQ(entry(1).Speed, 0);
}

TEST_F(TeachDialogsTest, OutputDialogWritesChannelsAndBytes)
{
    // Each case pairs what is pressed in a newly opened dialog with the one number the step must
    // hold. The lambdas capture nothing, which works because the fixture helpers they call are
    // static.
    struct Case {
        const char* name;
        std::function<void()> choose;
        int16_t output;
    };
    const Case cases[] = {
        {"untouched", [] {}, 1},
        {"single #3 off",
         [] {
             // List rows count from 0, so row 2 is channel 3, and the second bit option turns the
             // number negative: -3.
             click("btnOpt(0)");
             choose("inList", 2);
             FindWidget<QRadioButton>("bitOpt(1)")->click();
         },
         -3},
        {"multiple 17",
         [] {
             // A whole byte is stored as 1000 plus its value, so 17 becomes 1017 and cannot be
             // mistaken for channel 17.
             click("btnOpt(1)");
             type("portVal", "17");
         },
         1017},
    };
    int index = 0;
    for (const Case& c : cases) {
        click("btnOutput");
        // The mouse window is locked while the output dialog is open and must be free again after
        // OK, or the next round could not press btnOutput.
        EXPECT_FALSE(teach()->isEnabled()) << c.name;
        c.choose();
        click("cmdBtn(0)");
        EXPECT_EQ(entry(index).Output, c.output) << c.name;
        EXPECT_TRUE(teach()->isEnabled()) << c.name;
        ++index;
    }
    EXPECT_EQ(text("recPT"), "3");

    click("btnOutput");
    click("btnOpt(1)");
    // 3 and 30 are in range, and only the last key takes the value past 255. The message comes
    // without OK being pressed, and the box falls back to 0.
    type("portVal", "300");
    EXPECT_EQ(messages.texts().last(), "Please specify value within a byte number range (0~255) !!!");
    EXPECT_EQ(box("portVal")->text(), "0");
}

TEST_F(TeachDialogsTest, TheJoystickWindowsDialogsRaiseItsCounts)
{
    // Any window stands in for the joystick window here.
    QWidget joystick;
    frmWait::ShowForJoystick(&joystick);
    EXPECT_EQ(App().ActiveFormName, "frmWaitJS");
    ASSERT_TRUE(FindWidget("frmWaitJS"));
    click("cmdBtn(0)");
    EXPECT_EQ(Teach().JoystickWaitCount, 1);
    EXPECT_EQ(entry(0).WaitInput, -1);

    // Disabled by hand beforehand, so the later check passes only if OK has enabled the owner
    // window again.
    joystick.setEnabled(false);
    frmTeachOutput::ShowFor(&joystick, true);
    click("cmdBtn(0)");
    EXPECT_EQ(Teach().JoystickOutputCount, 1);
    EXPECT_EQ(entry(1).Output, 1);
    EXPECT_TRUE(joystick.isEnabled());
    // Both dialogs append to the same table as the mouse window does, next to raising their own
    // joystick counts.
    EXPECT_EQ(Teach().TeachStepCount, 2);
}

TEST_F(TeachDialogsTest, TheWindowWithItsPanelsAndTheDialogsKeepTheLayoutRule)
{
    limits(0, "1000000", "-1000000");
    limits(1, "2", "-2");
    teach()->btnPosLmt_Click();
    teach()->btnMotPara_Click();
    teach()->btnPlayback_Click();
    EXPECT_EQ(LayoutProblems(teach()).join('\n').toStdString(), "");
    click("cmdTeach(3)");
    click("cmdTeach(4)");
    // The output dialog has to be opened last: it disables the mouse window, and click refuses a
    // disabled button.
    click("btnOutput");
    for (const char* name : {"frmTeachCir", "frmWait", "frmTeachOutput"}) {
        QWidget* dialog = FindWidget(name);
        ASSERT_TRUE(dialog) << name;
        EXPECT_EQ(LayoutProblems(dialog).join('\n').toStdString(), "") << name;
    }
    // Choosing the byte output changes what the dialog offers, so its layout is checked a second
    // time.
    click("btnOpt(1)");
    EXPECT_EQ(LayoutProblems(FindWidget("frmTeachOutput")).join('\n').toStdString(), "");
}

TEST_F(TeachDialogsTest, AFullTableTakesNoMoreSteps)
{
    // Only the count is raised, since the refusal depends on it and not on what the steps hold.
    Teach().TeachStepCount = 257;
    const char* writers[3] = {"btnData(0)", "cmdTeach(4)", "btnOutput"};
    for (const char* writer : writers) {
        // Cleared for each writer, so the comparison proves exactly one message apiece. The wait
        // and output buttons must refuse before their dialogs appear.
        messages.clear();
        click(writer);
        EXPECT_EQ(messages.texts(), QStringList{"Teach data table is full (257 steps) !!!"}) << writer;
        EXPECT_EQ(Teach().TeachStepCount, 257) << writer;
    }
    EXPECT_FALSE(FindWidget("frmWait"));
    EXPECT_FALSE(FindWidget("frmTeachOutput"));
}

} // namespace
