/*
 * Presses F1 on controls inside real dialogs and a frame with child windows, then checks which
 * topic is shown and which window owns the help. Together the tests fix the order of choice: an id
 * set on the control wins, then the id of the window around it. With neither, or with Shift held,
 * nothing opens.
 */
#include "HelpFixture.h"

#include "core/help/ControlHelp.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

namespace {

class HelpKeyTest : public HelpFixture {
protected:
    // Gives -1 when no viewer is on screen, which keeps that case apart from 0, the contents page.
    int shownTopic() const { return shownViewer() ? shownViewer()->currentTopic() : -1; }
};

TEST_F(HelpKeyTest, F1InADialogOpensItsTopic)
{
    QDialog dialog;
    dialog.setObjectName("frmProgMotLI");
    auto* box = new QLineEdit(&dialog);
    new QVBoxLayout(&dialog);
    dialog.layout()->addWidget(box);
    dialog.show();

    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 2180);
    EXPECT_EQ(HelpOwner(), &dialog);
}

TEST_F(HelpKeyTest, F1OnAControlWithAnIdOpensItsTopicAndOnAnyOtherItsWindows)
{
    QDialog dialog;
    dialog.setObjectName("frmProgMotLI");
    new QVBoxLayout(&dialog);
    auto* own = new QLineEdit(&dialog);
    auto* plain = new QLineEdit(&dialog);
    dialog.layout()->addWidget(own);
    dialog.layout()->addWidget(plain);
    SetControlHelpContextId(own, 1740);
    dialog.show();

    QTest::keyClick(own, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 1740);
    EXPECT_EQ(HelpOwner(), &dialog);
    QTest::keyClick(plain, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 2180);

    // Setting 0 takes the control's own id away. Help is closed first, so 2180 has to come from
    // this key press and not from the viewer left open by the step before.
    SetControlHelpContextId(own, 0);
    HelpQuit();
    QTest::keyClick(own, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 2180);
}

TEST_F(HelpKeyTest, AControlsIdServesAlsoInAWindowWithoutOne)
{
    QDialog find;
    find.setObjectName("frmProgFind");
    auto* box = new QLineEdit(&find);
    SetControlHelpContextId(box, 1740);
    find.show();
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 1740);
    EXPECT_EQ(HelpOwner(), &find);
}

TEST_F(HelpKeyTest, F1InAFrameChildWindowOpensTheChildsTopic)
{
    QMainWindow frame;
    frame.setObjectName("MDIForm1");
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    auto* program = new QWidget;
    // The frame's own name has id 0, so a lookup that went straight to the top-level window would
    // open nothing instead of 1690.
    program->setObjectName("frmProg");
    auto* list = new QListWidget(program);
    area->addSubWindow(program);
    frame.show();
    program->show();

    QTest::keyClick(list, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 1690);

    // A control's own topic belongs to the child window too, not to the frame.
    SetControlHelpContextId(list, 1740);
    QTest::keyClick(list, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 1740);
    EXPECT_EQ(HelpOwner(), program);
}

TEST_F(HelpKeyTest, F1WithoutAnIdOrWithAModifierDoesNothing)
{
    QDialog find;
    find.setObjectName("frmProgFind");
    auto* box = new QLineEdit(&find);
    find.show();
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(shownViewer(), nullptr);

    QDialog serial;
    serial.setObjectName("frmSerial");
    auto* other = new QLineEdit(&serial);
    serial.show();
    // This window does have a topic, so only the modifier can keep help closed; the plain press
    // that follows proves it.
    QTest::keyClick(other, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(shownViewer(), nullptr);
    QTest::keyClick(other, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 1930);
}

} // namespace
