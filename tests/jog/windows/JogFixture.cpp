/*
 * Puts the jog window on a simulated four-axis controller and drives it as a person would, by
 * toolbar, mouse and keys. The axis count and motor types are set before going online, and a test
 * opens the window only after that. Controls are looked up by objectName at each call, so a test
 * needs the window open first.
 */
#include "JogFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "jog/frmJog.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

void JogTest::SetUp()
{
    WindowTest::SetUp();
    setAxes(4);
    AxisSetup().AxisMotorType.fill(1);
    goOnline();
}

frmJog* JogTest::openJog()
{
    frame->MyToolBarButtons(8)->click();
    return frmJog::Loaded();
}

frmJog* JogTest::openQuiet()
{
    frmJog* jog = openJog();
    expectSent(ThreadChecks);
    return jog;
}

void JogTest::click(const QString& name)
{
    auto* control = FindWidget<QAbstractButton>(name);
    ASSERT_TRUE(control) << name.toStdString();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

QLineEdit* JogTest::box(const QString& name)
{
    return FindWidget<QLineEdit>(name);
}

QScrollBar* JogTest::bar(const QString& name)
{
    return FindWidget<QScrollBar>(name);
}

void JogTest::type(const QString& boxName, const QString& text)
{
    QLineEdit* edit = box(boxName);
    // Typing adds to what the box holds, so the old text has to go first.
    edit->clear();
    QTest::keyClicks(edit, text);
}
