/*
 * Hooks a dialog's events so that showing, activation and the Escape key follow the tool's rules
 * before QDialog gets its turn.
 */
#include "core/shell/CoreDialog.h"

#include "core/help/Help.h"
#include "core/state/AppState.h"

#include <QKeyEvent>
#include <QPushButton>

CoreDialog::CoreDialog(const QString& formName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(formName);
    // CustomizeWindowHint drops the default title bar set, so just the hints listed here appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool CoreDialog::event(QEvent* event)
{
    // Before QDialog picks the first auto-default button as its default.
    if (event->type() == QEvent::Show)
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setAutoDefault(false);
    if (event->type() == QEvent::WindowActivate) {
        // The name and help owner come before Form_Activate, so an override finds them current.
        App().ActiveFormName = objectName();
        InitHelp(this);
        Form_Activate();
    }
    return QDialog::event(event);
}

void CoreDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // QDialog answers Escape with reject(), so the key must not reach it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
