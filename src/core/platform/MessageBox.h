#pragma once
// Message boxes and the input box of the tool. Every modal question and report
// goes through here, so that tests can answer them without a person.
#include <QString>
#include <functional>
#include <optional>

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::optional<MsgResult> defaultButton;  // the button Enter presses; none given: the first
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Shows a modal message box and returns the button pressed; Enter presses
// `defaultButton`, or the first button when none is given. Escape or the
// close box give Cancel where there is one and OK in a box with OK alone; a
// Yes/No question and an Abort/Retry/Ignore box have no close box and ignore
// Escape, so that one key never answers them (should one end without a
// button all the same, it answers No or Ignore).
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                 std::optional<MsgResult> defaultButton = std::nullopt);

// Shows the modal input box; returns the text typed, or "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// Test layer: while a handler is installed no window is shown and the handler
// gives the answer. Passing an empty function restores the real boxes.
void setMessageBoxHandler(std::function<MsgResult(const MessageRequest&)> handler);
void setInputBoxHandler(std::function<QString(const InputRequest&)> handler);
