#pragma once
// Finds a window or control anywhere in the application by its objectName.
#include <QApplication>
#include <QWidget>

template <class T = QWidget>
T* FindWidget(const QString& objectName)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == objectName)
            if (T* found = qobject_cast<T*>(widget))
                return found;
    return nullptr;
}
