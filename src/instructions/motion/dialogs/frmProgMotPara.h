#pragma once
// The "Motion Parameters" dialog: the speed, acceleration and deceleration of
// one axis or of the vector, one parameter row per ADD. The wording lives in
// instructions/motion/MotionParameters.h.
#include "instructions/motion/MotionParameters.h"
#include "instructions/motion/dialogs/AxisMoveDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class ValueBox;

class frmProgMotPara : public AxisMoveDialog, public DialogInstance<frmProgMotPara> {
    Q_OBJECT
public:
    explicit frmProgMotPara(ProgramModel& model);

    void btnDone_Click() override;
    bool btnAdd_Click() override;
    void comboListX_Click();
    void motPara_Click(int Index);

    // What the loader sets: the values of a parameter row.
    void setValues(const MotionParameters::Parameters& values);

private:
    QComboBox* comboListX_ = nullptr;
    std::array<QCheckBox*, 3> motPara_{};
    std::array<ValueBox*, 3> text1_{};  // text1(2) to text1(4)
    std::array<QLabel*, 3> motUnit_{};
};
