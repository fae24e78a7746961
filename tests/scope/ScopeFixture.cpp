/*
 * Drives the scope windows through their named controls, as a user would. SetUp brings the tool
 * online with four axes; a test then calls openScope() before openSetup() or collect(), which look
 * up the open scope window.
 */
#include "ScopeFixture.h"

#include "core/MDIForm1.h"
#include "scope/frmDAQ1.h"
#include "scope/frmScope.h"
#include "support/FindWidget.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

void ScopeTest::SetUp()
{
    WindowTest::SetUp();
    SetFileChooser(&files);
    setAxes(4);
    goOnline(controller());
}

void ScopeTest::TearDown()
{
    // The chooser points at a member of this fixture, so it is withdrawn before the fixture goes
    // away.
    SetFileChooser(nullptr);
    WindowTest::TearDown();
}

frmDAQ1* ScopeTest::openScope()
{
    frame->MyToolBarButtons(4)->click();
    settle();
    return frmDAQ1::Loaded();
}

frmScope* ScopeTest::openSetup()
{
    FindWidget<frmDAQ1>("frmDAQ1")->findChild<QPushButton*>("Scope")->click();
    return FindWidget<frmScope>("frmScope");
}

void ScopeTest::addChannel(frmScope* setup, int dataType, int axis)
{
    setup->findChild<QListWidget*>("dataType")->setCurrentRow(dataType);
    setup->findChild<QListWidget*>("axisList")->setCurrentRow(axis);
    clickIn(setup, "DAQcontrol(0)");
}

void ScopeTest::typeSamples(frmScope* setup, const QString& text)
{
    auto* box = setup->findChild<QLineEdit*>("txtSamples");
    box->clear();
    QTest::keyClicks(box, text);
}

void ScopeTest::clickIn(QWidget* window, const QString& name)
{
    QPushButton* button = window->findChild<QPushButton*>(name);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

void ScopeTest::collect(int option, int input, bool high, const QString& time)
{
    clickIn(FindWidget<frmDAQ1>("frmDAQ1"), "DAQcontrol(0)");
    QWidget* dialog = FindWidget("frmDatCollect");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QRadioButton*>(QString("optWait(%1)").arg(option))->click();
    // Inputs count from 1 and list rows from 0, so input 3 picks row 2; 0 leaves the list's
    // selection alone.
    if (input > 0)
        dialog->findChild<QListWidget*>("inList")->setCurrentRow(input - 1);
    dialog->findChild<QListWidget*>("inStatus")->setCurrentRow(high ? 1 : 0);
    dialog->findChild<QLineEdit*>("txtTime")->setText(time);
    clickIn(dialog, "cmdBtn(0)");
}
