#pragma once
// The output dialog of both teach windows: DONE turns the entry
// TeachStepCount into an output step, one channel on or off or a byte to
// the output port, and counts it. The Single Channel panel is in front when
// it opens. It remembers the window that opened it: that window's count is
// raised and that window is enabled again when it closes.
#include "teach/windows/TeachDialogFrame.h"

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;

class frmTeachOutput : public TeachDialogFrame {
    Q_OBJECT
public:
    // `joystick`: opened from the joystick window, whose output count DONE
    // raises; `counted` runs after DONE has counted the step.
    static frmTeachOutput* ShowFor(QWidget* window, bool joystick, std::function<void()> counted = {});

    void btnOpt_Click(int Index);
    void cmdBtn_Click(int Index);

protected:
    void Form_Activate() override;

private:
    frmTeachOutput(QWidget* window, bool joystick, std::function<void()> counted);
    void portVal_Change();

    std::array<QPushButton*, 2> btnOpt_{};
    std::array<QGroupBox*, 2> frame_{};
    QStackedLayout* panels_ = nullptr;
    QComboBox* inList_ = nullptr;
    std::array<QRadioButton*, 2> bitOpt_{};
    QLineEdit* portVal_ = nullptr;
    bool joystick_;
    std::function<void()> counted_;
};
