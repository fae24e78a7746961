/*
 * Checks the offline chooser: which window each option leads to, what is asked first and what is
 * left in the shared run state. A test fills the profile or the set-up table, shows frmCommErr,
 * picks an OptSelect button and presses reply(0) to go on or reply(1) to exit. The program, set-up
 * and teach windows are replaced by openers that just note their name in opened. An answer has to
 * be given to messages before the click, because the box comes up and is answered within it. The
 * OfflinePrompt test checks the wording of the question without the chooser.
 */
#include "AppFixture.h"

#include "core/MDIForm1.h"
#include "core/OfflinePrompt.h"
#include "core/shell/WindowRegistry.h"
#include "core/frmCommErr.h"
#include "core/help/Help.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "program/model/ProgramState.h"
#include "setup/AxisSetup.h"
#include "setup/OfflineDefaults.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

class OfflineChooserTest : public AppTest {
protected:
    void TearDown() override
    {
        // The openers hold this fixture's address and the registry outlives it, so they are taken
        // out before the fixture goes.
        for (const char* name : {"frmProg", "frmOffSetup", "frmTeachByMouse"})
            RegisterWindow(name, {});
        HelpQuit();
        AppTest::TearDown();
    }

    // Records which windows of the later folders the chooser opens.
    void registerLaterWindows()
    {
        for (const char* name : {"frmProg", "frmOffSetup", "frmTeachByMouse"})
            RegisterWindow(name, [this, name]() -> QWidget* {
                // The name is noted before null is returned, so the tests can see which window was
                // asked for although none is made.
                opened << name;
                return nullptr;
            });
    }

    // axisCount is the highest axis index and not the number of axes: "2" is read back as
    // MaxAxisIndex 2 and shown as a 3-axis controller. The scales go to the axes in order from X,
    // and a unit is written for X alone.
    static void writeDefaults(const QString& axisCount, const QStringList& scales, const QString& unitOfX)
    {
        WriteProfileString(AxisCountEntry().section, AxisCountEntry().key, axisCount);
        for (int axis = 0; axis < scales.size(); ++axis)
            WriteProfileString(AxisScaleEntry(axis).section, AxisScaleEntry(axis).key, scales[axis]);
        WriteProfileString(AxisUnitEntry(0).section, AxisUnitEntry(0).key, unitOfX);
    }

    // The index is part of the object name, so index 2 finds OptSelect(2).
    static QRadioButton* option(frmCommErr* chooser, int index)
    {
        return chooser->findChild<QRadioButton*>(QString("OptSelect(%1)").arg(index));
    }
    static QPushButton* reply(frmCommErr* chooser, int index)
    {
        return chooser->findChild<QPushButton*>(QString("reply(%1)").arg(index));
    }

    QStringList opened;
};

} // namespace

TEST(OfflinePrompt, NamesAxisCountScalesAndUnit)
{
    // This test has no fixture, so it sets the values it reads itself. Index 0 gives "1-axis",
    // unit code 2 gives mm, and a scale of 1 makes a confirmation necessary.
    App().MaxAxisIndex = 0;
    AxisSetup().CntlrScale[0] = 1;
    AxisSetup().AxisUnitCode[0] = 2;
    EXPECT_TRUE(OfflineConfirmNeeded());
    EXPECT_EQ(OfflineConfirmText(OfflineWork::Programming),
              "System is configured as 1-axis controller with scale 1 steps/mm. "
              "Are you sure to use current settings for offline programming ?");

    App().MaxAxisIndex = 1;
    // The two scales of 1 lie beyond MaxAxisIndex 1 and do not count, so no confirmation is
    // needed. Unit code -1 takes the user's own text, here rev, and that one unit of X serves for
    // both axes.
    AxisSetup().CntlrScale = {2.54f, 1000, 1, 1};
    AxisSetup().AxisUnitCode[0] = -1;
    AxisSetup().AxisUserUnit[0] = "rev";
    EXPECT_FALSE(OfflineConfirmNeeded());
    EXPECT_EQ(OfflineConfirmText(OfflineWork::MouseTeach),
              "System is configured as 2-axis controller with scale 2.54,1000 steps/rev respectively. "
              "Are you sure to use current settings for offline mouse teach ?");
    EXPECT_EQ(OfflineConfirmTitle(OfflineWork::MouseTeach), "Offline Mouse Teach");
    // Code 4 has no unit text here, which leaves a bare "steps/" in the sentence.
    AxisSetup().AxisUnitCode[0] = 4;
    EXPECT_TRUE(OfflineConfirmText(OfflineWork::Programming).contains(" steps/ respectively."));
}

TEST_F(OfflineChooserTest, FirstLoadReadsTheDefaultsAndHidesTheControllerButtons)
{
    writeDefaults("2", {"1000", "1", "1"}, "0");
    // This flag makes the load read the defaults. The load sets it back to 0, so the second Show
    // further down keeps axis index 2 and scale 1000 although the profile then holds 0 and 5.
    App().StartupInProgress = -1;

    frmCommErr* chooser = frmCommErr::Show();

    EXPECT_EQ(chooser->windowTitle(), "VXL Ver. 2.2 - Offline Message");
    EXPECT_EQ(App().ActiveFormName, "frmCommErr");
    EXPECT_TRUE(option(chooser, 0)->isChecked());
    EXPECT_EQ(App().StartupInProgress, 0);
    EXPECT_EQ(App().MaxAxisIndex, 2);
    EXPECT_EQ(AxisSetup().CntlrScale[0], 1000);
    for (int i : {1, 4, 6, 7, 8, 11})
        EXPECT_TRUE(MDIForm1::Get()->MyToolBarButtons(i)->isHidden()) << i;

    // A later load leaves the defaults alone.
    writeDefaults("0", {"5"}, "2");
    chooser->close();
    chooser = frmCommErr::Show();
    EXPECT_EQ(App().MaxAxisIndex, 2);
    EXPECT_EQ(AxisSetup().CntlrScale[0], 1000);
}

TEST_F(OfflineChooserTest, EnterOpensTheSerialSettings)
{
    frmCommErr* chooser = frmCommErr::Show();
    // No option is picked here: Enter acts on OptSelect(0), which is checked when the chooser
    // opens.
    QTest::keyClick(chooser, Qt::Key_Return);
    EXPECT_TRUE(shownWindow("frmSerial"));
    EXPECT_FALSE(shownWindow("frmCommErr"));
}

TEST_F(OfflineChooserTest, RefusedSettingsForOfflineProgrammingLeadToTheOfflineSetup)
{
    registerLaterWindows();
    writeDefaults("2", {"1000", "1", "1"}, "0");
    App().StartupInProgress = -1;
    frmCommErr* chooser = frmCommErr::Show();

    option(chooser, 2)->click();
    // Y and Z have scale 1, so the question comes up. Refusing it leads to frmOffSetup instead of
    // frmProg and leaves Offline at 0.
    messages.answer(MsgResult::No);
    reply(chooser, 0)->click();

    ASSERT_EQ(messages.shown().size(), 1);
    // Unit entry "0" reads as in, and the three scales are listed in axis order.
    EXPECT_EQ(messages.shown()[0].text,
              "System is configured as 3-axis controller with scale 1000,1,1 steps/in respectively. "
              "Are you sure to use current settings for offline programming ?");
    EXPECT_EQ(messages.shown()[0].title, "Offline Programming");
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(opened, QStringList{"frmOffSetup"});
    EXPECT_EQ(App().Offline, 0);
    EXPECT_FALSE(shownWindow("frmCommErr"));
}

TEST_F(OfflineChooserTest, AcceptedSettingsOpenTheProgramOffline)
{
    registerLaterWindows();
    // One axis: X keeps the unit of its entry.
    writeDefaults("0", {"1"}, "2");
    frmCommErr* chooser = frmCommErr::Show();
    // StartupInProgress is not set in this test, so the defaults are loaded by a direct call and
    // not left to Show.
    frmCommErr::Loaddefualt();
    option(chooser, 2)->click();
    messages.answer(MsgResult::Yes);
    reply(chooser, 0)->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              "System is configured as 1-axis controller with scale 1 steps/mm. "
              "Are you sure to use current settings for offline programming ?");
    EXPECT_EQ(opened, QStringList{"frmProg"});
    EXPECT_EQ(App().Offline, -1);
}

TEST_F(OfflineChooserTest, DoubleClickWithScalesSetUpAsksNothing)
{
    registerLaterWindows();
    App().MaxAxisIndex = 1;
    // Neither of the two axes in use has scale 1, so no question is due.
    AxisSetup().CntlrScale = {1000, 2000, 1, 1};
    frmCommErr* chooser = frmCommErr::Show();
    // The double click both picks the option and accepts it; reply(0) is not needed.
    QTest::mouseDClick(option(chooser, 2), Qt::LeftButton);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(opened, QStringList{"frmProg"});
    EXPECT_EQ(App().Offline, -1);
}

TEST_F(OfflineChooserTest, OfflineMouseTeachWarnsBeforeTheTeachWindow)
{
    registerLaterWindows();
    App().MaxAxisIndex = 0;
    // Scale 500 needs no confirmation, so the one message shown is the warning about the 0.0
    // reference.
    AxisSetup().CntlrScale[0] = 500;
    frmCommErr* chooser = frmCommErr::Show();
    option(chooser, 3)->click();
    reply(chooser, 0)->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              "All data recorded on each axis in offline teach mode use 0.0 position as reference. "
              "Be sure to home the system before replaying recorded data when controller is online !!!");
    EXPECT_EQ(messages.shown()[0].title, "Offline Mouse Teach Message");
    EXPECT_EQ(opened, QStringList{"frmTeachByMouse"});
    // The teach window becomes the active form and the tool goes offline even though the opener
    // returned no window.
    EXPECT_EQ(App().ActiveFormName, "frmTeachByMouse");
    EXPECT_EQ(App().Offline, -1);
}

TEST_F(OfflineChooserTest, ExitAnsweredNoClosesTheChooserAndKeepsTheToolRunning)
{
    // Both modes start set, so the zeros checked below prove that the chooser cleared them.
    Prog().ModifyMode = -1;
    Prog().InsertMode = -1;
    frmCommErr* chooser = frmCommErr::Show();
    messages.answer(MsgResult::No);
    reply(chooser, 1)->click();
    EXPECT_EQ(messages.texts(), QStringList{"Are you sure to exit Kestrane VXL ?"});
    EXPECT_EQ(messages.shown()[0].title, "");
    EXPECT_EQ(programEnds, 0);
    // No keeps the program running but still closes the chooser, so it has to be shown again
    // before Yes can be tried.
    EXPECT_FALSE(shownWindow("frmCommErr"));
    EXPECT_EQ(App().FormHandover, -1);
    EXPECT_EQ(Prog().ModifyMode, 0);
    EXPECT_EQ(Prog().InsertMode, 0);

    chooser = frmCommErr::Show();
    messages.answer(MsgResult::Yes);
    reply(chooser, 1)->click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(OfflineChooserTest, HelpLeavesTheChooserOpen)
{
    frmCommErr* chooser = frmCommErr::Show();
    chooser->findChild<QPushButton*>("btnhelp(2)")->click();
    // Help is the one button tried here that does not close the chooser.
    EXPECT_TRUE(OpenHelpViewer());
    EXPECT_TRUE(shownWindow("frmCommErr"));
}
