#include "core/shell/CoreDialog.h"

#include "core/help/Help.h"
#include "core/state/AppState.h"

#include <QKeyEvent>

CoreDialog::CoreDialog(const QString& formName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool CoreDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        App().ActiveFormName = objectName();
        InitHelp(this);
        Form_Activate();
    }
    return QDialog::event(event);
}

void CoreDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
