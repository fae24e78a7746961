#pragma once
// Message boxes and the input box of the tool. Every modal question and report
// goes through here, so that tests can answer them without a person.
#include <QString>
#include <functional>

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Shows a modal message box and returns the button pressed. Closing the box
// without a button gives Cancel where there is one, No in a Yes/No question,
// else the first button.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString());

// Shows the modal input box; returns the text typed, or "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// Test layer: while a handler is installed no window is shown and the handler
// gives the answer. Passing an empty function restores the real boxes.
void setMessageBoxHandler(std::function<MsgResult(const MessageRequest&)> handler);
void setInputBoxHandler(std::function<QString(const InputRequest&)> handler);
