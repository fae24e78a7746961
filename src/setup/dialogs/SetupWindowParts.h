#pragma once
// Pieces that the set-up's windows share.
#include "setup/AxisSetup.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The main frame's window: the parent of the set-up's top-level windows.
QWidget* SetupWindowParent();

// Shows a top-level window in front and active.
void BringToFront(QWidget* window);

// A push button named `name`, added to `row`.
QPushButton* AddButton(QWidget* parent, QBoxLayout* row, const char* name, const char* caption);

// --- the axis rows of both configure pages --------------------------------

// The row's label with the axis letter.
QLabel* RowLetter(QWidget* parent, const char* name, int axis);

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled);

// A single border marks the label of the motor type; the hidden or shown
// list selects its entry (none for a type other than 1 or 2).
void MarkMotorType(QLabel* servo, QLabel* stepper, QComboBox* motor, int motorType);
// 1 when "Analog" is marked, 2 when "Step/Dir." is, else 0.
int MarkedMotorType(const QLabel* servo, const QLabel* stepper);

// A changed unit name box: any text locks the unit list and marks the axis'
// user unit; everything but letters is removed and the caret goes to the end.
// Returns the name.
QString TakeUnitName(QLineEdit* name, QComboBox* list, int16_t& userUnitSet);

// True when every axis in use has a scale above 0; otherwise shows "Scale of
// axis X must be a number greater than 0 !!!" and puts the focus there.
bool ScalesAccepted(const PerAxis<QLineEdit*>& boxes, int maxAxisIndex);
