#pragma once
// The arc dialog of the mouse window: radius, start and sweep angle and the
// arc's speeds. OK makes the arc pending, so that the window's next ">>"
// runs it, and puts the speeds into the window's speed rows.
#include "core/shell/DialogInstance.h"
#include "teach/windows/TeachDialogFrame.h"

#include <array>

class QLineEdit;
class QRadioButton;
class frmTeachByMouse;

class frmTeachCir : public TeachDialogFrame, public DialogInstance<frmTeachCir> {
    Q_OBJECT
public:
    static frmTeachCir* Show(frmTeachByMouse* window);
    // The texts the mouse window's speed rows hold when ARC. opens the dialog.
    void setSpeedText(int row, const QString& text);
    void btnGo_Click();
    void btnCancel_Click();

protected:
    void Form_Activate() override;

private:
    friend class DialogInstance<frmTeachCir>;
    explicit frmTeachCir(frmTeachByMouse* window);
    void Text1_Change(int Index);

    frmTeachByMouse* window_;
    std::array<QLineEdit*, 6> Text1_{};
    std::array<QRadioButton*, 2> dirOpt_{};
    int direction_ = 1;
};
