/*
 * Judges by the active modal widget's type; with none, both casts give null.
 */
#include "core/platform/BoxOpen.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

bool MessageBoxOpen()
{
    QWidget* front = QApplication::activeModalWidget();
    return qobject_cast<QMessageBox*>(front) || qobject_cast<QInputDialog*>(front);
}
