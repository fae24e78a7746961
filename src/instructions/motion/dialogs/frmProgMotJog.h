#pragma once
// The "Single Axis Move" dialog: moves of one axis by speed or by position,
// one move row per ADD. The wording lives in
// instructions/motion/SingleAxisMove.h.
#include "instructions/motion/SingleAxisMove.h"
#include "instructions/motion/dialogs/AxisMoveDialog.h"

#include <array>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class SmoothnessControls;
class ValueBox;

class frmProgMotJog : public AxisMoveDialog, public DialogInstance<frmProgMotJog> {
    Q_OBJECT
public:
    explicit frmProgMotJog(ProgramModel& model);

    void btnDone_Click() override;
    bool btnAdd_Click() override;
    void comboListX_Click();
    void jogOpt_Click();
    void typeOpt_Click();
    void dirOpt_Click();

    // What the loader sets: the values of a move row.
    void setValues(const SingleAxisMove::Move& values);

protected:
    void Form_Activate() override;

private:
    std::array<QRadioButton*, 2> jogOpt_{};
    std::array<QRadioButton*, 2> typeOpt_{};
    std::array<QRadioButton*, 2> dirOpt_{};
    QGroupBox* typeFrame_ = nullptr;
    QComboBox* comboListX_ = nullptr;
    std::array<QLabel*, 5> Label1_{};   // Label1(1) to Label1(4) at 1 to 4
    std::array<ValueBox*, 5> text1_{};  // text1(1) to text1(4) at 1 to 4
    std::array<QLabel*, 4> motUnit_{};
    SmoothnessControls* smoothness_ = nullptr;
    QString MoveSign;
    bool NoTrippoint = false;
};
