/*
 * Builds control names and named push buttons: "txtScale" with index 2 gives "txtScale(2)".
 */
#include "core/shell/ControlNames.h"

#include <QPushButton>

QString IndexedName(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QPushButton* NamedButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Buttons inside a QDialog are auto-default unless told otherwise.
    button->setAutoDefault(false);
    return button;
}
