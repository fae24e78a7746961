// The frame's tool-wide input block: no window of the tool takes the pointer
// or the keyboard while it is on, but the tool's message and input boxes do.
#include "core/CoreRegistration.h"
#include "core/MDIForm1.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(InputBlock, HoldsBackEveryWindowButTheToolsBoxes)
{
    RegisterCore();
    Frame* frame = TheFrame();
    ASSERT_NE(frame, nullptr);
    MDIForm1::Get()->ShowFrame();
    QPushButton* exitButton = frame->ToolbarButtonOf(ToolbarButton::Exit);
    ASSERT_EQ(exitButton->objectName(), "MyToolBarButtons(3)");

    auto* box = new QLineEdit;
    box->setObjectName("otherChild");
    frame->ShowChild(box);
    auto* question = new QInputDialog(frame->FrameWindow());
    question->show();
    auto* answer = question->findChild<QLineEdit*>();
    ASSERT_NE(answer, nullptr);

    int clicks = 0;
    QObject::connect(exitButton, &QPushButton::pressed, [&clicks] { ++clicks; });
    frame->SetInputBlocked(true);
    QTest::mouseClick(exitButton, Qt::LeftButton);
    QTest::keyClicks(box, "held");
    QTest::keyClicks(answer, "typed");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(answer->text(), "typed");

    frame->SetInputBlocked(false);
    QTest::keyClicks(box, "free");
    EXPECT_EQ(box->text(), "free");
    delete MDIForm1::Loaded();
    QApplication::processEvents();
}
