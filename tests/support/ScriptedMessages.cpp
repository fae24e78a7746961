/*
 * Installs a message box handler and an input box handler that record each request and reply from
 * two separate queues, first in, first out. The constructor sets both and the destructor takes
 * both away, so the object must outlive any code that may raise a box.
 */
#include "support/ScriptedMessages.h"

#include <QMessageBox>
#include <QTest>

#include <algorithm>

namespace {

// The answer of a person who accepts whatever the box proposes first.
MsgResult defaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Ignore;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::Ok;
}

} // namespace

ScriptedMessages::ScriptedMessages()
{
    setMessageBoxHandler([this](const MessageRequest& request) {
        shown_.append(request);
        // Counted before the wait, so a box raised from the event loop during another's hold makes
        // this 2.
        mostOpen_ = std::max(mostOpen_, ++open_);
        if (holdMs_ > 0) {
            QMessageBox box(QMessageBox::NoIcon, request.title, request.text);
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QTest::qWait(holdMs_);
        }
        --open_;
        if (answers_.isEmpty())
            return defaultAnswer(request.buttons);
        // Taken after the hold, so a box raised meanwhile gets the earlier answer.
        const std::optional<MsgResult> answer = answers_.takeFirst();
        if (answer)
            return *answer;
        // An Enter takes the request's own default if it has one; otherwise Abort for
        // AbortRetryIgnore, where an empty queue gives Ignore.
        if (request.defaultButton)
            return *request.defaultButton;
        // Without a default of its own a box's first button takes the Enter.
        return request.buttons == MsgButtons::AbortRetryIgnore ? MsgResult::Abort : defaultAnswer(request.buttons);
    });
    setInputBoxHandler([this](const InputRequest& request) {
        asked_.append(request);
        return inputs_.isEmpty() ? QString() : inputs_.takeFirst();
    });
}

ScriptedMessages::~ScriptedMessages()
{
    // Both handlers captured this object and must not outlast it.
    setMessageBoxHandler({});
    setInputBoxHandler({});
}

void ScriptedMessages::answer(MsgResult result)
{
    answers_.append(result);
}

void ScriptedMessages::pressEnter()
{
    answers_.append(std::nullopt);
}

void ScriptedMessages::input(const QString& text)
{
    inputs_.append(text);
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const MessageRequest& request : shown_)
        result.append(request.text);
    return result;
}

void ScriptedMessages::clear()
{
    // The hold time and the highest open count stay as they were.
    answers_.clear();
    inputs_.clear();
    shown_.clear();
    asked_.clear();
}
