#pragma once
// Answers the tool's message boxes and input boxes in tests. While an object of
// this class lives, no box is shown: each one is recorded, and answered with the
// next queued answer (or, when none is queued, with the default described below).
#include "core/platform/MessageBox.h"

#include <QList>
#include <QString>

class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Queues the answer to the next message box.
    void answer(MsgResult result);
    // Queues an Enter at the next message box: its default button.
    void pressEnter();
    // Queues the text typed into the next input box ("" is a cancel).
    void input(const QString& text);

    // Every message box shown so far, in order.
    const QList<MessageRequest>& shown() const { return shown_; }
    // Every input box shown so far, in order.
    const QList<InputRequest>& asked() const { return asked_; }
    // Texts of the message boxes shown so far.
    QStringList texts() const;
    void clear();

private:
    QList<std::optional<MsgResult>> answers_;  // nullopt: Enter
    QList<QString> inputs_;
    QList<MessageRequest> shown_;
    QList<InputRequest> asked_;
};
