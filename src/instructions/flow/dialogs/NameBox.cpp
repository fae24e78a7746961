/*
 * Gives name fields their capital letters, their advisory warnings and their keys from the DONE
 * button. Typed and forwarded keys both end in a text change, and the textChanged signal then runs
 * the rule's warnings, so neither path checks the name itself.
 */
#include "instructions/flow/dialogs/NameBox.h"

#include "core/platform/MessageBox.h"

#include <QKeyEvent>
#include <QPushButton>

bool TypeInCapitals(QLineEdit* edit, QKeyEvent* event)
{
    const QString typed = event->text();
    // Capitals, digits and control keys are left to the normal handling, since upper-casing would
    // not change them: "a" is taken here, "A" and "7" are not.
    if (typed.isEmpty() || !typed.at(0).isPrint() || typed.toUpper() == typed)
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    edit->insert(typed.toUpper());
    return true;
}

// The rule is kept by reference, so it must outlive the box.
NameBox::NameBox(const QString& objectName, const Flow::NameRule& rule, QWidget* parent)
    : QLineEdit(parent)
    , rule_(rule)
{
    setObjectName(objectName);
    connect(this, &QLineEdit::textChanged, this, &NameBox::warn);
}

bool NameBox::charactersAllowed() const
{
    if (Flow::NameCharactersAllowed(doneName()))
        return true;
    MsgBox(rule_.badCharacter, MsgButtons::Ok, MsgIcon::Information, rule_.title);
    return false;
}

void NameBox::takeKeysFrom(QPushButton* done)
{
    done_ = done;
    // The box filters the button's events, which is how it sees keys while it lacks the focus.
    done->installEventFilter(this);
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    if (!TypeInCapitals(this, event))
        QLineEdit::keyPressEvent(event);
}

bool NameBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != done_ || event->type() != QEvent::KeyPress)
        return QLineEdit::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) {
        setFocus();
        QString name = text();
        name.chop(1);
        setText(name);
        return true;
    }
    const QString typed = key->text();
    // Space and unprintable keys such as Enter stay with the button, so the keyboard can still
    // press it.
    if (typed.isEmpty() || !typed.at(0).isPrint() || typed == QLatin1String(" "))
        return false;
    setFocus();
    setText(text() + typed.toUpper());
    end(false);
    return true;
}

void NameBox::warn(const QString& name) const
{
    for (const QString& warning : Flow::NameWarnings(name, rule_))
        MsgBox(warning, MsgButtons::Ok, MsgIcon::Information, rule_.title);
}
