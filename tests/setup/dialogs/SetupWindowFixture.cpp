/*
 * Prepares each test of the set-up windows and gives it short ways to reach widgets by name. SetUp
 * shortens the pauses and installs the scripted file chooser; a test then calls connect or
 * connectServoX, and after that openConfigure. The two click helpers fail the test when a name
 * finds nothing, and settle after the click so that its effects can be checked at once.
 */
#include "SetupWindowFixture.h"

#include "setup/ServoAxisSample.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/SetupPagesState.h"
#include "setup/dialogs/frmSetup1.h"
#include "support/FindWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

void SetupWindowTest::SetUp()
{
    WindowTest::SetUp();
    SetupTiming& timing = SetupPages().timing;
    timing.promptGap = 300ms;
    timing.promptBound = 2000ms;
    timing.afterBN = 5ms;
    timing.burnPoll = 5ms;
    SetupPages().afterDone = 0ms;
    SetFileChooser(&files);
}

void SetupWindowTest::TearDown()
{
    // The chooser is a member of this fixture, so its pointer is withdrawn before the fixture is
    // destroyed.
    SetFileChooser(nullptr);
    WindowTest::TearDown();
}

void SetupWindowTest::connect(int axes)
{
    goOnline();
    setAxes(axes);
    AxisSetupTable& t = AxisSetup();
    // Covers all four axes so that those past the count are reset: connect(1) gives 1, 0, 0, 0.
    for (int axis = 0; axis < 4; ++axis)
        t.AxisMotorType[axis] = axis < axes ? 1 : 0;
}

void SetupWindowTest::connectServoX()
{
    connect(1);
    GiveServoSettingsToX(AxisSetup());
}

frmSetup1* SetupWindowTest::openConfigure(const std::string& sentBefore)
{
    frame->MyToolBarButtons(0)->click();
    settle();
    expectSent(sentBefore);
    return frmSetup1::Loaded();
}

QLineEdit* SetupWindowTest::box(const QString& name)
{
    return FindWidget<QLineEdit>(name);
}

QPushButton* SetupWindowTest::button(const QString& name)
{
    return FindWidget<QPushButton>(name);
}

QLabel* SetupWindowTest::label(const QString& name)
{
    return FindWidget<QLabel>(name);
}

void SetupWindowTest::click(const QString& name)
{
    QWidget* widget = FindWidget(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}

void SetupWindowTest::clickIn(const QString& formName, const QString& name)
{
    // The search starts at the named window because pages share names: frmSetup2 and frmSetup3
    // both have a btnDone.
    QWidget* window = FindWidget(formName);
    ASSERT_NE(window, nullptr) << formName.toStdString();
    QWidget* widget = window->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
}
