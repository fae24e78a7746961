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
    // Keeps every message box open for this long before its answer: shown
    // as a modal box, with the event loop running, as while a person reads
    // it. 0 (the start): answered at once, without an event loop.
    void holdOpen(int ms) { holdMs_ = ms; }
    // The most message boxes that were open at one time.
    int mostOpenAtOnce() const { return mostOpen_; }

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
    int holdMs_ = 0;
    int open_ = 0;
    int mostOpen_ = 0;
};
