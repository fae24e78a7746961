/*
 * Sends typed and programmed changes alike through textChanged into one filter.
 */
#include "instructions/common/ValueBox.h"

#include "core/text/Strings.h"

#include <QKeyEvent>

ValueBox::ValueBox(const QString& objectName, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(objectName);
    connect(this, &QLineEdit::textChanged, this, &ValueBox::changed);
}

void ValueBox::keyPressEvent(QKeyEvent* event)
{
    // The hook runs before the zero is cleared, so it still sees "0".
    if (keyDown_)
        keyDown_(event);
    if (zeroClearing_ && text() == QLatin1String("0"))
        clear();
    QLineEdit::keyPressEvent(event);
}

void ValueBox::changed(const QString& text)
{
    if (check_)
        check_(text);
    const QString kept = rule_ ? rule_(text) : text;
    if (kept != text) {
        // This re-enters changed(), which places the caret. A rule must leave its own result
        // unchanged, or the calls never end.
        setText(kept);
        return;
    }
    setCursorPosition(caretAfterNonBlank_ ? Basic::Len(Basic::RTrim(text)) : int(text.size()));
}
