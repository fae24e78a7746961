/*
 * Checks the message and input boxes in two ways. While a ScriptedMessages object lives, calls to
 * MsgBox and InputBox open no window: they are recorded and answered from its queues. Without one,
 * real Qt windows open and block the caller, so a test first registers a WhenModalShows callback
 * that inspects and answers the window, and only then makes the call. The tests also fix what
 * Escape, Enter and a box ended without a button must give.
 */
#include "core/platform/MessageBox.h"
#include "support/ScriptedMessages.h"
#include "support/WhenModalShows.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A set of buttons and the answer a scripted box gives when nothing is queued for it.
struct DefaultCase {
    MsgButtons buttons;
    MsgResult expected;
};

class ScriptedDefaults : public ::testing::TestWithParam<DefaultCase> {};

// The default is mostly the first button, but Abort, Retry, Ignore gives Ignore, so a test that
// queues nothing does not set off an abort.
TEST_P(ScriptedDefaults, UnqueuedBoxGetsTheDefaultAnswer)
{
    ScriptedMessages messages;
    EXPECT_EQ(MsgBox("Question ?", GetParam().buttons), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ScriptedDefaults,
                         ::testing::Values(DefaultCase{MsgButtons::Ok, MsgResult::Ok},
                                           DefaultCase{MsgButtons::OkCancel, MsgResult::Ok},
                                           DefaultCase{MsgButtons::AbortRetryIgnore, MsgResult::Ignore},
                                           DefaultCase{MsgButtons::YesNo, MsgResult::Yes},
                                           DefaultCase{MsgButtons::YesNoCancel, MsgResult::Yes},
                                           DefaultCase{MsgButtons::RetryCancel, MsgResult::Retry}));

// Two answers are queued for three boxes: the third finds the queue empty and gets the default for
// its single button, Ok.
TEST(ScriptedMessages, RecordsEachBoxAndGivesTheQueuedAnswersInOrder)
{
    ScriptedMessages messages;
    messages.answer(MsgResult::No);
    messages.answer(MsgResult::Abort);
    EXPECT_EQ(MsgBox("Are you sure to exit Kestrane VXL ?", MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(MsgBox("Controller is not responding or serial communication error !!!",
                     MsgButtons::AbortRetryIgnore, MsgIcon::Critical, "Main - Message"),
              MsgResult::Abort);
    EXPECT_EQ(MsgBox("Done !!!"), MsgResult::Ok);

    ASSERT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(messages.shown()[1].title, "Main - Message");
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[1].buttons, MsgButtons::AbortRetryIgnore);
    EXPECT_EQ(messages.texts(),
              QStringList({"Are you sure to exit Kestrane VXL ?",
                           "Controller is not responding or serial communication error !!!",
                           "Done !!!"}));
    messages.clear();
    EXPECT_TRUE(messages.shown().isEmpty());
}

// One text is queued for two calls, so the second call gets an empty string. Each request is
// recorded along with its title and default text, even when the queued text replaces that default.
TEST(ScriptedMessages, InputBoxesGetTheQueuedTextThenEmpty)
{
    ScriptedMessages messages;
    messages.input("ATDT");
    EXPECT_EQ(InputBox("Number ?", "Dial", "5551234"), "ATDT");
    EXPECT_EQ(InputBox("Again ?"), "");
    ASSERT_EQ(messages.asked().size(), 2);
    EXPECT_EQ(messages.asked()[0].title, "Dial");
    EXPECT_EQ(messages.asked()[0].defaultText, "5551234");
}

TEST(MessageBoxWindow, ShowsTitleTextIconAndButtonsAndReturnsThePressedOne)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The callback runs while MsgBox is still blocked, so it copies what the box shows into locals
    // for the checks after the return. The click comes last because it ends the box.
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox("Save changes ?", MsgButtons::YesNoCancel, MsgIcon::Question, "Program - Message"),
              MsgResult::No);
    EXPECT_EQ(title, "Program - Message");
    EXPECT_EQ(text, "Save changes ?");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// A set of buttons and the answer that Escape must give for it.
struct ClosedCase {
    MsgButtons buttons;
    MsgResult expected;
};

class ClosingTheBox : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosingTheBox, GivesCancelOrElseTheFirstButton)
{
    WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(MsgBox("?", GetParam().buttons), GetParam().expected);
}

// Only sets that Escape can close are listed. Yes, No and Abort, Retry, Ignore stay open on Escape
// and are covered by the next test; a callback that sent Escape alone would leave MsgBox waiting
// there.
INSTANTIATE_TEST_SUITE_P(Buttons, ClosingTheBox,
                         ::testing::Values(ClosedCase{MsgButtons::Ok, MsgResult::Ok},
                                           ClosedCase{MsgButtons::OkCancel, MsgResult::Cancel},
                                           ClosedCase{MsgButtons::RetryCancel, MsgResult::Cancel},
                                           ClosedCase{MsgButtons::YesNoCancel, MsgResult::Cancel}));

TEST(MessageBoxWindow, EscapeAndTheCloseBoxLeaveAYesNoQuestionAndAnAbortRetryIgnoreBoxOpen)
{
    const struct {
        MsgButtons buttons;
        QMessageBox::StandardButton pressed;
        MsgResult expected;
    } cases[] = {{MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
                 {MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgResult::Ignore}};
    for (const auto& c : cases) {
        // Both flags start at the failing value and are set anew in each round, so a callback that
        // does not run is noticed.
        bool stillOpen = false;
        bool closeBox = true;
        WhenModalShows([&](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
            modal->close();
            QApplication::processEvents();
            stillOpen = modal->isVisible();
            closeBox = modal->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            // After Escape and the close request have been ignored, a real click has to end the
            // box, or MsgBox would not return.
            qobject_cast<QMessageBox*>(modal)->button(c.pressed)->click();
        });
        EXPECT_EQ(MsgBox("Save data ?", c.buttons), c.expected);
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(closeBox);
    }
}

TEST(MessageBoxWindow, AnAbortRetryIgnoreBoxThatEndsWithoutAButtonAnswersIgnore)
{
    // Calling reject() ends the dialog from code, past the handling of Escape and the close box.
    // No button was pressed then, and the answer falls back to Ignore.
    WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(MsgBox("Error", MsgButtons::AbortRetryIgnore), MsgResult::Ignore);
}

// Without a named default, Enter presses the first button, Yes. A named one takes its place, as No
// does in the second case.
TEST(MessageBoxWindow, EnterPressesTheDefaultButton)
{
    const struct {
        std::optional<MsgResult> defaultButton;
        MsgResult expected;
        MsgButtons buttons;
    } cases[] = {{std::nullopt, MsgResult::Yes, MsgButtons::YesNo},
                 {MsgResult::No, MsgResult::No, MsgButtons::YesNo},
                 {MsgResult::Retry, MsgResult::Retry, MsgButtons::AbortRetryIgnore}};
    for (const auto& c : cases) {
        WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        EXPECT_EQ(MsgBox("Download anyway?", c.buttons, MsgIcon::None, QString(), c.defaultButton), c.expected);
    }
}

// A queued Enter gives the named default, or else the first button. For Abort, Retry, Ignore that
// is Abort, while the same box with nothing queued gets Ignore.
TEST(ScriptedMessages, EnterGivesTheBoxsDefaultButton)
{
    ScriptedMessages messages;
    messages.pressEnter();
    messages.pressEnter();
    messages.pressEnter();
    EXPECT_EQ(MsgBox("Download anyway?", MsgButtons::YesNo, MsgIcon::None, QString(), MsgResult::No),
              MsgResult::No);
    EXPECT_EQ(MsgBox("Save data ?", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(MsgBox("Error", MsgButtons::AbortRetryIgnore), MsgResult::Abort);
    EXPECT_EQ(messages.shown().first().defaultButton, MsgResult::No);
}

TEST(InputBoxWindow, ReturnsTheTypedTextOrEmptyWhenCancelled)
{
    WhenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), "start");
        dialog->setTextValue("typed");
        dialog->accept();
    });
    EXPECT_EQ(InputBox("Enter:", "Title", "start"), "typed");
    WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives an empty string and not the start text, so a caller cannot tell it from an
    // empty entry that was accepted.
    EXPECT_EQ(InputBox("Enter:", "Title", "start"), "");
}

} // namespace
