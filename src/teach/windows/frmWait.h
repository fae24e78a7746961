#pragma once
// The wait dialogs: frmWait of the mouse window and frmWaitJS of the
// joystick window. OK turns the entry TeachStepCount into an input wait (an
// input going high or low) or a time wait and counts it.
#include "teach/windows/TeachDialogFrame.h"

#include <QPointer>

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

class frmWait : public TeachDialogFrame {
    Q_OBJECT
public:
    // The mouse window's wait dialog; `counted` runs after OK has counted the step.
    static frmWait* ShowFor(QWidget* window, std::function<void()> counted = {});
    // The joystick window's: OK also counts the joystick's waits.
    static frmWait* ShowForJoystick(QWidget* window, std::function<void()> counted = {});

    void optWait_Click(int Index);
    void cmdBtn_Click(int Index);

protected:
    void Form_Activate() override;

private:
    frmWait(const QString& formName, QWidget* window, bool joystick, std::function<void()> counted);
    static frmWait* show(const QString& formName, QWidget* window, bool joystick, std::function<void()> counted);

    std::array<QRadioButton*, 2> optWait_{};
    QComboBox* inList_ = nullptr;
    QComboBox* inStatus_ = nullptr;
    QLineEdit* txtTime_ = nullptr;
    int waitKind_ = 0;
    bool joystick_;
    std::function<void()> counted_;
};
