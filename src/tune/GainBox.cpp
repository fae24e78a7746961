/*
 * Steps in ahead of QLineEdit for two cases, the Ctrl+Z shortcut and the first character typed
 * over a zero, and passes the other events on.
 */
#include "tune/GainBox.h"

#include <QKeyEvent>

namespace {

bool isMenuShortcut(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier;
}

} // namespace

GainBox::GainBox(const QString& objectName, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(objectName);
}

bool GainBox::event(QEvent* event)
{
    // Not claimed here, so the shortcut reaches the menu's action.
    if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void GainBox::keyPressEvent(QKeyEvent* event)
{
    // Only printable text clears the box: a backspace carries a control character, so it edits the
    // "0.0" instead. The typed key is then handled by QLineEdit in the emptied box.
    if (!event->text().isEmpty() && event->text()[0].isPrint() && (text() == "0.0" || text() == "0"))
        clear();
    QLineEdit::keyPressEvent(event);
}
