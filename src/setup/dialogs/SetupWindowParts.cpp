#include "setup/dialogs/SetupWindowParts.h"

#include "core/platform/MessageBox.h"
#include "core/shell/ControlNames.h"
#include "core/shell/Frame.h"
#include "setup/ScaleBox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

QWidget* SetupWindowParent()
{
    Frame* frame = TheFrame();
    return frame ? frame->FrameWindow() : nullptr;
}

void BringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QPushButton* AddButton(QWidget* parent, QBoxLayout* row, const char* name, const char* caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}

QLabel* RowLetter(QWidget* parent, const char* name, int axis)
{
    auto* label = new QLabel(QString(QChar("XYZW"[axis])), parent);
    label->setObjectName(IndexedName(name, axis));
    return label;
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void MarkMotorType(QLabel* servo, QLabel* stepper, QComboBox* motor, int motorType)
{
    servo->setFrameShape(motorType == 1 ? QFrame::Box : QFrame::NoFrame);
    stepper->setFrameShape(motorType == 2 ? QFrame::Box : QFrame::NoFrame);
    motor->setCurrentIndex(motorType == 1 || motorType == 2 ? motorType - 1 : -1);
}

int MarkedMotorType(const QLabel* servo, const QLabel* stepper)
{
    if (servo->frameShape() == QFrame::Box)
        return 1;
    return stepper->frameShape() == QFrame::Box ? 2 : 0;
}

QString TakeUnitName(QLineEdit* name, QComboBox* list, int16_t& userUnitSet)
{
    const bool empty = name->text().isEmpty();
    list->setEnabled(empty);
    userUnitSet = empty ? 0 : -1;
    static const QRegularExpression notLetter(QStringLiteral("[^A-Za-z]"));
    QString text = name->text();
    text.remove(notLetter);
    if (text != name->text()) {
        const QSignalBlocker quiet(name);
        name->setText(text);
    }
    name->setCursorPosition(int(text.size()));
    return text;
}

bool ScalesAccepted(const PerAxis<QLineEdit*>& boxes, int maxAxisIndex)
{
    PerAxis<QString> texts;
    for (int axis = 0; axis < AxisRowCount; ++axis)
        texts[axis] = boxes[axis]->text();
    const std::optional<int> refused = FirstRefusedScaleAxis(texts, maxAxisIndex);
    if (!refused)
        return true;
    MsgBox(ScaleRefusedMessage(*refused), MsgButtons::Ok, MsgIcon::Exclamation, "Setup Message");
    boxes[*refused]->setFocus();
    return false;
}
