#pragma once
// The names controls carry. Controls of one kind in a row of a window are
// named as an array, "txtScale(0)" to "txtScale(3)", so that tests and the
// per-control help find each one by name.
#include <QString>

class QPushButton;
class QWidget;

// "name(index)".
QString IndexedName(const QString& name, int index);

// A push button named `name` that Enter in another control of its window
// does not press.
QPushButton* NamedButton(const QString& caption, const QString& name, QWidget* parent);
