/*
 * Turns a request for a question or a text into a Qt dialog and its answer back into the tool's
 * own values. Each entry point first looks for an installed handler and, finding one, lets it
 * answer without creating a window. Otherwise MsgBox builds its box from small tables for buttons,
 * icon and closing answer, runs it modally and maps the pressed button back. The handlers are
 * shared by the whole process and stay until replaced.
 */
#include "core/platform/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

#include <memory>

namespace {

// The handler sits in a function static, built at first use, so installing one does not depend on
// the order in which static objects start.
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

// The order matters: MsgBox takes the first entry as the Enter button unless the caller names
// another.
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
    // Reached only by a value outside the enumerators; the list is never empty, which
    // choices.first() in MsgBox relies on.
    return {{QMessageBox::Ok, MsgResult::Ok}};
}

// The answer of a box closed without a button: Cancel where there is one,
// else the first button. A Yes/No question and an Abort/Retry/Ignore box
// cannot be closed without a button; should the window go all the same, the
// answer is the harmless one, No or Ignore, never a confirmation or an abort.
MsgResult closedResult(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Ignore;
    case MsgButtons::Ok: return MsgResult::Ok;
    }
    return MsgResult::Ok;
}

// The boxes that only their buttons answer.
bool answeredByButtonsOnly(MsgButtons buttons)
{
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::AbortRetryIgnore;
}

// A box that only its buttons answer: Escape and the close box do nothing.
class ButtonsOnlyBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape is accepted here so that it goes no further; other keys, Enter among them, keep
        // their usual handling.
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // A close that follows a button press goes through; one without a press is refused and the
        // box stays open.
        if (clickedButton())
            QMessageBox::closeEvent(event);
        else
            event->ignore();
    }
};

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

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 std::optional<MsgResult> defaultButton)
{
    if (messageHandler())
        return messageHandler()(MessageRequest{text, title, buttons, icon, defaultButton});

    const bool buttonsOnly = answeredByButtonsOnly(buttons);
    // With no active window the parent is null and the box stands on its own.
    QWidget* parent = QApplication::activeWindow();
    const std::unique_ptr<QMessageBox> box =
        buttonsOnly ? std::make_unique<ButtonsOnlyBox>(iconOf(icon), title, text, QMessageBox::NoButton, parent)
                    : std::make_unique<QMessageBox>(iconOf(icon), title, text, QMessageBox::NoButton, parent);
    if (buttonsOnly)
        box->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // The buttons must be added before the escape and default buttons are set, since button()
    // finds only those already in the box.
    const QList<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice& choice : choices)
        box->addButton(choice.button);
    const MsgResult closed = closedResult(buttons);
    // Escape and the close box press the button whose result is the closing answer: Cancel for
    // OkCancel, OK for a box with OK alone. Boxes answered by buttons only get no escape button.
    if (!buttonsOnly)
        for (const ButtonChoice& choice : choices)
            if (choice.result == closed)
                box->setEscapeButton(box->button(choice.button));
    // A default that is not among the box's buttons is passed over and the first stays.
    // AbortRetryIgnore with Retry starts at Abort and ends at Retry.
    QMessageBox::StandardButton enter = choices.first().button;
    for (const ButtonChoice& choice : choices)
        if (defaultButton && choice.result == *defaultButton)
            enter = choice.button;
    box->setDefaultButton(enter);
    box->exec();

    // Without a press this is null, matches none of the buttons, and the closing answer is
    // returned.
    QAbstractButton* pressed = box->clickedButton();
    for (const ButtonChoice& choice : choices)
        if (pressed == box->button(choice.button))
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
    // Cancel and OK on an empty field both give empty text, so a caller testing for emptiness
    // treats them alike.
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
