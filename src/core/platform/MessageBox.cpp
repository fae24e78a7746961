#include "core/platform/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

std::function<MsgResult(const MessageRequest&)>& messageHandler()
{
    static std::function<MsgResult(const MessageRequest&)> handler;
    return handler;
}

std::function<QString(const InputRequest&)>& inputHandler()
{
    static std::function<QString(const InputRequest&)> handler;
    return handler;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    MsgResult result;
};

QList<ButtonChoice> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return {{QMessageBox::Ok, MsgResult::Ok}};
    case MsgButtons::OkCancel:
        return {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgResult::Abort},
                {QMessageBox::Retry, MsgResult::Retry},
                {QMessageBox::Ignore, MsgResult::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgResult::Yes},
                {QMessageBox::No, MsgResult::No},
                {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
    }
    return {{QMessageBox::Ok, MsgResult::Ok}};
}

// The answer of a box closed without a button: Cancel where there is one, No
// in a Yes/No question (so that Escape never confirms), else the first button.
MsgResult closedResult(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::Ok: return MsgResult::Ok;
    }
    return MsgResult::Ok;
}

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    if (messageHandler())
        return messageHandler()(MessageRequest{text, title, buttons, icon});

    QMessageBox box(iconOf(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    const MsgResult closed = closedResult(buttons);
    for (const ButtonChoice& choice : choices)
        if (choice.result == closed)
            box.setEscapeButton(box.button(choice.button));
    box.setDefaultButton(choices.first().button);
    box.exec();

    QAbstractButton* pressed = box.clickedButton();
    for (const ButtonChoice& choice : choices)
        if (pressed == box.button(choice.button))
            return choice.result;
    return closed;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (inputHandler())
        return inputHandler()(InputRequest{prompt, title, defaultText});

    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

void setMessageBoxHandler(std::function<MsgResult(const MessageRequest&)> handler)
{
    messageHandler() = std::move(handler);
}

void setInputBoxHandler(std::function<QString(const InputRequest&)> handler)
{
    inputHandler() = std::move(handler);
}
