// The offline wizard after an offline start: what its pages show and what
// they write to the offline defaults and the set-up table.
#include "SetupWindowFixture.h"

#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/OfflineDefaults.h"
#include "setup/dialogs/frmOffSetup1.h"
#include "support/FindWidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

QString entry(const ProfileEntry& e)
{
    return GetProfileString(e.section, e.key);
}

void store(const ProfileEntry& e, const QString& value)
{
    ASSERT_TRUE(WriteProfileString(e.section, e.key, value));
}

} // namespace

class OfflineSetup : public SetupWindowTest {
protected:
    void SetUp() override
    {
        SetupWindowTest::SetUp();
        // The profile file outlasts a test. Removing it makes each test a first run, without
        // entries left by the one before.
        QFile::remove(ProfileFilePath());
        App().StartedOffline = 1;
        // Both scale columns start at 1, which is the value the pages show at first and the one a
        // refused scale must leave in place.
        AxisSetup().SetupScale.fill(1);
        AxisSetup().CntlrScale.fill(1);
    }

    // The Setup button, then the axis-count button.
    void openConfigure(int axisButton)
    {
        // Goes the way a user does, through the toolbar and the axis-count page. The button's
        // number is again the highest axis index, so 0 sets up X alone and 1 sets up X and Y.
        QTest::mouseClick(frame->MyToolBarButtons(0), Qt::LeftButton);
        settle();
        QWidget* main = FindWidget("frmOffSetup");
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->windowTitle(), "Offline Setup - Main");
        clickIn("frmOffSetup", QStringLiteral("Axis(%1)").arg(axisButton));
        ASSERT_NE(frmOffSetup1::Loaded(), nullptr);
    }

    static QComboBox* list(const QString& name) { return FindWidget<QComboBox>(name); }
};

TEST_F(OfflineSetup, FirstRunShowsXOnlyAndWritesItsEntries)
{
    openConfigure(0);
    EXPECT_EQ(frmOffSetup1::Loaded()->windowTitle(), "Offline Setup - Configure");
    EXPECT_EQ(box("txtScale(0)")->text(), "1");
    EXPECT_EQ(list("scaleUnit(0)")->currentText(), "inch");
    EXPECT_EQ(box("txtUnit(0)")->text(), "");
    // No motor type has been chosen yet, so the list shows no entry instead of defaulting to the
    // first one.
    EXPECT_EQ(list("ComboMotor(0)")->currentIndex(), -1);
    EXPECT_FALSE(box("txtScale(1)")->isEnabled());
    // Opening the page is enough to write the defaults. The axis count is stored as the highest
    // index, so one axis gives 0.
    EXPECT_EQ(entry(AxisScaleEntry(0)), "1");
    EXPECT_EQ(entry(AxisUserUnitEntry(0)), "");
    EXPECT_EQ(entry(AxisUnitEntry(0)), "0");
    EXPECT_EQ(entry(AxisCountEntry()), "0");
}

TEST_F(OfflineSetup, UnitNameKeepsLettersAndIsWritten)
{
    openConfigure(0);
    // The page keeps letters only, so "5m2" becomes "m". The entry is written while typing,
    // without DONE.
    QTest::keyClicks(box("txtUnit(0)"), "5m2");
    EXPECT_EQ(box("txtUnit(0)")->text(), "m");
    EXPECT_EQ(entry(AxisUserUnitEntry(0)), "m");
    EXPECT_FALSE(list("scaleUnit(0)")->isEnabled());
}

TEST_F(OfflineSetup, StoredServoTextFillsTheServoPageAndDoneWritesItBack)
{
    // The text holds the two feedforward values, then KD 40, KI 0.5, KP 6, smoothing 128 and the
    // numbers of the chosen main and auxiliary encoder buttons.
    store(AxisServoEntry(1), "0,0,40,0.5,6,128,2,1");
    openConfigure(1);
    click("lblServo(1)");
    ASSERT_NE(FindWidget("frmOffSetup2"), nullptr);
    // The configure page is disabled while the servo page is open and must be enabled again once
    // that page ends, by DONE or by Cancel.
    EXPECT_FALSE(frmOffSetup1::Loaded()->isEnabled());
    EXPECT_EQ(box("txtFA")->text(), "0");
    EXPECT_EQ(box("txtFV")->text(), "0");
    EXPECT_EQ(box("txtKD")->text(), "40");
    EXPECT_EQ(box("txtKI")->text(), "0.5");
    EXPECT_EQ(box("txtKP")->text(), "6");
    EXPECT_EQ(FindWidget<QScrollBar>("smooth")->value(), 128);
    EXPECT_TRUE(FindWidget<QAbstractButton>("encoder(2)")->isChecked());
    EXPECT_TRUE(FindWidget<QAbstractButton>("auxEnc(1)")->isChecked());
    // Empties the stored entry, so that the comparison after DONE passes only if DONE writes it
    // again.
    store(AxisServoEntry(1), "");
    clickIn("frmOffSetup2", "btnDone");
    EXPECT_EQ(entry(AxisServoEntry(1)), "0,0,40,0.5,6,128,2,1");
    // The profile and the table hold the auxiliary encoder differently: button 1 is stored as 1 in
    // the text but as 4 in the table.
    EXPECT_EQ(AxisSetup().AxisAuxEncoder[1], 4);
    EXPECT_EQ(AxisSetup().AxisMotorType[1], 1);
    EXPECT_EQ(label("lblServo(1)")->frameShape(), QFrame::Box);
    EXPECT_TRUE(frmOffSetup1::Loaded()->isEnabled());
}

TEST_F(OfflineSetup, ServoCancelLeavesTheAxisAsItWas)
{
    openConfigure(0);
    // Makes X a stepper first, so that a servo page which changed the axis on opening or on Cancel
    // would be caught.
    AxisSetup().AxisKS[0] = 5;
    AxisSetup().AxisMotorType[0] = 2;
    click("lblServo(0)");
    // The text is set without pressing Enter, so it has not been taken yet and Cancel drops it. KP
    // stays unset.
    box("txtKP")->setText("12");
    clickIn("frmOffSetup2", "btnCancel");
    EXPECT_EQ(AxisSetup().AxisKS[0], 5);
    EXPECT_EQ(AxisSetup().AxisMotorType[0], 2);
    EXPECT_FALSE(AxisSetup().AxisKP[0]);
    EXPECT_EQ(entry(AxisServoEntry(0)), "");
    EXPECT_TRUE(frmOffSetup1::Loaded()->isEnabled());
}

TEST_F(OfflineSetup, TheChoosersOfflineSetUpOpensTheAxisCountPage)
{
    frmCommErr* chooser = frmCommErr::Show();
    chooser->findChild<QRadioButton*>("OptSelect(1)")->click();
    chooser->findChild<QPushButton*>("reply(0)")->click();
    settle();
    QWidget* page = FindWidget("frmOffSetup");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Offline Setup - Main");
    EXPECT_FALSE(frmCommErr::Loaded());
}

// Enter puts the number into the table at once, and Cancel does not take it back. The profile
// entry stays empty, because only DONE writes it.
TEST_F(OfflineSetup, EnterInAGainBoxTakesItsNumberAtOnceAndCancelKeepsIt)
{
    openConfigure(0);
    click("lblServo(0)");
    // The leading number is taken from each text: "12abc" gives 12, ".5" gives 0.5, and "x", which
    // has none, gives 0.
    const std::pair<const char*, const char*> typed[] = {
        {"txtKP", "12abc"}, {"txtKI", ".5"}, {"txtKD", "x"}, {"txtFV", "3"}, {"txtFA", "1.25"}};
    for (const auto& [name, text] : typed) {
        box(name)->setText(text);
        QTest::keyClick(box(name), Qt::Key_Return);
    }
    // Enter must not press the page's default button as well, or the page would be gone before the
    // remaining boxes are filled.
    ASSERT_NE(FindWidget("frmOffSetup2"), nullptr) << "Enter in a gain box closed the page";
    clickIn("frmOffSetup2", "btnCancel");
    const AxisSetupTable& t = AxisSetup();
    EXPECT_EQ(t.AxisKP[0], 12.0);
    EXPECT_EQ(t.AxisKI[0], 0.5);
    EXPECT_EQ(t.AxisKD[0], 0.0f);
    EXPECT_EQ(t.AxisFV[0], 3.0);
    EXPECT_EQ(t.AxisFA[0], 1.25f);
    EXPECT_EQ(entry(AxisServoEntry(0)), "");
}

TEST_F(OfflineSetup, StepperDoneThenReopeningShowsItsValue)
{
    openConfigure(0);
    click("lblStepper(0)");
    FindWidget<QScrollBar>("smooth")->setValue(9);
    // The window is named because the servo page has a DONE button with the same name.
    clickIn("frmOffSetup3", "btnDone");
    EXPECT_EQ(entry(AxisStepperEntry(0)), "9");
    EXPECT_EQ(AxisSetup().AxisKS[0], 9);
    // Opens the page a second time to see that it starts from the stored 9.
    click("lblStepper(0)");
    EXPECT_EQ(box("txtSmooth")->text(), "9");
}

TEST_F(OfflineSetup, OneAxisInMmStaysMmAfterDone)
{
    openConfigure(0);
    list("scaleUnit(0)")->setCurrentIndex(2);
    emit list("scaleUnit(0)")->activated(2);
    // Leaving the configure page this way commits the chosen unit, so the table holds code 2 and
    // the page shows mm when it is opened again.
    clickIn("frmOffSetup1", "btnBack");
    settle();
    EXPECT_EQ(frmOffSetup1::Loaded(), nullptr);
    EXPECT_EQ(AxisSetup().AxisUnitCode[0], 2);
    openConfigure(0);
    EXPECT_EQ(list("scaleUnit(0)")->currentText(), "mm");
}

TEST_F(OfflineSetup, CountAxisGetsOneAndTheOtherKeepsItsScale)
{
    openConfigure(1);
    box("txtScale(0)")->setText("12.5");
    box("txtScale(1)")->setText("250");
    list("scaleUnit(1)")->setCurrentIndex(4);
    emit list("scaleUnit(1)")->activated(4);
    EXPECT_EQ(box("txtScale(1)")->text(), "1");
    EXPECT_FALSE(box("txtScale(1)")->isEnabled());
    list("scaleUnit(1)")->setCurrentIndex(2);
    emit list("scaleUnit(1)")->activated(2);
    // The 250 typed before the count was picked comes back, so the page remembers a scale while
    // the count's fixed 1 is shown in its place.
    EXPECT_EQ(box("txtScale(1)")->text(), "250");
    list("scaleUnit(1)")->setCurrentIndex(4);
    emit list("scaleUnit(1)")->activated(4);
    clickIn("frmOffSetup1", "btnBack");
    const AxisSetupTable& t = AxisSetup();
    EXPECT_EQ(t.SetupScale[0], 12.5f);
    // Offline, leaving the page sets the controller scales as well as the set-up scales. Y was
    // left as a count, so it gets 1 in both and not the remembered 250.
    EXPECT_EQ(t.CntlrScale[0], 12.5f);
    EXPECT_EQ(t.SetupScale[1], 1);
    EXPECT_EQ(t.CntlrScale[1], 1);
    EXPECT_EQ(t.OffSetupFresh, -1);
}

TEST_F(OfflineSetup, RefusedScaleStoresNothingAndKeepsTheLastGoodEntry)
{
    openConfigure(0);
    // A valid text is written to the profile as soon as it is set, which gives the entry of 20
    // that the refused texts must not replace.
    box("txtScale(0)")->setText("20");
    for (const char* text : {"0", "2147483648", "99999999999999999999", "1e30"}) {
        messages.clear();
        box("txtScale(0)")->setText(text);
        EXPECT_EQ(entry(AxisScaleEntry(0)), "20") << text;
        // Leaving is refused as long as the box holds a bad scale: the message appears, the page
        // stays loaded and the table keeps its 1.
        clickIn("frmOffSetup1", "btnBack");
        EXPECT_EQ(messages.texts(), QStringList{"Scale of axis X must be a number greater than 0 !!!"}) << text;
        EXPECT_NE(frmOffSetup1::Loaded(), nullptr);
        EXPECT_EQ(AxisSetup().SetupScale[0], 1) << text;
    }
}
